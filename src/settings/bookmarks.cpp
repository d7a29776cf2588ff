/*
 * Keeps the bookmark tree in memory as owned child vectors with parent links, and converts it to
 * and from a text file of one line per node whose leading TABs give its depth. ReadBookmarks
 * rebuilds the tree line by line using a chain of the latest node at each level, and
 * WriteBookmarks walks it depth first. TBookmarkFile ties both to disk: Load reads with a size cap
 * and remembers the unparsed tail, and Save writes the tree plus that tail atomically, refusing
 * when Load could not read the file.
 */
#include "settings/bookmarks.h"

#include <algorithm>
#include <cstdio>

#include "base/translate.h"
#include "settings/atomic_file.h"

namespace brivv {
namespace {

// Each node is written before its children with one TAB per level, so reading the text back gives
// the same shape.
void AppendSubtree(const TBookmarkNode& node, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth), '\t');
  out += node.Text;
  out += "\r\n";
  for (const auto& child : node.Children) AppendSubtree(*child, depth + 1, out);
}

std::size_t CountSubtree(const TBookmarkNode& node) {
  std::size_t n = 1;
  for (const auto& child : node.Children) n += CountSubtree(*child);
  return n;
}

// A top-level node has no parent, so its siblings are the tree's TopLevel vector.
std::vector<std::unique_ptr<TBookmarkNode>>& SiblingsOf(TBookmarkTree& tree, TBookmarkNode* node) {
  return node->Parent ? node->Parent->Children : tree.TopLevel;
}

std::string LevelError(int level, std::string_view text) {
  // The text is cut for the message only; the line itself stays in the file.
  std::string shown(text.substr(0, 300));
  return FillArgs(Translate("TBookmarkFile", "Invalid level (%1) for item \"%2\""),
                  {std::to_string(level), shown});
}

}  // namespace

bool IsBookmarkText(std::string_view text) { return text.substr(0, 5) == kBookmarkPrefix; }

// Drops the first five characters without checking them; a text of five or fewer characters gives
// an empty address.
std::string BookmarkAddress(std::string_view text) {
  return text.size() > kBookmarkPrefix.size() ? std::string(text.substr(kBookmarkPrefix.size()))
                                              : std::string();
}

std::string BookmarkLineText(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    if (c == '\r' || c == '\n') continue;
    // Blanks and TABs are dropped only before the first kept character, so " a\tb\r\n" becomes
    // "a\tb".
    if (line.empty() && (c == '\t' || c == ' ')) continue;
    line += c;
  }
  return line;
}

TBookmarkNode* TBookmarkTree::AddChild(TBookmarkNode* parent, std::string text, bool isBookmark) {
  auto node = std::make_unique<TBookmarkNode>();
  node->Text = std::move(text);
  node->IsBookmark = isBookmark;
  node->Parent = parent;
  TBookmarkNode* made = node.get();
  (parent ? parent->Children : TopLevel).push_back(std::move(node));
  return made;
}

TBookmarkNode* TBookmarkTree::AddBookmark(const std::string& address) {
  TBookmarkNode* root = Root();
  // A tree with no top-level node gets the root folder first.
  if (!root) root = AddChild(nullptr, kBookmarkRootText, false);
  return AddChild(root, std::string(kBookmarkPrefix) + BookmarkLineText(address), true);
}

void TBookmarkTree::Delete(TBookmarkNode* node) {
  if (!node) return;
  auto& siblings = SiblingsOf(*this, node);
  // Erasing the owning pointer destroys node and its whole subtree; pointers into that subtree are
  // dangling afterwards.
  siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                              [node](const auto& p) { return p.get() == node; }));
}

bool TBookmarkTree::InSubtree(const TBookmarkNode* node, const TBookmarkNode* ancestor) {
  for (; node; node = node->Parent) {
    if (node == ancestor) return true;
  }
  return false;
}

bool TBookmarkTree::Move(TBookmarkNode* node, TBookmarkNode* folder) {
  // Walking up from folder reaches node exactly when folder is node or lies below it, which would
  // make a cycle; moving A into its child B is refused.
  if (!node || !folder || InSubtree(folder, node)) return false;
  auto& siblings = SiblingsOf(*this, node);
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [node](const auto& p) { return p.get() == node; });
  // The node is taken out of its slot before the erase, so it survives leaving its old sibling
  // list.
  std::unique_ptr<TBookmarkNode> owned = std::move(*it);
  siblings.erase(it);
  owned->Parent = folder;
  folder->Children.push_back(std::move(owned));
  return true;
}

std::size_t TBookmarkTree::Count() const {
  std::size_t n = 0;
  for (const auto& node : TopLevel) n += CountSubtree(*node);
  return n;
}

TBookmarkNode* TBookmarkTree::NewFolderTarget(TBookmarkNode* selected) const {
  // With no selection or a top-level selection the folder goes under the root; a bookmark places
  // it beside itself under its parent; a folder below the top level receives it inside.
  if (!selected || !selected->Parent) return Root();
  return selected->IsBookmark ? selected->Parent : selected;
}

std::string WriteBookmarks(const TBookmarkTree& tree) {
  std::string out;
  for (const auto& node : tree.TopLevel) AppendSubtree(*node, 0, out);
  return out;
}

Status ReadBookmarks(std::string_view content, TBookmarkTree* tree, std::size_t* stoppedAt) {
  tree->TopLevel.clear();
  *stoppedAt = content.size();
  // chain[l] is the node at level l on the way to the node made from the previous line.
  std::vector<TBookmarkNode*> chain;
  std::size_t pos = 0;
  while (pos < content.size()) {
    const std::size_t lineStart = pos;
    std::size_t end = content.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(pos, end - pos);
    pos = end;
    if (pos < content.size()) {
      // CR LF is one break, and a lone CR or LF is one too: "a\r\r\nb" gives the lines "a", "" and
      // "b". A break at the very end starts no further line.
      pos += (content[pos] == '\r' && pos + 1 < content.size() && content[pos + 1] == '\n') ? 2 : 1;
    }
    std::size_t indent = 0;
    while (indent < line.size() && (line[indent] == '\t' || line[indent] == ' ')) ++indent;
    const std::string_view text = line.substr(indent);
    // Clamping keeps the cast to int from overflowing on a huge indent before the level
    // comparisons below.
    const int level = static_cast<int>(std::min<std::size_t>(indent, 0x7fffffff));

    TBookmarkNode* parent = nullptr;
    if (chain.empty()) {
      // The first line is top-level whatever its indent.
    } else {
      // chain holds one node per level of the previous line, so its size minus one is that line's
      // level. After "Bookmarks" and "\tGo!: a", a level 2 line hangs under "Go!: a", level 1 goes
      // under "Bookmarks", level 0 is top-level, and level 3 stops reading.
      const int previous = static_cast<int>(chain.size()) - 1;
      if (level > previous + 1 || level > kMaxBookmarkDepth) {
        *stoppedAt = lineStart;
        return Status::Error(LevelError(level, text));
      }
      if (level == previous + 1) {
        parent = chain.back();
      } else {
        // Shrinking chain to level leaves the node at level - 1 as its last entry, and that node
        // becomes the parent.
        chain.resize(static_cast<std::size_t>(level));
        parent = level > 0 ? chain.back() : nullptr;
      }
    }
    // Whether the new node is a bookmark follows from its text alone.
    chain.push_back(tree->AddChild(parent, std::string(text), IsBookmarkText(text)));
  }
  return Status::Ok();
}

Status TBookmarkFile::Load() {
  Tree.TopLevel.clear();
  m_unread.clear();
  m_unreadable = false;
  std::string content;
  bool exists = false;
  Status read = ReadFileBounded(m_path, kMaxBookmarkFileSize, &content, &exists);
  Status result;
  if (!read.ok()) {
    // The flag makes Save refuse, so a file that exists but could not be read is not overwritten.
    m_unreadable = true;
    result =
        Status::Error(FillArgs(Translate("TBookmarkFile",
                                         "The bookmark file could not be read; it is left as it "
                                         "is:\r%1"),
                               {read.error()}));
  } else {
    std::size_t stoppedAt = 0;
    result = ReadBookmarks(content, &Tree, &stoppedAt);
    // The tail from the bad line on is kept verbatim; when the whole text parsed, stoppedAt equals
    // its size and the tail is empty.
    m_unread = content.substr(stoppedAt);
  }
  // Even after a read or parse error the tree holds at least the root folder.
  if (!Tree.Root()) Tree.AddChild(nullptr, kBookmarkRootText, false);
  return result;
}

Status TBookmarkFile::Save() const {
  if (m_unreadable) {
    return Status::Error(FillArgs(Translate("TBookmarkFile",
                                            "The bookmark file \"%1\" could not be read at start "
                                            "and was left as it is; this run's bookmark changes "
                                            "are not saved."),
                                  {m_path}));
  }
  std::string content = WriteBookmarks(Tree);
  // Each written node line ends in CR LF, so the kept tail, which begins at the bad line itself,
  // starts on a line of its own.
  content += m_unread;
  return WriteFileAtomically(m_path, content);
}

}  // namespace brivv

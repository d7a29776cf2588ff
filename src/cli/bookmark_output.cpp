/*
 * Serves two commands from the bookmark file: printing the tree, and turning an "@" path into a
 * bookmark's address. Both read a fresh TBookmarkTree through ReadBookmarkFile, which lets a parse
 * error through with the nodes before it. Lookup is a recursive Find that gathers every matching
 * node with a path of its places; printing walks the tree depth first into a TPieces buffer that
 * hands text to the sink in large pieces ending at line ends.
 */
#include "cli/bookmark_output.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/translate.h"
#include "settings/atomic_file.h"

namespace brivv {
namespace {

using TNodes = std::vector<std::unique_ptr<TBookmarkNode>>;

// A piece goes to the sink once at least this many bytes have collected at a line end, so a large
// tree is written while it is walked.
constexpr std::size_t kOutputPiece = 64 * 1024;

// A bookmark's Text holds kBookmarkPrefix before its address; min keeps a text shorter than the
// prefix from making substr throw.
std::string_view NameOf(const TBookmarkNode& node) {
  std::string_view text = node.Text;
  return node.IsBookmark ? text.substr(std::min(text.size(), kBookmarkPrefix.size())) : text;
}

// Whether a segment is "#N" (digits only); *index is then N - 1, SIZE_MAX for "#0" and for
// numbers too large to be a place.
bool PositionOf(std::string_view segment, std::size_t* index) {
  if (segment.size() < 2 || segment[0] != '#') return false;
  std::size_t n = 0;
  for (const char c : segment.substr(1)) {
    if (c < '0' || c > '9') return false;
    // The clamp keeps n * 10 from overflowing: "#99999999999" stops at 2^30 and names nothing in a
    // level with fewer nodes.
    n = std::min<std::size_t>(n * 10 + static_cast<std::size_t>(c - '0'), 1u << 30);
  }
  *index = n == 0 ? SIZE_MAX : n - 1;
  return true;
}

// Each node is tried at most once (its ancestors fix the part of the path left for it), so the
// search costs no more than one walk over the tree.
void Find(const TNodes& level, std::string_view rest, const std::string& positions,
          TBookmarkLookup& found) {
  // Records the node when the path is used up and descends when a "/" follows; a name that only
  // starts a longer part, folder "New" against "News/#2", leads nowhere. With News first at the
  // top, "News/#2" is stored as "@#1/#2".
  const auto reached = [&](const TBookmarkNode& node, std::size_t index, std::string_view after) {
    const std::string here = positions + "#" + std::to_string(index + 1);
    if (after.empty()) {
      found.Nodes.push_back(&node);
      found.Positions.push_back("@" + here);
    } else if (after.front() == '/') {
      Find(node.Children, after.substr(1), here + "/", found);
    }
  };
  const std::string_view segment = rest.substr(0, rest.find('/'));
  if (std::size_t index = 0; PositionOf(segment, &index)) {
    if (index < level.size()) reached(*level[index], index, rest.substr(segment.size()));
    return;
  }
  for (std::size_t i = 0; i < level.size(); ++i) {
    const std::string_view name = NameOf(*level[i]);
    // The whole rest is compared because names may hold "/": a bookmark "a/b" and a folder "a"
    // holding a node "b" both match "a/b", and both are found.
    if (rest.substr(0, name.size()) == name) reached(*level[i], i, rest.substr(name.size()));
  }
}

// Collects output and hands it on in pieces.
class TPieces {
 public:
  explicit TPieces(const TOutputSink& sink) : m_sink(sink) {}
  // The sink is held by reference and must outlive this object; the destructor hands on the rest,
  // so the last piece arrives when a writer returns.
  ~TPieces() { Flush(); }
  TPieces(const TPieces&) = delete;
  TPieces& operator=(const TPieces&) = delete;

  std::string Text;
  void NodeDone() {
    if (Text.size() >= kOutputPiece) Flush();
  }
  void Flush() {
    if (!Text.empty()) m_sink(Text);
    Text.clear();
  }

 private:
  const TOutputSink& m_sink;
};

void ListNodes(const TNodes& nodes, std::size_t depth, TPieces& out) {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const TBookmarkNode& node = *nodes[i];
    out.Text.append(depth * 2, ' ');
    if (node.IsBookmark) {
      out.Text += "#" + std::to_string(i + 1) + "\t";
      AppendTsvEscaped(out.Text, NameOf(node));
    } else {
      AppendTsvEscaped(out.Text, node.Text);
      out.Text += '/';
    }
    out.Text += '\n';
    out.NodeDone();
    ListNodes(node.Children, depth + 1, out);
  }
}

// Every sibling but the last ends with "},\n"; a folder always gets "children", [] when empty, a
// bookmark only when it has children, closed by a "]" indented like the object.
void JsonNodes(const TNodes& nodes, std::size_t depth, TPieces& out) {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const TBookmarkNode& node = *nodes[i];
    out.Text.append(depth * 2, ' ');
    if (node.IsBookmark) {
      out.Text += "{\"type\": \"bookmark\", \"address\": ";
    } else {
      out.Text += "{\"type\": \"folder\", \"name\": ";
    }
    AppendJsonString(out.Text, NameOf(node));
    if (!node.IsBookmark || !node.Children.empty()) {
      out.Text += ", \"children\": [";
      if (!node.Children.empty()) {
        out.Text += '\n';
        out.NodeDone();
        JsonNodes(node.Children, depth + 1, out);
        out.Text.append(depth * 2, ' ');
      }
      out.Text += ']';
    }
    out.Text += i + 1 < nodes.size() ? "},\n" : "}\n";
    out.NodeDone();
  }
}

// Messages go to stderr behind "brivv-cli: ", through EscapeForTerminal, since they quote paths
// and addresses from the file and the command line.
void PrintError(const std::string& text) {
  std::fprintf(stderr, "brivv-cli: %s\n", EscapeForTerminal(text).c_str());
}

// Reads the bookmark file: 0, or kExitNoBookmarkFile after an error message. A bad line is
// reported and leaves the nodes before it in tree; *badLine tells.
int ReadBookmarkFile(const std::string& path, TBookmarkTree* tree, bool* badLine) {
  *badLine = false;
  std::string content;
  bool exists = false;
  const Status read = ReadFileBounded(path, kMaxBookmarkFileSize, &content, &exists);
  if (!read.ok()) {
    PrintError(FillArgs(Translate("brivv-cli", "the bookmark file could not be read: %1"),
                        {read.error()}));
    return kExitNoBookmarkFile;
  }
  if (!exists) {
    PrintError(FillArgs(Translate("brivv-cli", "there is no bookmark file \"%1\""), {path}));
    return kExitNoBookmarkFile;
  }
  std::size_t stoppedAt = 0;
  // A parse error still returns 0, so the caller goes on with the nodes before the bad line;
  // *badLine lets it choose the exit status.
  if (const Status parsed = ReadBookmarks(content, tree, &stoppedAt); !parsed.ok()) {
    *badLine = true;
    PrintError(FillArgs(Translate("brivv-cli", "%1: %2; only the lines before it were read"),
                        {path, parsed.error()}));
  }
  return 0;
}

}  // namespace

TBookmarkLookup FindBookmarks(const TBookmarkTree& tree, std::string_view path) {
  TBookmarkLookup found;
  Find(tree.TopLevel, path, "", found);
  return found;
}

void WriteBookmarksAsList(const TBookmarkTree& tree, const TOutputSink& sink) {
  TPieces out(sink);
  ListNodes(tree.TopLevel, 0, out);
}

void WriteBookmarksAsJson(const TBookmarkTree& tree, const TOutputSink& sink) {
  TPieces out(sink);
  out.Text += "{\"bookmarks\": [";
  if (!tree.TopLevel.empty()) {
    out.Text += '\n';
    JsonNodes(tree.TopLevel, 1, out);
  }
  out.Text += "]}\n";
}

int PrintBookmarkFile(const std::string& path, bool json) {
  TBookmarkTree tree;
  bool badLine = false;
  if (const int status = ReadBookmarkFile(path, &tree, &badLine)) return status;
  const TOutputSink toStdout = [](std::string_view piece) {
    std::fwrite(piece.data(), 1, piece.size(), stdout);
  };
  if (json) {
    WriteBookmarksAsJson(tree, toStdout);
  } else {
    WriteBookmarksAsList(tree, toStdout);
  }
  std::fflush(stdout);
  return badLine ? kExitBadBookmarkLine : 0;
}

int ResolveBookmarkPath(const std::string& path, std::string& address) {
  TBookmarkTree tree;
  bool badLine = false;
  if (const int status = ReadBookmarkFile(path, &tree, &badLine)) return status;
  // The first byte, the "@" IsBookmarkPath tests for, is dropped; a bad line in the file does not
  // stop the lookup.
  const TBookmarkLookup found = FindBookmarks(tree, std::string_view(address).substr(1));
  if (found.Nodes.empty()) {
    PrintError(FillArgs(Translate("brivv-cli", "no bookmark or folder at \"%1\""), {address}));
    return kExitNoSuchBookmark;
  }
  if (found.Nodes.size() > 1) {
    constexpr std::size_t kShown = 5;
    std::string which;
    // Five places at most: with seven matches the message lists five, then " and 2 more".
    for (std::size_t i = 0; i < found.Positions.size() && i < kShown; ++i) {
      which += (i ? ", " : "") + found.Positions[i];
    }
    if (found.Positions.size() > kShown) {
      which += FillArgs(Translate("brivv-cli", " and %1 more"),
                        {std::to_string(found.Positions.size() - kShown)});
    }
    PrintError(FillArgs(Translate("brivv-cli",
                                  "\"%1\" names %2 bookmarks or folders: %3; give one of these "
                                  "paths"),
                        {address, std::to_string(found.Nodes.size()), which}));
    return kExitAmbiguousPath;
  }
  const TBookmarkNode& node = *found.Nodes.front();
  if (!node.IsBookmark) {
    PrintError(FillArgs(Translate("brivv-cli", "\"%1\" is a folder, not a bookmark"), {address}));
    return kExitNotABookmark;
  }
  if (NameOf(node).empty()) {
    PrintError(FillArgs(Translate("brivv-cli", "the bookmark \"%1\" has no address"), {address}));
    return kExitNotABookmark;
  }
  // address changes only on success; after each error it still holds the "@" path.
  address = NameOf(node);
  return 0;
}

}  // namespace brivv

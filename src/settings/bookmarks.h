#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"

namespace brivv {

// A node of the bookmark tree. Its kind is fixed when it is made: from its text when the file
// is read ("Go!: " starts a bookmark), by the command that adds it otherwise; editing a folder's
// text does not make it a bookmark until the next start.
struct TBookmarkNode {
  std::string Text;
  bool IsBookmark = false;
  TBookmarkNode* Parent = nullptr;  // nullptr for a top-level node
  std::vector<std::unique_ptr<TBookmarkNode>> Children;
};

inline constexpr std::string_view kBookmarkPrefix = "Go!: ";
inline constexpr const char* kBookmarkRootText = "Bookmarks";
// Lines deeper than this are refused like any other bad level, so no tree gets deep enough
// to exhaust the stack of the code that walks it.
inline constexpr int kMaxBookmarkDepth = 1000;
// A larger bookmark file is not read.
inline constexpr std::size_t kMaxBookmarkFileSize = std::size_t{256} << 20;

// Whether a text names a bookmark (begins with "Go!: ", letter case counting).
bool IsBookmarkText(std::string_view text);
// The address of a bookmark's text: everything after "Go!: ".
std::string BookmarkAddress(std::string_view text);
// A text as one line of the bookmark file can hold it: without line breaks (CR, LF), which
// would start another node, and without leading TABs and blanks, which would make it deeper.
std::string BookmarkLineText(std::string_view text);

// The bookmark tree: top-level nodes, the first of them the root folder that new bookmarks go
// under. The editing rules of the bookmark editor are decided here.
class TBookmarkTree {
 public:
  std::vector<std::unique_ptr<TBookmarkNode>> TopLevel;

  // The first top-level node, or nullptr for an empty tree.
  TBookmarkNode* Root() const { return TopLevel.empty() ? nullptr : TopLevel.front().get(); }
  // Appends a node as the last child of parent (as the last top-level node when nullptr).
  TBookmarkNode* AddChild(TBookmarkNode* parent, std::string text, bool isBookmark);
  // Appends "Go!: " + address as the last child of the root folder (made when missing); the
  // address is taken as BookmarkLineText makes it.
  TBookmarkNode* AddBookmark(const std::string& address);
  // Removes node with all its descendants.
  void Delete(TBookmarkNode* node);
  // Moves node with its subtree to the end of folder's children; false (nothing moves) when
  // folder is node itself or one of its descendants.
  bool Move(TBookmarkNode* node, TBookmarkNode* folder);
  // Number of nodes.
  std::size_t Count() const;

  // Where "New Folder" puts the new folder, given the selected node (nullptr: none).
  TBookmarkNode* NewFolderTarget(TBookmarkNode* selected) const;
  // Whether a node may be deleted: only nodes below the top level.
  static bool CanDelete(const TBookmarkNode* node) { return node && node->Parent; }
  // Whether a node's text may be edited: folders below the top level only.
  static bool CanEdit(const TBookmarkNode* node) {
    return node && node->Parent && !node->IsBookmark;
  }
  // Whether dragged may be dropped on target: a folder other than the dragged node itself.
  static bool AcceptsDrop(const TBookmarkNode* dragged, const TBookmarkNode* target) {
    return dragged && target && target != dragged && !target->IsBookmark;
  }
  // Whether node lies in the subtree of ancestor (node itself counts).
  static bool InSubtree(const TBookmarkNode* node, const TBookmarkNode* ancestor);
};

// The file's text for a tree: one line per node in depth-first order, the node's depth in TABs,
// its text, CR LF.
std::string WriteBookmarks(const TBookmarkTree& tree);

// Reads a file's text into tree, replacing it. Lines end at CR LF, lone CR or lone LF; leading
// TABs and blanks give a line's level. A line more than one level deeper than the line before
// stops the reading with the error "Invalid level (%d) for item \"%s\""; the tree then holds
// the lines before it and *stoppedAt the offset where the bad line starts (else content's size).
Status ReadBookmarks(std::string_view content, TBookmarkTree* tree, std::size_t* stoppedAt);

// The bookmark file of a run: read once at start, written once at exit, whole and atomically.
// When reading stopped at a bad line, the lines from there on are kept and written back after
// the tree, byte for byte, so nothing of the file is lost. A file that exists but cannot be
// read at all is left as it is.
class TBookmarkFile {
 public:
  explicit TBookmarkFile(std::string path) : m_path(std::move(path)) {}

  // Reads the file into Tree. A missing file is no error; an empty tree gets the root folder
  // "Bookmarks". The error, if any, is meant for the user.
  Status Load();
  // Writes Tree (and the unread lines) to the file, replacing it atomically.
  Status Save() const;

  const std::string& Path() const { return m_path; }
  const std::string& UnreadLines() const { return m_unread; }

  TBookmarkTree Tree;

 private:
  std::string m_path;
  std::string m_unread;
  bool m_unreadable = false;
};

}  // namespace brivv

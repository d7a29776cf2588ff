#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/list_format.h"
#include "settings/bookmarks.h"

namespace brivv {

// Exit statuses of the bookmark errors (the others are in main.cpp).
enum TBookmarkExit {
  kExitNoBookmarkFile = 6,    // missing or unreadable
  kExitNoSuchBookmark = 7,    // no node at the path
  kExitAmbiguousPath = 8,     // more than one node at the path
  kExitNotABookmark = 9,      // a folder, or a bookmark with an empty address
  kExitBadBookmarkLine = 10,  // "bookmarks": the file stops at a bad line
};

// Whether an ADDRESS argument is a bookmark path ("@Bookmarks/Folder/address").
inline bool IsBookmarkPath(std::string_view argument) {
  return !argument.empty() && argument.front() == '@';
}

// The nodes a bookmark path names. The path (without its "@") is matched from the top level
// down: a segment "#N" (N digits) is the Nth node of its level; otherwise a node matches when
// the path goes on with its name followed by "/" or the end of the path. A folder's name is its
// text, a bookmark's its address; either may hold "/", so a path can match several nodes.
struct TBookmarkLookup {
  std::vector<const TBookmarkNode*> Nodes;  // every node the path names, in tree order
  std::vector<std::string> Positions;       // each as "@#1/#3", a path that names it alone
};
TBookmarkLookup FindBookmarks(const TBookmarkTree& tree, std::string_view path);

// One line per node, two blanks of indent per level: a folder as its name and "/", a bookmark
// as "#" with its position among its siblings, a TAB and its address. Names and addresses are
// escaped as in the TSV list output.
void WriteBookmarksAsList(const TBookmarkTree& tree, const TOutputSink& sink);
// {"bookmarks": [...]}: a folder {"type": "folder", "name": ..., "children": [...]}, a
// bookmark {"type": "bookmark", "address": ...} (with "children" only when it has some).
void WriteBookmarksAsJson(const TBookmarkTree& tree, const TOutputSink& sink);

// The "bookmarks" command: prints the bookmark file at path; messages go to stderr. Returns
// the exit status. The file is only read.
int PrintBookmarkFile(const std::string& path, bool json);

// Replaces a bookmark path in address with the bookmark's address, reading the bookmark file
// at path. Returns 0, or the exit status after an error message on stderr.
int ResolveBookmarkPath(const std::string& path, std::string& address);

}  // namespace brivv

/*
 * Tests path lookup in a bookmark tree and the tree's list and JSON outputs. Read builds each tree
 * from tab-indented text through ReadBookmarks, and the tests hand it to FindBookmarks or to one
 * of the two writers. A place is written as @#1/#2, counting children from 1 at each level, and
 * Joined flattens the places found into one string so that each case compares with a single
 * expectation.
 */
#include "cli/bookmark_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brivv {
namespace {

// Parts are joined with single blanks and no leading blank; an empty vector gives "".
std::string Joined(const std::vector<std::string>& parts) {
  std::string all;
  for (const std::string& p : parts) all += (all.empty() ? "" : " ") + p;
  return all;
}

// A failed read only marks the test as failed; the tree is still returned in whatever state
// ReadBookmarks left it.
TBookmarkTree Read(std::string_view file) {
  TBookmarkTree tree;
  std::size_t stoppedAt = 0;
  EXPECT_TRUE(ReadBookmarks(file, &tree, &stoppedAt).ok());
  return tree;
}

// Under Bookmarks the places run #1 to #6: the bookmark, News, the folder named News/Sport, the
// two Dup folders, then the folder named #2. Other is the second top-level node.
TEST(FindBookmarks, MatchesNamesAddressesAndPlaces) {
  const TBookmarkTree tree = Read(
      "Bookmarks\n"
      "\tGo!: http://a.example/\n"
      "\tNews\n"
      "\t\tGo!: http://n.example/today.html\n"
      "\t\tSport\n"
      "\t\t\tGo!: http://sport.example/\n"
      "\tNews/Sport\n"
      "\t\tGo!: http://ns.example/\n"
      "\tDup\n"
      "\tDup\n"
      "\t#2\n"
      "\t\tGo!: http://hash.example/\n"
      "Other\n"
      "\tGo!: http://o.example/a/b\n");
  // Outside "#1" to "#6", an overflowing number, a trailing slash, different case, an address
  // without its final slash or with its "Go!: " prefix, and an empty path all find nothing.
  // Matching is exact.
  struct Case {
    const char* path;
    const char* found;  // the places of every node found, blank-separated
  } cases[] = {
      {"Bookmarks", "@#1"},
      {"Bookmarks/http://a.example/", "@#1/#1"},
      {"Bookmarks/News/http://n.example/today.html", "@#1/#2/#1"},
      {"Bookmarks/#2/#1", "@#1/#2/#1"},
      {"#2/#1", "@#2/#1"},
      {"Other/http://o.example/a/b", "@#2/#1"},
      // "/" inside a name: both readings are found.
      {"Bookmarks/News/Sport", "@#1/#2/#2 @#1/#3"},
      {"Bookmarks/News/Sport/http://sport.example/", "@#1/#2/#2/#1"},
      {"Bookmarks/News/Sport/http://ns.example/", "@#1/#3/#1"},
      {"Bookmarks/Dup", "@#1/#4 @#1/#5"},
      // "#N" is always a place: the folder named "#2" is reached by its own place only.
      {"Bookmarks/#2/http://hash.example/", ""},
      {"Bookmarks/#6/http://hash.example/", "@#1/#6/#1"},
      {"Bookmarks/#0", ""},
      {"Bookmarks/#7", ""},
      {"Bookmarks/#99999999999999999999999", ""},
      {"Bookmarks/News/", ""},
      {"bookmarks", ""},
      {"Bookmarks/http://a.example", ""},
      {"Bookmarks/Go!: http://a.example/", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    const TBookmarkLookup found = FindBookmarks(tree, c.path);
    EXPECT_EQ(Joined(found.Positions), c.found) << c.path;
    // Nodes and Positions run in parallel, one entry each per match.
    EXPECT_EQ(found.Nodes.size(), found.Positions.size());
  }
}

TEST(WriteBookmarks, ListAndJsonShowTheTreeEscaped) {
  const TBookmarkTree tree = Read(
      "Bookmarks\r\n"
      "\tGo!: http://a.example/?q=\"x\"\r\n"
      "\tCaf\xe9 \\ \x1b[2J\r\n"
      "\t\tGo!: http://b.example/\tpage\r\n"
      "\tEmpty\r\n"
      "Go!: http://top.example/\r\n"
      "\tUnder a bookmark\r\n");
  std::string list;
  WriteBookmarksAsList(tree, [&list](std::string_view piece) { list += piece; });
  EXPECT_EQ(list,
            "Bookmarks/\n"
            "  #1\thttp://a.example/?q=\"x\"\n"
            "  Caf\xe9 \\\\ \\x1b[2J/\n"
            "    #1\thttp://b.example/\\tpage\n"
            "  Empty/\n"
            "#2\thttp://top.example/\n"
            "  Under a bookmark/\n");
  std::string json;
  WriteBookmarksAsJson(tree, [&json](std::string_view piece) { json += piece; });
  EXPECT_EQ(json,
            "{\"bookmarks\": [\n"
            "  {\"type\": \"folder\", \"name\": \"Bookmarks\", \"children\": [\n"
            "    {\"type\": \"bookmark\", \"address\": \"http://a.example/?q=\\\"x\\\"\"},\n"
            "    {\"type\": \"folder\", \"name\": \"Caf\xc3\xa9 \\\\ \\u001b[2J\", "
            "\"children\": [\n"
            "      {\"type\": \"bookmark\", \"address\": \"http://b.example/\\tpage\"}\n"
            "    ]},\n"
            "    {\"type\": \"folder\", \"name\": \"Empty\", \"children\": []}\n"
            "  ]},\n"
            "  {\"type\": \"bookmark\", \"address\": \"http://top.example/\", \"children\": [\n"
            "    {\"type\": \"folder\", \"name\": \"Under a bookmark\", \"children\": []}\n"
            "  ]}\n"
            "]}\n");

  json.clear();
  // An empty tree still gives a complete document with an empty array.
  WriteBookmarksAsJson(TBookmarkTree(), [&json](std::string_view piece) { json += piece; });
  EXPECT_EQ(json, "{\"bookmarks\": []}\n");
}

}  // namespace
}  // namespace brivv

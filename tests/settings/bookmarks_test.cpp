/*
 * Tests the bookmark text format and its file. Each line is one node, its indent of TABs or blanks
 * gives its level, a text starting "Go!: " marks a bookmark, and lines are written with CR LF. The
 * parameterised cases feed ReadBookmarks and compare the Dump of the tree, the error text and the
 * offset where reading stopped. Other tests check that WriteBookmarks round-trips, the tree's edit
 * rules (NewFolderTarget, CanDelete, CanEdit, AcceptsDrop, Move), and TBookmarkFile: Load and Save
 * keep the unread tail of a bad file, leave an unreadable file alone and survive a kill in
 * mid-write.
 */
#include "settings/bookmarks.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "fixtures/temp_dir.h"

namespace brivv {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// One entry per node, depth-first: TABs for the level, the text, "=B" for a bookmark.
void Dump(const TBookmarkNode& node, int level, std::vector<std::string>& out) {
  // Indent is always rebuilt from TABs, one per level, so a line read with blanks dumps the same
  // as one read with TABs.
  out.push_back(std::string(static_cast<std::size_t>(level), '\t') + node.Text +
                (node.IsBookmark ? "=B" : ""));
  for (const auto& child : node.Children) Dump(*child, level + 1, out);
}
// Walks the top-level nodes in order at level 0, giving the whole tree depth-first.
std::vector<std::string> Dump(const TBookmarkTree& tree) {
  std::vector<std::string> out;
  for (const auto& node : tree.TopLevel) Dump(*node, 0, out);
  return out;
}

// stoppedAt is the byte offset of the start of the bad line. In FourBlanks, "Bookmarks\r\n" is 11
// bytes, so it is 11. It is only checked when error is not empty; the 0 in the error-free cases is
// ignored.
struct ReadCase {
  const char* name;
  std::string content;
  std::vector<std::string> tree;
  std::string error;      // empty: read to the end
  std::size_t stoppedAt;  // where reading stopped (content size when it did not)
};

class BookmarkReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BookmarkReading, BuildsTheTreeOrStopsAtTheBadLine) {
  const ReadCase& c = GetParam();
  TBookmarkTree tree;
  // A stale node placed before reading; since no expected tree contains it, ReadBookmarks must
  // empty the tree first (the Empty case expects no nodes at all).
  tree.AddChild(nullptr, "left over from before", false);
  std::size_t stoppedAt = 0;
  const Status read = ReadBookmarks(c.content, &tree, &stoppedAt);
  EXPECT_EQ(read.error(), c.error);
  EXPECT_EQ(Dump(tree), c.tree);
  // Without an error, reading must have consumed the whole content, so the expected offset is its
  // size.
  EXPECT_EQ(stoppedAt, c.error.empty() ? c.content.size() : c.stoppedAt);
}

// Rules the cases pin down. Lone CR and lone LF each end a line, and a last line without an end is
// still read. A blank and a TAB each count as one level. A line may be at most one level deeper
// than the line before; the error gives the raw count (FirstLine: "First" is top level whatever
// its indent, "Child" is level 1, "Deep" is 3, so it stops at offset 9 + 8 = 17). The kind test is
// case-sensitive and needs the blank after the colon. An empty line is a top-level node that can
// take children.
INSTANTIATE_TEST_SUITE_P(
    Cases, BookmarkReading,
    ::testing::Values(
        ReadCase{"Empty", "", {}, "", 0},
        ReadCase{"CrLfTree",
                 "Bookmarks\r\n\tGo!: http://a/\r\n\tNews\r\n\t\tGo!: http://b/\r\n",
                 {"Bookmarks", "\tGo!: http://a/=B", "\tNews", "\t\tGo!: http://b/=B"},
                 "",
                 0},
        ReadCase{"LoneCrLoneLfAndNoEndOfLast",
                 "R\r\tA\n\tB\r\n\t\tC",
                 {"R", "\tA", "\tB", "\t\tC"},
                 "",
                 0},
        ReadCase{"OneBlankMakesAChild", "Bookmarks\r\n X\r\n", {"Bookmarks", "\tX"}, "", 0},
        ReadCase{"FourBlanksAfterTopLevelIsTheLevelError",
                 "Bookmarks\r\n    X\r\n\tY\r\n",
                 {"Bookmarks"},
                 "Invalid level (4) for item \"X\"",
                 11},
        ReadCase{"BlanksAndTabsBothCount",
                 "R\r\n\tF\r\n \t G\r\n",
                 {"R", "\tF"},
                 "Invalid level (3) for item \"G\"",
                 7},
        ReadCase{"FirstLineIsTopLevelWhateverItsIndent",
                 "\t\tFirst\r\n\tChild\r\n\t\t\tDeep\r\n",
                 {"First", "\tChild"},
                 "Invalid level (3) for item \"Deep\"",
                 17},
        ReadCase{"ShallowerLinesGoBackUpTheChain",
                 "R\n\tF\n\t\tG\n\t\t\tH\n\tI\nT\n\tU\n",
                 {"R", "\tF", "\t\tG", "\t\t\tH", "\tI", "T", "\tU"},
                 "",
                 0},
        ReadCase{"KindComparesLetterCaseAndNeedsTheBlank",
                 "R\n\tgo!: x\n\tGo!:x\n\tGo!: \n",
                 {"R", "\tgo!: x", "\tGo!:x", "\tGo!: =B"},
                 "",
                 0},
        ReadCase{"EmptyLinesAreTopLevelNodes", "R\n\n\tA\n", {"R", "", "\tA"}, "", 0}),
    [](const auto& param) { return std::string(param.param.name); });

// AddBookmark without a parent puts "Go!: " before the address and adds it as a child of the first
// top-level node. An empty tree writes nothing at all.
TEST(BookmarkWriting, TheFourLineExample) {
  TBookmarkTree tree;
  TBookmarkNode* root = tree.AddChild(nullptr, "Bookmarks", false);
  tree.AddBookmark("http://a.example/");
  TBookmarkNode* folder = tree.AddChild(root, "Folder", false);
  tree.AddChild(folder, "Go!: http://b.example/x", true);
  EXPECT_EQ(WriteBookmarks(tree),
            "Bookmarks\r\n\tGo!: http://a.example/\r\n\tFolder\r\n\t\tGo!: http://b.example/x\r\n");
  EXPECT_EQ(WriteBookmarks(TBookmarkTree{}), "");
}

// A text with line breaks or leading blanks would start another node, or a deeper one, when the
// file is read again: what is stored is one line at its node's level.
TEST(BookmarkWriting, LineBreaksAndLeadingBlanksNeverReachTheFile) {
  // Only CR and LF are dropped, wherever they are, and only leading blanks and TABs are stripped.
  // A TAB after a removed line break stays inside the text, as do inner and trailing blanks.
  const std::pair<const char*, const char*> texts[] = {
      {"plain", "plain"},
      {"http://a.example/\r\n\tInvented folder", "http://a.example/\tInvented folder"},
      {"  Music", "Music"},
      {"\t\t Deep", "Deep"},
      {"a\rb\nc", "abc"},
      {"inner  blanks\tand TAB stay ", "inner  blanks\tand TAB stay "},
      {" \r\n\t", ""},
  };
  for (const auto& [in, out] : texts) EXPECT_EQ(BookmarkLineText(in), out) << in;

  TBookmarkTree tree;
  tree.AddBookmark("http://a.example/\r\n\tFolder");
  TBookmarkNode* folder = tree.AddChild(tree.Root(), BookmarkLineText("  Music"), false);
  tree.AddChild(folder, "Go!: http://b.example/", true);
  TBookmarkTree back;
  std::size_t stoppedAt = 0;
  const std::string file = WriteBookmarks(tree);
  ASSERT_TRUE(ReadBookmarks(file, &back, &stoppedAt)) << file;
  // Writing what was read must give the same bytes, so reading invents no nodes and loses no text.
  EXPECT_EQ(WriteBookmarks(back), file);
  ASSERT_EQ(back.Root()->Children.size(), 2u);
  EXPECT_EQ(back.Root()->Children[0]->Text, "Go!: http://a.example/\tFolder");
  EXPECT_EQ(back.Root()->Children[1]->Text, "Music");
}

// A random tree of 10,000 nodes with texts of any byte but line ends (no leading blank or TAB,
// which the format reads as indent) survives a write and a read byte for byte.
TEST(BookmarkWriting, TenThousandNodesWith8BitTextsRoundTrip) {
  // A fixed seed makes any failing tree the same on every run.
  std::mt19937 random(13);
  TBookmarkTree tree;
  std::vector<TBookmarkNode*> folders{tree.AddChild(nullptr, "Bookmarks", false)};
  for (int i = 1; i < 10000; ++i) {
    std::string text;
    const bool bookmark = random() % 3 != 0;
    if (bookmark) text = "Go!: ";
    const int length = 1 + static_cast<int>(random() % 40);
    for (int k = 0; k < length; ++k) {
      char c;
      do {
        c = static_cast<char>(random() % 256);
      } while (c == '\r' || c == '\n' || (text.empty() && (c == ' ' || c == '\t')));
      text += c;
    }
    TBookmarkNode* parent = folders[random() % folders.size()];
    // The flag comes from IsBookmarkText, so it matches what reading decides, even for a random
    // folder text that happens to look like a bookmark.
    TBookmarkNode* node = tree.AddChild(parent, text, IsBookmarkText(text));
    // Only folders below the root join the parent pool, and the pool stops growing at 400.
    if (!node->IsBookmark && node->Parent && folders.size() < 400) folders.push_back(node);
  }
  const std::string written = WriteBookmarks(tree);
  TBookmarkTree back;
  std::size_t stoppedAt = 0;
  ASSERT_TRUE(ReadBookmarks(written, &back, &stoppedAt).ok());
  // The root plus the 9,999 nodes of the loop.
  EXPECT_EQ(back.Count(), 10000u);
  EXPECT_EQ(Dump(back), Dump(tree));
  EXPECT_EQ(WriteBookmarks(back), written);
}

TEST(BookmarkRules, NewFolderDeleteEditAndDrop) {
  TBookmarkTree tree;
  TBookmarkNode* root = tree.AddChild(nullptr, "Bookmarks", false);
  TBookmarkNode* other = tree.AddChild(nullptr, "Other", false);
  TBookmarkNode* a = tree.AddBookmark("http://a/");
  TBookmarkNode* folder = tree.AddChild(root, "Folder", false);
  TBookmarkNode* inner = tree.AddChild(folder, "Go!: http://b/", true);
  TBookmarkNode* sub = tree.AddChild(folder, "Sub", false);

  // New Folder: the root unless a node below the top level is selected; a bookmark's folder.
  EXPECT_EQ(tree.NewFolderTarget(nullptr), root);
  // New Folder never creates a top-level node: another top-level node, or nothing selected, sends
  // it to the root.
  EXPECT_EQ(tree.NewFolderTarget(other), root);
  EXPECT_EQ(tree.NewFolderTarget(inner), folder);
  EXPECT_EQ(tree.NewFolderTarget(sub), sub);
  EXPECT_EQ(tree.NewFolderTarget(a), root);

  // No top-level node can be deleted, and neither can nothing. CanEdit is only true here for a
  // folder below the top level, so neither top-level nodes nor bookmarks are edited.
  EXPECT_FALSE(TBookmarkTree::CanDelete(root));
  EXPECT_FALSE(TBookmarkTree::CanDelete(other));
  EXPECT_FALSE(TBookmarkTree::CanDelete(nullptr));
  EXPECT_TRUE(TBookmarkTree::CanDelete(a));
  EXPECT_TRUE(TBookmarkTree::CanDelete(folder));

  EXPECT_FALSE(TBookmarkTree::CanEdit(root));
  EXPECT_FALSE(TBookmarkTree::CanEdit(a));
  EXPECT_TRUE(TBookmarkTree::CanEdit(folder));

  EXPECT_FALSE(TBookmarkTree::AcceptsDrop(a, inner)) << "a bookmark on a bookmark";
  EXPECT_FALSE(TBookmarkTree::AcceptsDrop(folder, folder));
  EXPECT_TRUE(TBookmarkTree::AcceptsDrop(inner, root));
  // AcceptsDrop looks only at the kinds of the two nodes. The cycle check (a folder into its own
  // subtree, or into itself) is left to Move.
  EXPECT_TRUE(TBookmarkTree::AcceptsDrop(folder, sub)) << "accepted, but Move refuses";
  EXPECT_FALSE(tree.Move(folder, sub)) << "a folder into its own subtree";
  EXPECT_FALSE(tree.Move(folder, folder));

  // A moved node becomes the last child of the target, and its Parent follows.
  ASSERT_TRUE(tree.Move(inner, root));
  EXPECT_EQ(root->Children.back().get(), inner);
  EXPECT_EQ(inner->Parent, root);
  ASSERT_TRUE(tree.Move(folder, other));
  EXPECT_EQ(Dump(tree),
            (std::vector<std::string>{"Bookmarks", "\tGo!: http://a/=B", "\tGo!: http://b/=B",
                                      "Other", "\tFolder", "\t\tSub"}));
  // Delete removes the whole subtree: Folder and Sub go, so 6 nodes become 4.
  tree.Delete(folder);
  EXPECT_EQ(tree.Count(), 4u);
}

TEST(BookmarkFile, MissingFileStartsWithTheRootAndOneAddGivesTwoLines) {
  TempDir dir;
  // Neither the file nor its data directory exists. Load still succeeds with just the root, and
  // Save writes the file anyway.
  TBookmarkFile file(dir / "data/Bookmark.txt");
  EXPECT_TRUE(file.Load().ok());
  EXPECT_EQ(Dump(file.Tree), (std::vector<std::string>{"Bookmarks"}));
  file.Tree.AddBookmark("example.org/page");
  ASSERT_TRUE(file.Save().ok());
  EXPECT_EQ(ReadBytes(file.Path()), "Bookmarks\r\n\tGo!: example.org/page\r\n");
}

TEST(BookmarkFile, AnEmptyFileStartsWithTheRoot) {
  TempDir dir;
  // An empty file is treated like a missing one: the tree gets the default root.
  WriteBytes(dir / "Bookmark.txt", "");
  TBookmarkFile file(dir / "Bookmark.txt");
  EXPECT_TRUE(file.Load().ok());
  EXPECT_EQ(Dump(file.Tree), (std::vector<std::string>{"Bookmarks"}));
}

// Reading stops at a bad line; the lines from there on go back into the file after the tree,
// so they are there for the user to mend, also after changes in this run.
TEST(BookmarkFile, LinesAfterABadLineSurviveTheWriteAtExit) {
  TempDir dir;
  const std::string original =
      "Bookmarks\r\n\tGo!: http://a/\r\n\t\t\tDeep\r\n\tGo!: http://b/\r\nOther\n\tx";
  WriteBytes(dir / "Bookmark.txt", original);
  TBookmarkFile file(dir / "Bookmark.txt");
  // Load reports the bad line and keeps the nodes read before it.
  EXPECT_EQ(file.Load().error(), "Invalid level (3) for item \"Deep\"");
  EXPECT_EQ(Dump(file.Tree), (std::vector<std::string>{"Bookmarks", "\tGo!: http://a/=B"}));
  ASSERT_TRUE(file.Save().ok());
  // With the tree unchanged, the tail is written back as it was, LF-only lines and the missing
  // last line end included.
  EXPECT_EQ(ReadBytes(file.Path()), original) << "unchanged tree: the file as it was";

  file.Tree.AddBookmark("http://c/");
  ASSERT_TRUE(file.Save().ok());
  // The added bookmark goes into the tree part, and the kept tail follows it byte for byte from
  // the bad line on.
  EXPECT_EQ(ReadBytes(file.Path()),
            "Bookmarks\r\n\tGo!: http://a/\r\n\tGo!: http://c/\r\n"
            "\t\t\tDeep\r\n\tGo!: http://b/\r\nOther\n\tx");
  // A fresh load stops at the same line, and saving again changes nothing.
  TBookmarkFile again(dir / "Bookmark.txt");
  EXPECT_EQ(again.Load().error(), "Invalid level (3) for item \"Deep\"");
  ASSERT_TRUE(again.Save().ok());
  EXPECT_EQ(ReadBytes(again.Path()), ReadBytes(file.Path()));
}

TEST(BookmarkFile, AFileThatCannotBeReadIsNeverReplaced) {
  TempDir dir;
  ::mkdir((dir / "Bookmark.txt").c_str(), 0700);  // in the way, not a regular file
  TBookmarkFile file(dir / "Bookmark.txt");
  EXPECT_FALSE(file.Load().ok());
  EXPECT_EQ(Dump(file.Tree), (std::vector<std::string>{"Bookmarks"}));
  file.Tree.AddBookmark("http://a/");
  EXPECT_FALSE(file.Save().ok());
  EXPECT_TRUE(test::Exists(dir / "Bookmark.txt/"));
}

TEST(BookmarkFile, DeepLinesBeyondTheLimitStopTheReading) {
  std::string content = "R\r\n";
  // Each line is exactly one level deeper than the one before, so only the depth limit can stop
  // reading. The tree then holds the root plus kMaxBookmarkDepth folders.
  for (int level = 1; level <= kMaxBookmarkDepth + 1; ++level) {
    content += std::string(static_cast<std::size_t>(level), '\t') + "F\r\n";
  }
  TBookmarkTree tree;
  std::size_t stoppedAt = 0;
  EXPECT_EQ(ReadBookmarks(content, &tree, &stoppedAt).error(),
            "Invalid level (" + std::to_string(kMaxBookmarkDepth + 1) + ") for item \"F\"");
  EXPECT_EQ(tree.Count(), static_cast<std::size_t>(kMaxBookmarkDepth) + 1);
}

// A program killed at any moment of its exit write leaves the old file or the new one, whole.
TEST(BookmarkFile, KillDuringTheWriteLeavesAWholeFile) {
  TempDir dir;
  const std::string path = dir / "Bookmark.txt";
  std::vector<std::string> versions;
  // Two versions of about 20,000 lines of some 70 bytes each, so that a single write lasts long
  // enough to be killed part way.
  for (char fill : {'a', 'b'}) {
    TBookmarkTree tree;
    tree.AddChild(nullptr, "Bookmarks", false);
    for (int i = 0; i < 20000; ++i) tree.AddBookmark(std::string(60, fill) + std::to_string(i));
    versions.push_back(WriteBookmarks(tree));
  }
  WriteBytes(path, versions[0]);
  std::mt19937 random(9);
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child rewrites the file with the two versions in turn and never leaves the loop; only
    // the SIGKILL ends it, after a random 5 to 45 ms.
    if (child == 0) {
      TBookmarkFile file(path);
      for (int i = 0;; ++i) {
        file.Load();
        file.Tree.TopLevel.clear();
        std::size_t stoppedAt = 0;
        ReadBookmarks(versions[static_cast<std::size_t>(i % 2)], &file.Tree, &stoppedAt);
        file.Save();
      }
    }
    ::usleep(static_cast<useconds_t>(5000 + random() % 40000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must have died by the signal, so the kill really came while it was running.
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string now = ReadBytes(path);
    // Whatever the moment of the kill, the file must be one of the two versions whole, never a mix
    // or a cut-off.
    EXPECT_TRUE(now == versions[0] || now == versions[1])
        << "round " << round << ": " << now.size() << " bytes";
  }
}

}  // namespace
}  // namespace brivv

/*
 * Tests how a download gets its local file: LocalPathFor joins the save directory with a cleaned
 * name taken from the URL, SplitForNumbering, NumberedName and NextNumberAfter build and read the
 * "-NNNN" copies, and MakeUniqueName picks an unused name without creating anything.
 * CreateExclusive then opens it, moving to the next number if the name was taken meanwhile, and
 * TakeFinalName renames a finished ".part" file into place. The TempDir fixture gives each test a
 * fresh directory under /tmp, and table tests reset it between cases.
 */
#include "page/local_name.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace brivv {
namespace {

TEST(LocalPathFor, SaveToDirectoryAndFileName) {
  struct Case {
    std::string dir, url, expected;
  } cases[] = {
      {"/home/u/Files", "http://host/dl/setup.zip", "/home/u/Files/setup.zip"},
      {"/home/u/Files/", "http://host/dl/setup.zip", "/home/u/Files/setup.zip"},
      {"/", "http://host/dl/setup.zip", "/setup.zip"},
      {"", "http://host/dl/setup.zip", "./setup.zip"},
      {"/d", "http://host/get.cgi?file=a.zip", "/d/file=a.zip"},
      {"/d", "http://host/dl/..\\x.zip", "/d/x.zip"},
      {"/d", "http://host/dl/a\\b\\..\\..\\x.zip", "/d/x.zip"},
      {"/d", "http://host/c:evil.exe", "/d/evil.exe"},
      {"/d", "http://host/My%20File%3A.ZIP", "/d/My%20File%3A.ZIP"},
      {"/d", "http://host/dir/..", "/d/_.."},
      {"/d", "http://host/.", "/d/_."},
      {"/d", "http://host/dir/", "/d/_"},
      {"/d", "http://host/x\\..", "/d/_.."},
      {"/d", "http://host/x:", "/d/_"},
      {"/d", std::string("http://host/a.zip\0x", 19), "/d/a.zip"},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalPathFor(c.dir, c.url), c.expected) << c.url;
}

// The extension starts at the last dot and counts at most 30 characters; a dot before a backslash
// starts none, and a leading dot makes the whole name the extension.
TEST(SplitForNumbering, StemAndCountedExtension) {
  struct Case {
    std::string name, stem, extension;
  } cases[] = {
      {"a.zip", "a", ".zip"},
      {"README", "README", ""},
      {"x.tar.gz", "x.tar", ".gz"},
      {"f.abcdefghijklmnopqrstuvwxyz0123456789", "f.abcdef", ".abcdefghijklmnopqrstuvwxyz012"},
      {".bashrc", "", ".bashrc"},
      {"a.", "a", "."},
      {"a.b\\c", "a.b\\c", ""},
  };
  for (const Case& c : cases) {
    const NameParts p = SplitForNumbering(c.name);
    EXPECT_EQ(p.Stem, c.stem) << c.name;
    EXPECT_EQ(p.Extension, c.extension) << c.name;
  }
}

TEST(NumberedName, AtLeastFourDigits) {
  // The count sits between stem and extension, zero-padded to four digits and wider past 9999.
  EXPECT_EQ(NumberedName("a", 1, ".zip"), "a-0001.zip");
  EXPECT_EQ(NumberedName("a", 9999, ".zip"), "a-9999.zip");
  EXPECT_EQ(NumberedName("a", 10000, ".zip"), "a-10000.zip");
  EXPECT_EQ(NumberedName("README", 2, ""), "README-0002");
}

TEST(NextNumberAfter, FourCharactersBeforeTheExtension) {
  // The second argument is the extension's length; the four characters before it are read as the
  // count and one more is returned, while letters or too few characters, as in "-1.z", give 1.
  EXPECT_EQ(NextNumberAfter("a-0002.zip", 4), 3u);
  EXPECT_EQ(NextNumberAfter("a-9999.zip", 4), 10000u);
  EXPECT_EQ(NextNumberAfter("a-old.zip", 4), 1u);
  EXPECT_EQ(NextNumberAfter("README-0001", 0), 2u);
  EXPECT_EQ(NextNumberAfter("-1.z", 2), 1u);
}

// A fresh directory under /tmp, removed with everything in it.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so pattern then names the new directory; the trailing
    // slash lets names be appended directly.
    char pattern[] = "/tmp/brivv-page-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = std::string(pattern) + "/";
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload does not throw, so removing a directory that is already gone does no
    // harm.
    std::filesystem::remove_all(m_dir, ec);
  }

  void touch(const std::string& name, const std::string& content = {}) {
    std::ofstream(m_dir + name, std::ios::binary) << content;
  }
  std::string read(const std::string& name) {
    std::ifstream in(m_dir + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(const std::string& name) {
    struct stat st {};
    // lstat does not follow links, so a dangling symbolic link still counts as present.
    return lstat((m_dir + name).c_str(), &st) == 0;
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(m_dir)) {
      out.push_back(e.path().filename().string());
    }
    // Sorted so listings compare equal whatever order the directory returns.
    std::sort(out.begin(), out.end());
    return out;
  }

  std::string m_dir;
};

using MakeUniqueNameTest = TempDir;

TEST_F(MakeUniqueNameTest, NumberedNameThatDoesNotExistYet) {
  // Numbering continues after the highest count, compared as numbers even where "a-10000" sorts
  // before "a-9999" as text; counts that are not digits are passed over, gaps are not reused, case
  // must match, and only numbered copies leave the plain name free.
  struct Case {
    const char* question;
    std::vector<std::string> existing;
    std::string passed, returned;
  } cases[] = {
      {"free name stays", {}, "a.zip", "a.zip"},
      {"first copy", {"a.zip"}, "a.zip", "a-0001.zip"},
      {"after the highest", {"a.zip", "a-0001.zip", "a-0002.zip"}, "a.zip", "a-0003.zip"},
      {"highest by text", {"a.zip", "a-0009.zip", "a-0010.zip"}, "a.zip", "a-0011.zip"},
      {"past 9999", {"a.zip", "a-9999.zip"}, "a.zip", "a-10000.zip"},
      {"no extension", {"README"}, "README", "README-0001"},
      {"no extension, next", {"README", "README-0001"}, "README", "README-0002"},
      {"only the last extension counts", {"x.tar.gz"}, "x.tar.gz", "x.tar-0001.gz"},
      {"long extension counts with 30 characters",
       {"f.abcdefghijklmnopqrstuvwxyz0123456789"},
       "f.abcdefghijklmnopqrstuvwxyz0123456789",
       "f.abcdef-0001.abcdefghijklmnopqrstuvwxyz012"},
      {"higher name without a number is counted past",
       {"a.zip", "a-0001.zip", "a-old.zip"},
       "a.zip",
       "a-0002.zip"},
      {"name with a further extension is counted past",
       {"README", "README-0001", "README-0001.txt"},
       "README",
       "README-0002"},
      {"10000 below 9999 by text is counted past",
       {"a.zip", "a-9999.zip", "a-10000.zip"},
       "a.zip",
       "a-10001.zip"},
      {"other case does not match", {"a.zip", "A-0005.ZIP"}, "a.zip", "a-0001.zip"},
      {"numbered names alone leave a free name", {"a-0003.zip"}, "a.zip", "a.zip"},
      {"gap below the highest is not reused", {"a.zip", "a-0005.zip"}, "a.zip", "a-0006.zip"},
      {"hidden file", {".bashrc"}, ".bashrc", "-0001.bashrc"},
  };
  for (const Case& c : cases) {
    // Each case starts in a new empty directory; gtest's own TearDown call removes the last one.
    TearDown();
    SetUp();
    for (const std::string& n : c.existing) touch(n);
    std::string path = m_dir + c.passed;
    MakeUniqueName(path, false);
    EXPECT_EQ(path, m_dir + c.returned) << c.question;
    // MakeUniqueName only changes the string, so the entry count must not change.
    EXPECT_EQ(names().size(), c.existing.size()) << c.question << ": nothing created or deleted";
  }
}

TEST_F(MakeUniqueNameTest, EveryKindOfEntryCounts) {
  // Directories and dangling links take a name just as files do, so the next free count is 3.
  ASSERT_EQ(mkdir((m_dir + "a.zip").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((m_dir + "a-0001.zip").c_str(), 0755), 0);
  ASSERT_EQ(symlink("/nonexistent/target", (m_dir + "a-0002.zip").c_str()), 0);
  std::string path = m_dir + "a.zip";
  MakeUniqueName(path, false);
  EXPECT_EQ(path, m_dir + "a-0003.zip");
}

TEST_F(MakeUniqueNameTest, ManyCopies) {
  touch("a.zip");
  for (int i = 1; i <= 300; ++i) touch(NumberedName("a", static_cast<unsigned>(i), ".zip"));
  std::string path = m_dir + "a.zip";
  MakeUniqueName(path, false);
  EXPECT_EQ(path, m_dir + "a-0301.zip");
}

TEST_F(MakeUniqueNameTest, OverwriteKeepsTheOldFileUntilTheNewOneIsComplete) {
  touch("a.zip", "old");
  std::string path = m_dir + "a.zip";
  // With overwrite on, a file keeps its name and is left untouched here; replacing it is left to
  // TakeFinalName once the new file is complete.
  MakeUniqueName(path, true);
  EXPECT_EQ(path, m_dir + "a.zip");
  EXPECT_EQ(read("a.zip"), "old");
}

TEST_F(MakeUniqueNameTest, OverwriteNeverDeletesADirectory) {
  ASSERT_EQ(mkdir((m_dir + "a.zip").c_str(), 0755), 0);
  std::string path = m_dir + "a.zip";
  // Overwriting applies to files only, so a directory in the way is numbered around and stays.
  MakeUniqueName(path, true);
  EXPECT_EQ(path, m_dir + "a-0001.zip");
  EXPECT_TRUE(exists("a.zip"));
}

TEST_F(MakeUniqueNameTest, MendedNamesStayInTheDirectory) {
  // These mend to "_..", "_.", "_" and "_.." again; the second "_.." is taken by creation time, so
  // CreateExclusive moves it to "_.-0001.", stem "_." and extension "." around the count.
  for (const char* url : {"http://h/d/..", "http://h/.", "http://h/d/", "http://h/x\\.."}) {
    std::string path = LocalPathFor(m_dir, url);
    MakeUniqueName(path, true);
    int fd = -1;
    ASSERT_TRUE(CreateExclusive(path, fd).ok()) << url;
    close(fd);
    // The last slash must be the directory's own, so no mended name climbs out or reaches into a
    // subdirectory.
    EXPECT_EQ(path.rfind('/'), m_dir.size() - 1) << url;
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"_", "_.", "_.-0001.", "_.."}));
  std::string again = LocalPathFor(m_dir, "http://h/..");
  MakeUniqueName(again, false);
  EXPECT_EQ(again, m_dir + "_.-0002.");
}

using CreateExclusiveTest = TempDir;

TEST_F(CreateExclusiveTest, CreatesAFreeName) {
  std::string path = m_dir + "a.zip";
  int fd = -1;
  // The descriptor of the newly created file comes back in fd and the caller closes it.
  ASSERT_TRUE(CreateExclusive(path, fd).ok());
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, "new", 3), 3);
  close(fd);
  EXPECT_EQ(path, m_dir + "a.zip");
  EXPECT_EQ(read("a.zip"), "new");
}

TEST_F(CreateExclusiveTest, NameTakenAfterTheCheckMovesToTheNextNumber) {
  std::string path = m_dir + "a.zip";
  MakeUniqueName(path, false);
  ASSERT_EQ(path, m_dir + "a.zip");
  touch("a.zip", "theirs");
  int fd = -1;
  // The name was free when checked but taken before creation; CreateExclusive does not open the
  // existing file and moves on to the next number, leaving its contents alone.
  ASSERT_TRUE(CreateExclusive(path, fd).ok());
  close(fd);
  EXPECT_EQ(path, m_dir + "a-0001.zip");
  EXPECT_EQ(read("a.zip"), "theirs");
}

TEST_F(CreateExclusiveTest, NeverWritesThroughALink) {
  touch("target", "keep");
  ASSERT_EQ(symlink((m_dir + "target").c_str(), (m_dir + "a.zip").c_str()), 0);
  std::string path = m_dir + "a.zip";
  int fd = -1;
  // A link at the name is not followed: a numbered file is made and the target keeps its contents.
  ASSERT_TRUE(CreateExclusive(path, fd).ok());
  EXPECT_EQ(write(fd, "new", 3), 3);
  close(fd);
  EXPECT_EQ(read("target"), "keep");
  EXPECT_EQ(names(), (std::vector<std::string>{"a-0001.zip", "a.zip", "target"}));
}

TEST_F(CreateExclusiveTest, MissingDirectoryIsAnError) {
  std::string path = m_dir + "missing/a.zip";
  int fd = -1;
  const Status s = CreateExclusive(path, fd);
  EXPECT_FALSE(s.ok());
  // On failure the descriptor stays -1 and the message names the full path.
  EXPECT_EQ(fd, -1);
  EXPECT_NE(s.error().find(path), std::string::npos) << s.error();
}

// The complete file takes its final name; what is there already is never harmed unless
// overwriting is on, and then only replaced whole.
TEST_F(CreateExclusiveTest, TakeFinalName) {
  struct Case {
    const char* question;
    const char* existing;  // "file", "dir", "link" or "" at "a.zip"
    bool overwrite;
    const char* expectedName;
  };
  const Case cases[] = {
      {"free name", "", false, "a.zip"},
      {"a file there: the next number", "file", false, "a-0001.zip"},
      {"a file there, overwriting: replaced", "file", true, "a.zip"},
      {"a directory there, overwriting: numbered around", "dir", true, "a-0001.zip"},
      {"a link there, overwriting: the link goes, not its target", "link", true, "a.zip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    // Reset by hand so m_dir keeps the same path across cases.
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    touch("target", "keep");
    const std::string existing = c.existing;
    if (existing == "file") touch("a.zip", "old");
    if (existing == "dir") {
      ASSERT_EQ(mkdir((m_dir + "a.zip").c_str(), 0755), 0);
    }
    if (existing == "link") {
      ASSERT_EQ(symlink((m_dir + "target").c_str(), (m_dir + "a.zip").c_str()), 0);
    }
    touch("a.zip.part", "new");
    std::string to = m_dir + "a.zip";
    // to is updated to the name actually taken, as in the numbered cases.
    ASSERT_TRUE(TakeFinalName(m_dir + "a.zip.part", to, c.overwrite).ok());
    EXPECT_EQ(to, m_dir + c.expectedName);
    EXPECT_EQ(read(c.expectedName), "new");
    EXPECT_FALSE(exists("a.zip.part"));
    EXPECT_EQ(read("target"), "keep");
    // Without overwrite an existing file keeps its old contents.
    if (existing == "file" && !c.overwrite) {
      EXPECT_EQ(read("a.zip"), "old");
    }
  }
}

}  // namespace
}  // namespace brivv

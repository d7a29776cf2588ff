/*
 * Checks the cookie-file code. ParseCookieText turns text into accepted cookie lines, numbered
 * warnings and counters, ReadCookieFile checks what stands at a path before loading it, and
 * WriteCookieFile replaces a path with a file only its owner can read. The parsing test builds one
 * text from a table, then walks the accepted lines and the warnings in step, so each row must
 * match either the next cookie or the next warning. The limit test overfills both caps. The file
 * tests build a temporary directory holding a FIFO, a sparse file and a symbolic link.
 */
#include "engine/cookie_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "fixtures/temp_dir.h"

namespace brivv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

// Reads in binary mode so the bytes come back unchanged, carriage returns included.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream is flushed and closed at the end of this statement, so the file is complete
// when Spit returns.
void Spit(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Each row: a line of a cookies file and the reason it is skipped ("" for a cookie).
TEST(CookieFile, EveryLineIsACookieACommentOrSkippedWithItsNumber) {
  // The problem text only has to appear somewhere in the warning, so a key phrase is enough; an
  // empty string marks a row that must become a cookie.
  const struct {
    const char* line;
    const char* problem;
  } rows[] = {
      {"example.org\tFALSE\t/\tFALSE\t0\tsid\tabc", ""},
      {".example.org\tTRUE\t/files\tTRUE\t2000000000\tsid\tabc", ""},
      {"#HttpOnly_example.org\tFALSE\t/\tFALSE\t0\tsid\tabc", ""},
      {"example.org\tfalse\t/\ttrue\t0\tsid\tabc", ""},
      {"example.org\tFALSE\t/\tFALSE\t0\tempty\t", ""},
      {"example.org\tFALSE\t/\tFALSE\t0\tnovalue", ""},  // six fields: an empty value
      {"example.org\tFALSE\t/\tFALSE\t0\tsid\tabc\r", ""},
      {"example.org FALSE / FALSE 0 sid abc", "1 fields separated by tabs, 7 expected"},
      {"example.org\tFALSE\t/\tFALSE\t0\tsid\tabc\textra", "8 fields separated by tabs"},
      {"\tFALSE\t/\tFALSE\t0\tsid\tabc", "the domain"},
      {"#HttpOnly_\tFALSE\t/\tFALSE\t0\tsid\tabc", "the domain"},
      {"exa mple.org\tFALSE\t/\tFALSE\t0\tsid\tabc", "the domain"},
      {"example.org\tYES\t/\tFALSE\t0\tsid\tabc", "subdomains"},
      {"example.org\tFALSE\tfiles\tFALSE\t0\tsid\tabc", "the path"},
      {"example.org\tFALSE\t/\t1\t0\tsid\tabc", "Secure"},
      {"example.org\tFALSE\t/\tFALSE\tsoon\tsid\tabc", "the expiry"},
      {"example.org\tFALSE\t/\tFALSE\t-5\tsid\tabc", "the expiry"},
      {"example.org\tFALSE\t/\tFALSE\t0\t\tabc", "the name"},
      {"example.org\tFALSE\t/\tFALSE\t0\ts=d\tabc", "the name"},
      {"example.org\tFALSE\t/\tFALSE\t0\tsid\ta;b", "the value"},
      {"example.org\tFALSE\t/\tFALSE\t0\tsid\ta\x01z", "the value"},
  };
  // The header comment, the empty line and the blank line give neither a cookie nor a warning,
  // which is why the table's rows are numbered from 4.
  std::string text = "# Netscape HTTP Cookie File\n\n   \n";  // lines 1 to 3: no cookies
  for (const auto& row : rows) text += std::string(row.line) + "\n";
  const TCookieFile file = ParseCookieText(text);
  std::size_t cookies = 0;
  std::size_t warnings = 0;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const std::string number = std::to_string(i + 4);
    if (*rows[i].problem == '\0') {
      // ASSERT rather than EXPECT, so a missing cookie stops the test before Lines is indexed past
      // its end.
      ASSERT_LT(cookies, file.Lines.size());
      std::string expected = rows[i].line;
      // Accepted lines are stored without the trailing carriage return, so a CRLF file yields the
      // same lines as an LF one.
      if (expected.back() == '\r') expected.pop_back();
      EXPECT_EQ(file.Lines[cookies++], expected) << "line " << number;
    } else {
      ASSERT_LT(warnings, file.Warnings.size());
      EXPECT_THAT(file.Warnings[warnings], StartsWith("line " + number + ": ")) << rows[i].line;
      EXPECT_THAT(file.Warnings[warnings++], HasSubstr(rows[i].problem)) << rows[i].line;
    }
  }
  EXPECT_EQ(cookies, file.Lines.size());
  EXPECT_EQ(warnings, file.Warnings.size());
  // This stays below the warning cap, so every skipped line has exactly one warning.
  EXPECT_EQ(file.MalformedLines, warnings);
}

// The expiry is malformed, so a warning is raised, and it must name the problem without echoing
// the value field.
TEST(CookieFile, AWarningNeverShowsTheLinesValue) {
  const TCookieFile file = ParseCookieText("example.org\tFALSE\t/\tFALSE\tnever\tsid\tSECRET\n");
  ASSERT_EQ(file.Warnings.size(), 1u);
  EXPECT_THAT(file.Warnings[0], ::testing::Not(HasSubstr("SECRET")));
}

// A huge file neither stalls the jar nor floods the user: cookies past the limit are counted
// and skipped, warnings past theirs only counted.
TEST(CookieFile, LimitsOnCookiesAndWarnings) {
  std::string text;
  // Each cookie has its own name (c0, c1, ...), so none replaces another; the last 5 are past
  // kMaxCookies and are only counted.
  for (std::size_t i = 0; i < TCookieFile::kMaxCookies + 5; ++i) {
    text += "example.org\tFALSE\t/\tFALSE\t0\tc" + std::to_string(i) + "\tv\n";
  }
  // Each "junk" line has one field and is malformed. These kMaxWarnings + 7 lines plus the
  // overlong line below give kMaxWarnings + 8 malformed lines, of which only kMaxWarnings get a
  // warning.
  for (std::size_t i = 0; i < TCookieFile::kMaxWarnings + 7; ++i) text += "junk\n";
  // One character over kMaxLineLength is enough to make the line malformed.
  text += std::string(TCookieFile::kMaxLineLength + 1, 'x') + "\n";
  const TCookieFile file = ParseCookieText(text);
  EXPECT_EQ(file.Lines.size(), TCookieFile::kMaxCookies);
  EXPECT_EQ(file.SkippedCookies, 5u);
  EXPECT_EQ(file.Warnings.size(), TCookieFile::kMaxWarnings);
  EXPECT_EQ(file.MalformedLines, TCookieFile::kMaxWarnings + 8);
}

// What cannot be read fails at once: nothing waits on a FIFO, nothing reads a huge file.
TEST(CookieFile, FilesThatCannotBeReadFailWithoutWaiting) {
  test::TempDir dir;
  const std::string good = dir.path() + "/good.txt";
  Spit(good, "example.org\tFALSE\t/\tFALSE\t0\tsid\tabc\n");
  const std::string fifo = dir.path() + "/fifo";
  // Opening a FIFO for reading blocks until a writer appears, so a reader that did not check the
  // file type first would hang here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = dir.path() + "/huge.txt";
  { std::ofstream(huge) << "x"; }
  // Extending to 1 GiB (1 << 30) without writing data makes the file exceed the 16 MiB cap while
  // using almost no disk.
  fs::resize_file(huge, std::uintmax_t{1} << 30);  // sparse
  const std::string link = dir.path() + "/link.txt";
  // The link points at the good file, and reading through it must succeed.
  fs::create_symlink(good, link);
  const struct {
    std::string path;
    const char* error;  // "" for a file that reads
  } rows[] = {
      {good, ""},
      {link, ""},
      {dir.path() + "/missing.txt", "does not exist"},
      {dir.path(), "not a regular file"},
      {fifo, "not a regular file"},
      {huge, "larger than 16 MiB"},
  };
  for (const auto& row : rows) {
    TCookieFile file;
    const auto start = std::chrono::steady_clock::now();
    const Status read = ReadCookieFile(row.path, file);
    // The time bound catches a read that waits on the FIFO or loads the whole huge file.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << row.path;
    if (*row.error == '\0') {
      EXPECT_TRUE(read.ok()) << read.error();
      EXPECT_EQ(file.Lines.size(), 1u);
    } else {
      EXPECT_THAT(read.error(), HasSubstr(row.error)) << row.path;
      // Every error must also name the path it is about.
      EXPECT_THAT(read.error(), HasSubstr(row.path));
    }
  }
}

// The jar replaces whatever stood at the path, whole, and never writes through it: a symbolic
// link is replaced by the file and its target stays as it was; another user's file becomes
// ours, readable by us alone.
TEST(CookieFile, WritingReplacesThePathWholeWithAPrivateFile) {
  test::TempDir dir;
  const std::string target = dir.path() + "/target.txt";
  Spit(target, "someone else's\n");
  // The third cookie has expired, and reading the file back shows only the first two, so the
  // writer drops expired cookies.
  const std::vector<std::string> jar = {
      "#HttpOnly_example.org\tFALSE\t/\tFALSE\t0\tsid\tabc",
      "example.org\tFALSE\t/\tTRUE\t4000000000\tlong\tlived",
      "example.org\tFALSE\t/\tFALSE\t1000\tstale\tx",  // expired in 1970
  };
  const struct {
    const char* name;
    std::function<void(const std::string&)> before;
  } rows[] = {
      {"no file yet", [](const std::string&) {}},
      {"a symbolic link", [&](const std::string& p) { fs::create_symlink(target, p); }},
      {"another user's file",
       [&](const std::string& p) {
         Spit(p, "old\n");
         ::chmod(p.c_str(), 0644);
         // Only root may chown, so other runs check just that the 0644 mode is replaced.
         if (::geteuid() == 0) {
           ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
         }
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = dir.path() + "/" + row.name + ".txt";
    row.before(path);
    ASSERT_TRUE(WriteCookieFile(path, jar).ok());
    struct stat st {};
    // lstat does not follow links, so S_ISREG proves the link itself was replaced rather than
    // written through.
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    const TCookieFile back = ParseCookieText(Slurp(path));
    EXPECT_THAT(back.Lines, ElementsAre(jar[0], jar[1]));
    EXPECT_TRUE(back.Warnings.empty());
  }
  // The link's target still holds its old text.
  EXPECT_EQ(Slurp(target), "someone else's\n");
  // No temporary file is left beside them.
  const auto entries = std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());
  // Four entries: the target plus one file per row; a leftover temporary file would make five.
  EXPECT_EQ(entries, 4);
}

}  // namespace
}  // namespace brivv

/*
 * Tests IniFile: how values are encoded and decoded, how lines are parsed, how Set validates
 * names, and how RemoveIf, IndexedValues and Serialize behave, plus Read's limits and
 * WriteFileAtomically. Most checks rely on a round trip: Serialize output fed back to Parse must
 * give the same values, and serializing again must give the same bytes. Values are written bare
 * unless they need quotes, and inside quotes backslash escapes carry control bytes and newlines.
 * Sections and keys are matched without regard to case, and for a duplicated key the first
 * occurrence wins.
 */
#include "settings/ini_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "settings/atomic_file.h"
#include "settings_fixture.h"

namespace brivv {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Returns "<missing>" when the key is lost, so a dropped key fails the comparison instead of
// dereferencing null.
std::string ValueAfterWriteAndRead(const std::string& value) {
  IniFile ini;
  EXPECT_TRUE(ini.Set("Section", "Key", value));
  const IniFile reread = IniFile::Parse(ini.Serialize());
  const std::string* found = reread.Find("Section", "Key");
  return found ? *found : "<missing>";
}

TEST(IniFileValue, EveryValueSurvivesWriteAndRead) {
  const std::string values[] = {
      "",
      "plain text",
      "C:\\",
      "C:\\dir\\n",
      "\\",
      "\\\\",
      "\\x41 and \\n as typed",
      "line one\nline two",
      "cr\rin the middle",
      "\r\n",
      "\n",
      " leading space",
      "trailing space ",
      "   ",
      "\ttab\t",
      "\"quoted\"",
      "\"",
      "\"unbalanced",
      "ends with quote\"",
      "=equals=sign=",
      "[not a section]",
      "; not a comment",
      "8-bit \xe9\xe8\xff\x80",
      std::string("nul\0byte", 8),
      std::string("\0", 1),
      "\x01\x1f\x7f",
      "\\\"",
  };
  for (const std::string& value : values) {
    // Printing the encoded form makes NUL and control bytes readable in the failure message.
    EXPECT_EQ(ValueAfterWriteAndRead(value), value) << "value: " << IniFile::EncodeValue(value);
  }
}

// A trailing backslash or an embedded space stays bare. Leading or trailing spaces and control
// bytes force quotes, with control bytes written as uppercase \xHH. A value that begins with a
// quote is wrapped as is, because the last quote closes it.
TEST(IniFileValue, OnlyValuesThatNeedItAreQuoted) {
  const struct {
    std::string value;
    std::string written;
  } cases[] = {
      {"C:\\Users\\anna\\", "C:\\Users\\anna\\"},
      {"http://host/a?b=c;d", "http://host/a?b=c;d"},
      {"\xe9t\xe9", "\xe9t\xe9"},
      {"mid space", "mid space"},
      {" lead", "\" lead\""},
      {"a\\b\nc", "\"a\\\\b\\nc\""},
      {"cr\r", "\"cr\\r\""},
      {std::string("\0\x1b", 2), "\"\\x00\\x1B\""},
      {"\"x\"", "\"\"x\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(IniFile::EncodeValue(c.value), c.written) << c.value;
}

// Bare values are trimmed, text after the closing quote is ignored, and any escape that is unknown
// or incomplete is kept verbatim.
TEST(IniFileValue, ReadingIsLenientWithHandWrittenValues) {
  const struct {
    const char* text;
    const char* value;
  } cases[] = {
      {"  spaced  ", "spaced"},
      {"\"kept  \"  ", "kept  "},
      {"\"a\" ; trailing remark", "a"},
      {"\"a\\qb\"", "a\\qb"},  // unknown escape kept
      {"\"a\\x4\"", "a\\x4"},  // short hex escape kept
      {"\"a\\x41\"", "aA"},
      {"\"a\\\"b\"", "a\"b"},
      {"\"trailing\\\"", "trailing\\"},  // the last quote closes; lone backslash kept
      {"\"", "\""},
      {"C:\\new", "C:\\new"},  // plain values take no escapes
  };
  for (const auto& c : cases) EXPECT_EQ(IniFile::DecodeValue(c.text), c.value) << c.text;
}

// The leading byte-order mark is skipped, a lone CR ends a line, the text after ']' is ignored,
// lines without '=' or without a key are skipped, and the value keeps every '=' after the first.
TEST(IniFileParse, LinesSectionsAndKeys) {
  const IniFile ini = IniFile::Parse(
      "\xEF\xBB\xBF"
      "top=level\r\n"
      "; comment=no\n"
      "# comment=no\n"
      "[ Setup ] trailing text\r"
      "  ShowTags = 1 \r\n"
      "no equals sign\n"
      "=no key\n"
      "ShowTags=2\n"
      "showtags=3\n"
      "[URLS]\n"
      "URL0=a=b\n"
      "[setup]\n"
      "Later=yes\n"
      "[unterminated\n"
      "k=v");
  EXPECT_EQ(*ini.Find("", "top"), "level");
  EXPECT_EQ(ini.Find("", "; comment"), nullptr);
  EXPECT_EQ(ini.Find("", "# comment"), nullptr);
  EXPECT_EQ(*ini.Find("SETUP", "showTAGS"), "1") << "first occurrence of a key wins";
  EXPECT_EQ(*ini.Find("Setup", "Later"), "yes") << "a repeated section continues the first";
  EXPECT_EQ(*ini.Find("urls", "url0"), "a=b");
  EXPECT_EQ(*ini.Find("unterminated", "k"), "v");
  EXPECT_EQ(ini.Find("Setup", ""), nullptr);
  EXPECT_EQ(ini.Find("Missing", "k"), nullptr);
}

// The first line not understood is named: a line that is neither blank, a comment, a section
// nor a "key=value" (what a store written over by something else shows).
TEST(IniFileParse, NamesTheFirstLineNotUnderstood) {
  const struct {
    const char* text;
    std::size_t line;
  } cases[] = {
      {"", 0},
      {"[S]\r\n\n  \n; c\n# c\nk=v\n[unterminated\nk = \n", 0},
      {"[S]\nk=v\nno equals sign\n=x\n", 3},
      {"=no key\n", 1},
      {"k=v\rtext\r", 2},
      {"\xEF\xBB\xBFk=v\n\x89PNG\n", 2},
  };
  for (const auto& c : cases) {
    // Starting from 99 shows that Parse writes 0 itself instead of leaving the variable unset.
    std::size_t line = 99;
    IniFile::Parse(c.text, &line);
    EXPECT_EQ(line, c.line) << c.text;
  }
}

// The section name matches without regard to case, the count is the number of keys removed (Realm1
// and Realm2), and section B keeps its own Realm1.
TEST(IniFileRemoveIf, RemovesTheChosenKeysOfOneSection) {
  IniFile ini = IniFile::Parse("[A]\nRealm0=a\nKeep=1\nRealm1=b\nRealm2=c\n[B]\nRealm1=x\n");
  EXPECT_EQ(
      ini.RemoveIf("a", [](std::string_view key) { return key != "Keep" && key != "Realm0"; }), 2u);
  EXPECT_EQ(ini.RemoveIf("Missing", [](std::string_view) { return true; }), 0u);
  EXPECT_EQ(ini.Serialize(), "[A]\nRealm0=a\nKeep=1\n\n[B]\nRealm1=x\n");
  // A new key is appended after the remaining ones and keeps the spelling given here.
  ASSERT_TRUE(ini.Set("A", "realm2", "new"));
  EXPECT_EQ(*ini.Find("A", "Keep"), "1") << "the look-up follows the removal";
  EXPECT_EQ(ini.Serialize(), "[A]\nRealm0=a\nKeep=1\nrealm2=new\n\n[B]\nRealm1=x\n");
}

// The unnamed section is written first even though it was added last. Setting "X" updates the
// first key "x" and keeps its spelling, the duplicate and the comment are dropped, and a blank
// line separates sections.
TEST(IniFileSerialize, WritesSectionsInOrderAndDropsDuplicates) {
  IniFile ini = IniFile::Parse("[B]\nx=1\nX=2\n[A]\ny=\"3 \"\n; gone\n");
  ASSERT_TRUE(ini.Set("b", "X", "4"));
  ASSERT_TRUE(ini.Set("C", "z", "5"));
  ASSERT_TRUE(ini.Set("", "first", "6"));
  EXPECT_EQ(ini.Serialize(), "first=6\n\n[B]\nx=4\n\n[A]\ny=\"3 \"\n\n[C]\nz=5\n");
}

// Names are refused when they would read back differently: empty keys, a '=', a leading ';', '#'
// or '[', spaces or control bytes at either end, and a ']' or CR in a section.
TEST(IniFileSet, RefusesNamesTheFileCannotCarry) {
  IniFile ini;
  const struct {
    const char* section;
    const char* key;
  } refused[] = {
      {"S", ""},    {"S", "a=b"}, {"S", ";k"}, {"S", "#k"},  {"S", "[k"}, {"S", " k"},
      {"S", "k\t"}, {"S", "k\n"}, {"S]", "k"}, {"S\r", "k"}, {" S", "k"},
  };
  for (const auto& r : refused) EXPECT_FALSE(ini.Set(r.section, r.key, "v")) << r.key;
  EXPECT_EQ(ini.Serialize(), "");
  // Those characters are accepted where they cannot end or start a name, and they survive a
  // reparse.
  EXPECT_TRUE(ini.Set("S;[", "k]", "v"));
  EXPECT_EQ(*IniFile::Parse(ini.Serialize()).Find("S;[", "k]"), "v");
}

// Only plain decimal suffixes count: no leading zero, sign, empty suffix, trailing text or value
// beyond int range. They must lie below count, are returned in ascending order, and the prefix
// matches without regard to case.
TEST(IniFileIndexedValues, TakesCanonicalIndicesBelowTheCountInOrder) {
  const IniFile ini = IniFile::Parse(
      "[URLS]\nURL2=c\nurl0=a\nURL01=no\nURL-1=no\nURL+1=no\nURL=no\nURL1x=no\nUrlCount=9\n"
      "URL1999999999=far\nURL99999999999=overflow\nURL1=b\n");
  // Copies the pointed-to values so the results compare by value.
  auto indices = [&ini](long long count) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& [i, v] : ini.IndexedValues("urls", "URL", count)) out.emplace_back(i, *v);
    return out;
  };
  using Entries = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(indices(3), (Entries{{0, "a"}, {1, "b"}, {2, "c"}}));
  EXPECT_EQ(indices(2), (Entries{{0, "a"}, {1, "b"}}));
  EXPECT_EQ(indices(0), Entries{});
  EXPECT_EQ(indices(-5), Entries{});
  EXPECT_EQ(indices(2000000000), (Entries{{0, "a"}, {1, "b"}, {2, "c"}, {1999999999, "far"}}));
  EXPECT_TRUE(ini.IndexedValues("Nowhere", "URL", 10).empty());
}

// Whatever the bytes, parsing terminates, and what is written reads back as itself.
TEST(IniFileParse, GarbageNeverBreaksTheRoundTrip) {
  // A fixed seed makes the random inputs the same on every run.
  std::mt19937 random(20240517);
  std::vector<std::string> inputs;
  const std::string valid =
      "[Setup]\nSaveLocation=\"  C:\\\\x\\n\"\n[URLS]\nUrlCount=2\nURL0=http://a/\nURL1=b\n";
  for (std::size_t cut = 0; cut <= valid.size(); ++cut) inputs.push_back(valid.substr(0, cut));
  // The explicit length 18 includes the literal's terminating NUL as the seventeenth index, so NUL
  // bytes are drawn too.
  const std::string alphabet("[]=;#\"\\xn \t\r\nAa0\xff", 18);
  for (int i = 0; i < 300; ++i) {
    std::string bytes(random() % 300, '\0');
    const bool fromAlphabet = i % 2 == 0;
    for (char& c : bytes) {
      c = fromAlphabet ? alphabet[random() % alphabet.size()] : static_cast<char>(random());
    }
    inputs.push_back(bytes);
  }
  for (const std::string& input : inputs) {
    const std::string once = IniFile::Parse(input).Serialize();
    EXPECT_EQ(IniFile::Parse(once).Serialize(), once);
  }
}

TEST(IniFileRead, MissingUnreadableAndOversizedFiles) {
  TempDir dir;
  IniFile ini;
  bool exists = true;

  EXPECT_TRUE(IniFile::Read(dir.path() + "/missing.ini", &ini, &exists));
  EXPECT_FALSE(exists);

  const std::string big = dir.path() + "/big.ini";
  WriteBytes(big, "[S]\nk=v\n");
  // The file is extended to one byte past the limit.
  ASSERT_EQ(::truncate(big.c_str(), IniFile::kMaxFileSize + 1), 0);  // sparse: costs no disk
  Status status = IniFile::Read(big, &ini, &exists);
  EXPECT_FALSE(status);
  EXPECT_NE(status.error().find("larger than 64 MiB"), std::string::npos) << status.error();
  EXPECT_EQ(ini.Find("S", "k"), nullptr);

  EXPECT_FALSE(IniFile::Read(dir.path(), &ini, &exists)) << "a directory";

  const std::string fifo = dir.path() + "/fifo.ini";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(IniFile::Read(fifo, &ini, &exists)) << "a FIFO is refused, not waited on";

  const std::string binary = dir.path() + "/binary.ini";
  // The explicit length keeps the NUL bytes that a C string would stop at.
  WriteBytes(binary, std::string("[S]\nk=v\0w\nj=\x01\xff\n", 16));
  EXPECT_TRUE(IniFile::Read(binary, &ini, &exists));
  EXPECT_EQ(*ini.Find("S", "k"), std::string("v\0w", 3));
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporaryFile) {
  TempDir dir;
  const std::string path = dir.path() + "/a/b/file.ini";
  // The missing parent directories are created with mode 0700, and the second write replaces the
  // first; a single directory entry afterwards shows that no temporary file was left behind.
  ASSERT_TRUE(WriteFileAtomically(path, "one"));
  ASSERT_TRUE(WriteFileAtomically(path, "two"));
  EXPECT_EQ(ReadBytes(path), "two");
  EXPECT_EQ(testing::FileMode(path), 0600u);
  EXPECT_EQ(testing::FileMode(dir.path() + "/a"), 0700u);
  EXPECT_EQ(testing::FileMode(dir.path() + "/a/b"), 0700u);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(dir.path() + "/a/b")) {
    ++files;
  }
  EXPECT_EQ(files, 1u);
}

// Found by the fuzz target: a first key that begins with the bytes of a byte-order mark.
TEST(IniFileSerialize, AFirstKeyBeginningWithAByteOrderMarkReadsBackWhole) {
  // The bare "[" opens a section with an empty name, so the key, which keeps the leading mark
  // bytes, lands in the unnamed section that is written first, and its value is "=" after the
  // split at the first '='.
  const IniFile file = IniFile::Parse(
      "[\n\xEF\xBB\xBF"
      "9==\n");
  const IniFile again = IniFile::Parse(file.Serialize());
  ASSERT_NE(again.Find("",
                       "\xEF\xBB\xBF"
                       "9"),
            nullptr);
  EXPECT_EQ(*again.Find("",
                        "\xEF\xBB\xBF"
                        "9"),
            "=");
  EXPECT_EQ(again.Serialize(), file.Serialize());
}

}  // namespace
}  // namespace brivv

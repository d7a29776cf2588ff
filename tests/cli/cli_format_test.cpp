/*
 * Checks the text the command-line front end prints and the way it reads arguments. It covers the
 * TSV, terminal and JSON escaping helpers, the TSV and JSON renderings of a files list and a links
 * list, the writers that hand that text to a sink in pieces, and ParseCliOptions. Each escaping
 * test runs a table of named cases through one function, so a failure reports the case by name.
 * The list tests fill two TEntryList objects with FindOrAddEntry and require the piecewise writers
 * to produce exactly the bytes of the whole-string renderers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/list_format.h"
#include "lists/entry_list.h"

namespace brivv {
namespace {

// The table sets the rule. Backslash, tab, LF and CR get two-character escapes. Any other byte
// below 0x20 becomes \xNN with lowercase hex. Quotes and every byte from 0x7f up pass through
// unchanged. So no raw tab or line break can split a TSV row.
TEST(TsvEscape, EscapesBackslashAndControlBytesOnly) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", "a.zip", "a.zip"},
      {"backslash", "a\\b", "a\\\\b"},
      {"tab", "a\tb", "a\\tb"},
      {"line feed", "a\nb", "a\\nb"},
      {"carriage return", "a\rb", "a\\rb"},
      {"8-bit and quotes kept", "\xe9\"x'", "\xe9\"x'"},
      {"NUL", std::string("a\0b", 3), "a\\x00b"},
      {"escape and bell", "\x1b]0;T\x07", "\\x1b]0;T\\x07"},
      {"unit separator", "\x1f", "\\x1f"},
      {"DEL, C1 and UTF-8 kept", "\x7f\x9b\xc2\x85\xc3\xa9", "\x7f\x9b\xc2\x85\xc3\xa9"},
  };
  for (const Case& c : cases) EXPECT_EQ(TsvEscape(c.in), c.out) << c.name;
}

TEST(EscapeForTerminal, ControlCharactersBecomeVisible) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", "Not Found", "Not Found"},
      {"title and clear screen", "Not\x1b]0;TITLE\x07 Found \x1b[2J",
       "Not\\x1b]0;TITLE\\x07 Found \\x1b[2J"},
      {"line breaks, tab, NUL", std::string("a\r\n\tb\0", 6), "a\\x0d\\x0a\\x09b\\x00"},
      {"DEL", "\x7f", "\\x7f"},
      {"UTF-8 C1 controls",
       "\xc2\x9b"
       "2J\xc2\x80\xc2\x9f",
       "\\u009b2J\\u0080\\u009f"},
      {"UTF-8 letters kept", "\xc2\xa0\xc3\xa9\xe2\x82\xac", "\xc2\xa0\xc3\xa9\xe2\x82\xac"},
      {"lone 8-bit bytes kept", "caf\xe9 \x9b", "caf\xe9 \x9b"},
      {"backslash kept", "a\\b", "a\\b"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeForTerminal(c.in), c.out) << c.name;
}

// Escapes as EscapeForTerminal does, except for line breaks. A lone LF stays, and a CR directly
// before an LF is dropped. A CR anywhere else is shown, so a\rc becomes a\x0dc, and empty input
// stays empty.
TEST(EscapeLinesForTerminal, LineBreaksStayAndEveryOtherControlIsShown) {
  const std::pair<std::string, std::string> cases[] = {
      {"one\r\ntwo\nthree", "one\ntwo\nthree"},
      {"\x1b[2Jclear\r\n", "\\x1b[2Jclear\n"},
      {"a\tb\rc\x7f", "a\\x09b\\x0dc\\x7f"},
      {"\xc2\x9b"
       "2J\n",
       "\\u009b2J\n"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(EscapeLinesForTerminal(in), out) << in;
}

// The result is always wrapped in quotes. Valid UTF-8 passes through. Each byte of an invalid
// sequence is taken as a Latin-1 code point and re-encoded. For example, the lone byte E9 becomes
// C3 A9, and the overlong C0 AF becomes C3 80 C2 AF. So each case's output is valid UTF-8 and
// keeps every input byte.
TEST(JsonString, KeepsValidUtf8AndMapsOtherBytesToLatin1CodePoints) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  } cases[] = {
      {"ascii", "abc", "\"abc\""},
      {"quote and backslash", "a\"b\\", "\"a\\\"b\\\\\""},
      {"controls", "\t\n\r\x01", "\"\\t\\n\\r\\u0001\""},
      {"valid two-byte utf-8", "caf\xc3\xa9", "\"caf\xc3\xa9\""},
      {"valid four-byte utf-8", "\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
      {"lone latin-1 byte", "caf\xe9", "\"caf\xc3\xa9\""},
      {"overlong form is not utf-8", "\xc0\xaf", "\"\xc3\x80\xc2\xaf\""},
      {"truncated sequence", "\xe2\x82", "\"\xc3\xa2\xc2\x82\""},
      {"surrogate is not utf-8", "\xed\xa0\x80", "\"\xc3\xad\xc2\xa0\xc2\x80\""},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonString(c.in), c.out) << c.name;
}

// Files are added b, a, c but printed a, b, c, so the TEntryList's own order decides output, not
// the order of the calls. Each row is kind, state word, caption, escaped description and address.
TEST(ListsAsTsv, WritesFilesThenLinksInListOrder) {
  TEntryList files;
  TEntryList links;
  // fsPresent, fsNew and fsUnchecked print as present, new and unchecked in both TSV and JSON.
  files.FindOrAddEntry("b.zip", "http://h/b.zip", "B\tfile", fsPresent);
  files.FindOrAddEntry("a.zip", "http://h/a.zip", "", fsNew);
  files.FindOrAddEntry("c.gif", "http://h/c.gif", "x", fsUnchecked);
  // This link is added with 0 as its fourth argument, and its state column prints as "-".
  links.FindOrAddEntry("next.html", "http://h/next.html", "Next\npage", 0);
  EXPECT_EQ(ListsAsTsv(files, links),
            "file\tnew\ta.zip\t\thttp://h/a.zip\n"
            "file\tpresent\tb.zip\tB\\tfile\thttp://h/b.zip\n"
            "file\tunchecked\tc.gif\tx\thttp://h/c.gif\n"
            "link\t-\tnext.html\tNext\\npage\thttp://h/next.html\n");
  // An empty links list still writes the "links" key as an empty array, and the description's tab
  // takes JSON's \t escape.
  EXPECT_EQ(ListsAsJson(files, TEntryList()),
            "{\"files\": [\n"
            "  {\"state\": \"new\", \"caption\": \"a.zip\", \"description\": \"\", \"url\": "
            "\"http://h/a.zip\"},\n"
            "  {\"state\": \"present\", \"caption\": \"b.zip\", \"description\": \"B\\tfile\", "
            "\"url\": \"http://h/b.zip\"},\n"
            "  {\"state\": \"unchecked\", \"caption\": \"c.gif\", \"description\": \"x\", "
            "\"url\": \"http://h/c.gif\"}\n"
            "], \"links\": []}\n");
}

// Written in small pieces, the output is the same bytes, and every piece ends with an entry.
TEST(WriteLists, PiecesJoinToTheWholeOutput) {
  // Seven odd names each add one file and one link, so there are 14 entries. The 3000-byte name is
  // larger than the 100-byte piece size below.
  TEntryList files;
  TEntryList links;
  const std::string odd[] = {"tab\there",        "line\nbreak\r", "back\\slash",         "caf\xe9",
                             "\xf0\x9f\x98\x80", "quote\"",       std::string(3000, 'x')};
  for (const std::string& name : odd) {
    files.FindOrAddEntry(name + ".zip", "http://h/" + name + ".zip", name, fsNew);
    links.FindOrAddEntry(name, "http://h/" + name + "/", "\x01" + name, 0);
  }
  const std::string tsv = ListsAsTsv(files, links);
  const std::string json = ListsAsJson(files, links);
  // Fourteen newlines mean one row per entry, so every tab, CR and LF inside a name was escaped.
  EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), 14);
  // The last writer argument is the piece size. Even at one byte, every TSV piece must end with
  // '\n', so an entry is never split across pieces, even one longer than the size.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{100}, std::size_t{4096}}) {
    for (const bool isJson : {false, true}) {
      std::vector<std::string> pieces;
      // Each piece is copied into a std::string at once, because the test relies on the
      // string_view only during the call.
      const TOutputSink sink = [&pieces](std::string_view p) { pieces.emplace_back(p); };
      if (isJson) {
        WriteListsAsJson(files, links, sink, piece);
      } else {
        WriteListsAsTsv(files, links, sink, piece);
      }
      std::string joined;
      for (const std::string& p : pieces) joined += p;
      EXPECT_EQ(joined, isJson ? json : tsv) << piece;
      // JSON pieces are only required to join into the same text; TSV pieces must also end on a
      // row.
      if (!isJson) {
        for (const std::string& p : pieces) EXPECT_EQ(p.back(), '\n') << piece;
      }
      // With 14 rows and every TSV piece ending in '\n', at least 14 pieces means exactly one row
      // per piece.
      if (piece == 1) {
        EXPECT_GE(pieces.size(), 14u);
      }
    }
  }
}

// The command comes first and the options come before the address. --types is split on commas and
// upper-cased, and a leading '-' marks a type as excluded, so -gif becomes {"GIF", false}.
TEST(ParseCliOptions, AcceptsTheDocumentedForms) {
  std::string error;
  auto o =
      ParseCliOptions({"get", "-d", "/tmp/x", "--all", "--types", "zip,JPG,-gif", "--on-timeout",
                       "abort", "--parallel", "8", "--wait", "2", "-q", "host/page.html"},
                      error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->Parallel, 8);
  EXPECT_EQ(o->WaitSeconds, 2);
  EXPECT_EQ(o->Command, TCliCommand::Get);
  EXPECT_EQ(o->SaveTo, "/tmp/x");
  EXPECT_TRUE(o->All);
  EXPECT_TRUE(o->Quiet);
  EXPECT_EQ(o->OnTimeout, TTimeoutAnswer::Abort);
  EXPECT_EQ(o->Address, "host/page.html");
  ASSERT_TRUE(o->Types);
  const std::vector<std::pair<std::string, bool>> types = {
      {"ZIP", true}, {"JPG", true}, {"GIF", false}};
  EXPECT_EQ(*o->Types, types);

  // With follow, the --get value is kept as the string given, here new, and both values are
  // dereferenced, so they must be set.
  o = ParseCliOptions({"follow", "--get", "new", "--select", "docs", "http://h/"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(*o->GetAfterFollow, "new");
  EXPECT_EQ(*o->Select, "docs");
  // --help parses on its own, without a command or an address.
  EXPECT_EQ(ParseCliOptions({"--help"}, error)->Command, TCliCommand::Help);
}

// Each refused form must return no options and also fill error. The forms include a missing or
// extra address, an unknown command or format, --all on list, --get on get, and an unaccepted
// --get value. Others are an empty --types list, a --parallel of 0, 65 or four, a --wait of -1 or
// 601, an unknown option, and a -d with no value.
TEST(ParseCliOptions, RefusesWrongUsageWithAReason) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"list"},
      {"fetch", "http://h/"},
      {"list", "a", "b"},
      {"list", "--format", "xml", "http://h/"},
      {"list", "--all", "http://h/"},
      {"get", "--get", "new", "http://h/"},
      {"follow", "--get", "some", "http://h/"},
      {"get", "--types", ",", "http://h/"},
      {"get", "--on-timeout", "later", "http://h/"},
      {"get", "--parallel", "0", "http://h/"},
      {"get", "--parallel", "65", "http://h/"},
      {"get", "--parallel", "four", "http://h/"},
      {"get", "--wait", "-1", "http://h/"},
      {"get", "--wait", "601", "http://h/"},
      {"get", "--bogus", "http://h/"},
      {"get", "http://h/", "-d"},
      {"bookmarks", "http://h/"},
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(ParseCliOptions(args, error)) << testing::PrintToString(args);
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace brivv

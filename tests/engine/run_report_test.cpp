// The run report's file format: what is written reads back the same, and a report that a run
// did not write is refused with the reason.
#include "engine/run_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brivv {
namespace {

using ::testing::HasSubstr;

// Builds a seven-entry report in which every local path sits directly in the save-to folder and
// every address is http, https or ftp, as the reader requires; the quotes in entry b and the tab,
// line feed and 0x01 byte in entry c make the round trip test escaping.
TRunReportFile SampleReport() {
  TRunReportFile r;
  r.Command = "get";
  r.Options = {"--types", "ZIP,-GIF", "--parallel", "3"};
  r.SaveTo = "/home/u/save";
  r.Cancelled = true;
  r.Pages = {{"http://h/files/", TOutcome::Done, "", 200}};
  r.Entries = {
      {"a.zip", "http://h/files/a.zip", "/home/u/save/a.zip", 1234, TOutcome::Done, "", 200},
      {"b \"q\".zip", "http://h/files/b.zip", "/home/u/save/b.zip", 0, TOutcome::Failed,
       "404 Not Found", 404},
      {"c.zip", "https://h/c.zip", "/home/u/save/c.zip", 99, TOutcome::Failed,
       "Recv failure:\tConnection reset by peer\n\x01", 200},
      {"d.zip", "ftp://h/d.zip", "/home/u/save/d.zip", 0, TOutcome::Skipped,
       "no answer from the server (skipped)", 0},
      {"e.zip", "http://h/e.zip", "/home/u/save/e.zip", 0, TOutcome::Cancelled, "cancelled", 0},
      {"f.zip", "http://h/f.zip", "/home/u/save/f.zip", 0, TOutcome::NotTried, "", 0},
      {"g.zip", "http://h/g.zip", "/home/u/save/g.zip", 0, TOutcome::Present, "", 0},
  };
  return r;
}

// Compares every field of each pair in order, so a dropped, reordered or altered entry makes it
// false.
bool SameEntries(const std::vector<TReportEntry>& a, const std::vector<TReportEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].Name != b[i].Name || a[i].Address != b[i].Address ||
        a[i].LocalPath != b[i].LocalPath || a[i].Bytes != b[i].Bytes ||
        a[i].Outcome != b[i].Outcome || a[i].Reason != b[i].Reason || a[i].Status != b[i].Status)
      return false;
  }
  return true;
}

TEST(RunReport, WhatIsWrittenReadsBackTheSameWithItsTotals) {
  const TRunReportFile written = SampleReport();
  const std::string json = RunReportJson(written);
  // The comma is part of the pattern because the "no version" case below deletes exactly this
  // text.
  EXPECT_THAT(json, HasSubstr("\"version\": 1,"));
  // The totals are counted from the entries: seven in all, two failed and one of each other
  // outcome. The byte total is 1234 rather than 1234 + 99 = 1333, because the 99 bytes of failed
  // entry c are not counted.
  EXPECT_THAT(json, HasSubstr("\"totals\": {\"entries\": 7, \"done\": 1, \"present\": 1, "
                              "\"failed\": 2, \"skipped\": 1, \"cancelled\": 1, \"not tried\": 1, "
                              "\"bytes\": 1234}"));
  TRunReportFile read;
  std::string error;
  ASSERT_TRUE(ParseRunReport(json, read, error)) << error;
  EXPECT_EQ(read.Command, written.Command);
  EXPECT_EQ(read.Options, written.Options);
  EXPECT_EQ(read.SaveTo, written.SaveTo);
  EXPECT_TRUE(read.Cancelled);
  ASSERT_EQ(read.Pages.size(), 1u);
  EXPECT_EQ(read.Pages[0].Address, "http://h/files/");
  EXPECT_EQ(read.Pages[0].Status, 200);
  EXPECT_TRUE(SameEntries(read.Entries, written.Entries));
  // Writing what was read must give the identical text, so any field the reader drops or changes
  // shows up here.
  EXPECT_EQ(RunReportJson(read), json);
}

TEST(RunReport, ACopyIsOneEscapedLinePerEntry) {
  std::vector<TReportEntry> entries = {SampleReport().Entries[0], SampleReport().Entries[2]};
  // Each line holds outcome, status, address, local path and reason, separated by tabs, without
  // the name. The reason's control bytes come out as \t, \n and \x01 escapes so that an entry
  // stays on one line, and an empty reason still leaves its tab.
  EXPECT_EQ(RunReportText(entries),
            "done\t200\thttp://h/files/a.zip\t/home/u/save/a.zip\t\n"
            "failed\t200\thttps://h/c.zip\t/home/u/save/c.zip\t"
            "Recv failure:\\tConnection reset by peer\\n\\x01\n");
}

// Each row: a report a run did not write, and the words of its refusal.
TEST(RunReport, AReportARunDidNotWriteIsRefused) {
  const std::string good = RunReportJson(SampleReport());
  // Replaces the first occurrence of from. If it is missing, the case would only check the valid
  // report, so the miss is reported and the text is returned unchanged.
  const auto with = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  // Entries count from 1, so entry 2 is b. The options edit moves the real list to a key "x",
  // which keeps the text valid JSON so the refusal comes from the report rules. The path cases
  // show that a local path must lie directly in the folder: not above it, not below it, not
  // elsewhere, and not in a folder whose name only starts the same way.
  const Case cases[] = {
      {"junk", "PK\x03\x04 not json", "not a JSON document"},
      {"an array", "[1, 2]", "not an object"},
      {"a later version", with("\"version\": 1", "\"version\": 2"),
       "version 2; this program reads 1"},
      {"no version", with("\"version\": 1,", ""), "\"version\" is missing"},
      {"another command", with("\"command\": \"get\"", "\"command\": \"list\""),
       "neither get nor follow"},
      {"options not a list", with("\"options\": [", "\"options\": 7, \"x\": ["),
       "\"options\" is not a list"},
      {"a relative save-to folder", with("\"save_to\": \"/home/u/save\"", "\"save_to\": \"save\""),
       "not an absolute path"},
      {"a path out of the folder", with("\"/home/u/save/b.zip\"", "\"/home/u/save/../.bashrc\""),
       "entry 2: the local path \"/home/u/save/../.bashrc\" is not a file in the save-to folder"},
      {"a path in a subfolder", with("\"/home/u/save/b.zip\"", "\"/home/u/save/sub/b.zip\""),
       "not a file in the save-to folder"},
      {"a path elsewhere", with("\"/home/u/save/b.zip\"", "\"/etc/cron.d/b\""),
       "not a file in the save-to folder"},
      {"a folder's prefix", with("\"/home/u/save/b.zip\"", "\"/home/u/saved/b.zip\""),
       "not a file in the save-to folder"},
      {"a local file to fetch", with("\"http://h/files/b.zip\"", "\"file:///etc/passwd\""),
       "entry 2: \"file:///etc/passwd\" is not an http, https or ftp address"},
      {"an unknown outcome", with("\"outcome\": \"failed\"", "\"outcome\": \"lost\""),
       "\"lost\" is not one of the outcomes"},
      {"bytes below zero", with("\"bytes\": 1234", "\"bytes\": -1"), "\"bytes\" is not a whole"},
      {"a status past 999", with("\"status\": 404", "\"status\": 4040"),
       "\"status\" is not a whole"},
      {"an entry not an object", with("\"entries\": [", "\"entries\": [7, "),
       "entry 1: not an object"},
  };
  for (const Case& c : cases) {
    TRunReportFile read;
    std::string error;
    EXPECT_FALSE(ParseRunReport(c.text, read, error)) << c.name;
    // Only the key words of each reason are pinned, and the case name is streamed so that a
    // failure names its row.
    EXPECT_THAT(error, HasSubstr(c.reason)) << c.name;
  }
}

}  // namespace
}  // namespace brivv

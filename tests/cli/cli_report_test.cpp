// brivv-cli's run report (--report FILE) and its retry, run as a user would run them against the
// scripted server: what the report says of each file, what a retry fetches, and what a report
// brivv-cli did not write gets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/run_report.h"
#include "fixtures/http_server.h"
#include "fixtures/process.h"
#include "fixtures/temp_dir.h"

namespace brivv::test {
namespace {

using ::testing::HasSubstr;

// Each test gets a fresh temporary home and its own local HTTP server. It runs the CLI as a
// separate process, so it sees exit statuses, output and the files on disk as a user would.
class CliReportTest : public ::testing::Test {
 protected:
  // The save folder must exist before a run; the last test calls is_empty on it.
  CliReportTest() { std::filesystem::create_directories(home.path() + "/save"); }
  ~CliReportTest() override {
    server.Release();  // held answers end before the server does
  }

  // HOME and all the XDG folders point inside the temporary home, so config, data and the default
  // download folder belong to this test. LC_ALL is fixed to C, and the password and proxy
  // variables are set to empty strings.
  std::map<std::string, std::string> Env() const {
    return {{"HOME", home.path()},
            {"XDG_CONFIG_HOME", home.path() + "/config"},
            {"XDG_DATA_HOME", home.path() + "/data"},
            {"XDG_DOWNLOAD_DIR", home.path() + "/save"},
            {"BRIVV_PASSWORD", ""},
            {"http_proxy", ""},
            {"LC_ALL", "C"}};
  }
  // args is taken by value so that the CLI's path can be put in front without changing the
  // caller's list.
  ProcessResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), CliPath());
    return RunProcess(args, Env());
  }
  std::string Save(const std::string& name) const { return home.path() + "/save/" + name; }
  std::string ReportPath() const { return home.path() + "/report.json"; }

  // A parse failure is recorded with EXPECT, so the test goes on with whatever the parser left in
  // report.
  TRunReportFile ReadReport() {
    TRunReportFile report;
    std::string error;
    EXPECT_TRUE(ParseRunReport(ReadBytes(ReportPath()), report, error)) << error;
    return report;
  }
  // The paths the server was asked for since `from` requests.
  std::multiset<std::string> AskedSince(std::size_t from) const {
    std::multiset<std::string> paths;
    const std::vector<HttpRequest> requests = server.Requests();
    // Counting starts at index from, so a test notes Requests().size() before a run and sees only
    // what that run asked for. The multiset keeps duplicates, so a path asked for twice shows up
    // twice.
    for (std::size_t i = from; i < requests.size(); ++i) paths.insert(requests[i].Path());
    return paths;
  }
  // A linear search by name. A missing name fails the test without stopping it and yields nullptr.
  static const TReportEntry* Entry(const TRunReportFile& report, const std::string& name) {
    for (const TReportEntry& e : report.Entries) {
      if (e.Name == name) return &e;
    }
    ADD_FAILURE() << "no entry " << name;
    return nullptr;
  }

  // server is declared after home, so it is destroyed first, while the temporary folder still
  // exists.
  TempDir home;
  HttpServer server;
};

// 5000 bytes, so c.zip's reset after 100 bytes comes mid-transfer, and the two files that arrive
// total 10000 bytes.
const std::string kBody = std::string(5000, 'f');

// a.zip and e.zip arrive; b.zip is missing (404), c.zip's connection is reset half way and
// d.zip's server never answers (skipped after the time-out). Five at once, so that each ends
// its own way. Then the server is mended and retry fetches exactly those three.
TEST_F(CliReportTest, AReportNamesEachFailureAndRetryFetchesExactlyThose) {
  // The listing links five .zip files, all of which pass the --types ZIP filter.
  server.On("/files/", [](const HttpRequest&) {
    std::string page;
    for (const char* n : {"a", "b", "c", "d", "e"}) {
      page += std::string("<a href=\"") + n + ".zip\">" + n + "</a> ";
    }
    return HttpResponse::Text(page);
  });
  for (const char* n : {"/files/a.zip", "/files/e.zip"}) {
    server.On(n, [](const HttpRequest&) { return HttpResponse::Text(kBody); });
  }
  server.On("/files/b.zip",
            [](const HttpRequest&) { return HttpResponse::Text("gone", 404, "Not Found"); });
  // The connection is dropped after 100 of 5000 body bytes, after a 200 status was already sent.
  // That is why c.zip fails with status 200.
  server.On("/files/c.zip", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text(kBody);
    r.resetAfterBodyBytes = 100;
    return r;
  });
  // The server never sends headers. The one-second --timeout passes with no status, and
  // --on-timeout skip makes the file Skipped with status 0.
  server.On("/files/d.zip", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text(kBody);
    r.holdBeforeHeaders = true;
    return r;
  });
  // With --parallel 5 all five downloads start together, so d.zip's hold does not delay the
  // others. Exit status 4 is what this run gives when files fail.
  ProcessResult r =
      Run({"get", "--parallel", "5", "--types", "ZIP", "--timeout", "1", "--on-timeout", "skip",
           "-d", home.path() + "/save", "--report", ReportPath(), server.Url("/files/")});
  EXPECT_EQ(r.exitCode, 4) << r.err;
  TRunReportFile report = ReadReport();
  EXPECT_EQ(report.Version, 1);
  EXPECT_EQ(report.Command, "get");
  // Options keeps only the run's own options. The command, -d, --report and the address are not in
  // it; SaveTo and Pages carry the folder and the address.
  EXPECT_EQ(report.Options, (std::vector<std::string>{"--parallel", "5", "--types", "ZIP",
                                                      "--timeout", "1", "--on-timeout", "skip"}));
  EXPECT_EQ(report.SaveTo, home.path() + "/save");
  EXPECT_FALSE(report.Cancelled);
  ASSERT_EQ(report.Pages.size(), 1u);
  EXPECT_EQ(report.Pages[0].Address, server.Url("/files/"));
  EXPECT_EQ(report.Pages[0].Outcome, TOutcome::Done);
  EXPECT_EQ(report.Pages[0].Status, 200);
  ASSERT_EQ(report.Entries.size(), 5u);
  struct Expected {
    const char* name;
    TOutcome outcome;
    int status;
    const char* reason;
  };
  const Expected expected[] = {
      {"a.zip", TOutcome::Done, 200, ""},
      {"b.zip", TOutcome::Failed, 404, "404 Not Found"},
      {"c.zip", TOutcome::Failed, 200, ""},  // libcurl's words for the reset
      {"d.zip", TOutcome::Skipped, 0, "no answer from the server (skipped)"},
      {"e.zip", TOutcome::Done, 200, ""},
  };
  // A failed or skipped file leaves nothing at its local path, yet LocalPath still names where it
  // would go.
  for (const Expected& x : expected) {
    SCOPED_TRACE(x.name);
    const TReportEntry* e = Entry(report, x.name);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Address, server.Url(std::string("/files/") + x.name));
    EXPECT_EQ(e->LocalPath, Save(x.name));
    EXPECT_EQ(e->Outcome, x.outcome);
    EXPECT_EQ(e->Status, x.status);
    if (x.outcome == TOutcome::Done) {
      EXPECT_EQ(e->Bytes, static_cast<std::int64_t>(kBody.size()));
      EXPECT_EQ(e->Reason, "");
    } else {
      EXPECT_THAT(e->Reason, HasSubstr(x.reason));
      EXPECT_NE(e->Reason, "");
      EXPECT_FALSE(Exists(Save(x.name)));
    }
  }
  // totals is checked in the written text. bytes counts only the two files done, 2 × 5000, not
  // c.zip's partial 100.
  EXPECT_THAT(ReadBytes(ReportPath()),
              HasSubstr("\"totals\": {\"entries\": 5, \"done\": 2, \"present\": 0, \"failed\": 2, "
                        "\"skipped\": 1, \"cancelled\": 0, \"not tried\": 0, \"bytes\": 10000}"));

  // The server mended: the held answer goes, and every file is served.
  server.Release();
  while (server.Stalled() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The loop waits until no answer is held any more, and then Rearm is called. After that, new
  // handlers for b, c and d replace the failing ones.
  server.Rearm();
  for (const char* n : {"/files/b.zip", "/files/c.zip", "/files/d.zip"}) {
    server.On(n,
              [n](const HttpRequest&) { return HttpResponse::Text(std::string("mended ") + n); });
  }
  const std::size_t before = server.Requests().size();
  r = Run({"retry", ReportPath()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(AskedSince(before),
            (std::multiset<std::string>{"/files/b.zip", "/files/c.zip", "/files/d.zip"}))
      << "the page and the files done are not asked for again; five at once: one GET each";
  std::vector<std::string> printed;
  // Splits stdout into lines; each file the retry saved prints its local path. The lines are
  // sorted because the downloads finish in no fixed order.
  for (std::size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1) {
    printed.push_back(r.out.substr(at, end - at));
  }
  std::sort(printed.begin(), printed.end());
  EXPECT_EQ(printed, (std::vector<std::string>{Save("b.zip"), Save("c.zip"), Save("d.zip")}));
  // The retry rewrites the same report in place, so all five entries now read Done, the two done
  // earlier included.
  report = ReadReport();
  ASSERT_EQ(report.Entries.size(), 5u);
  for (const TReportEntry& e : report.Entries) {
    SCOPED_TRACE(e.Name);
    EXPECT_EQ(e.Outcome, TOutcome::Done);
    EXPECT_EQ(e.Status, 200);
    EXPECT_EQ(e.Reason, "");
    EXPECT_EQ(e.LocalPath, Save(e.Name));
  }
  EXPECT_EQ(ReadBytes(Save("c.zip")), "mended /files/c.zip");
  EXPECT_EQ(ReadBytes(Save("a.zip")), kBody) << "a file done is not fetched again";
  EXPECT_EQ(report.Options.size(), 8u) << "the run's options stay for the next retry";

  // A second retry finds no entry left to fetch. It exits 0 with a message and sends no request at
  // all.
  const std::size_t after = server.Requests().size();
  r = Run({"retry", ReportPath()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_THAT(r.err, HasSubstr("nothing to retry"));
  EXPECT_EQ(server.Requests().size(), after);
}

// Get New: a file already there is "present" and stays untouched by a retry.
TEST_F(CliReportTest, FilesFoundPresentAreNamedAndNotRetried) {
  // have.zip is written locally before the run, and new.zip answers 404. The exit status is 4, as
  // with any failed file.
  server.On("/files/", [](const HttpRequest&) {
    return HttpResponse::Text("<a href=\"have.zip\">h</a> <a href=\"new.zip\">n</a>");
  });
  server.On("/files/new.zip",
            [](const HttpRequest&) { return HttpResponse::Text("x", 404, "Not Found"); });
  WriteBytes(Save("have.zip"), "mine");
  ProcessResult r = Run({"get", "--types", "ZIP", "--report", ReportPath(), server.Url("/files/")});
  EXPECT_EQ(r.exitCode, 4) << r.err;
  TRunReportFile report = ReadReport();
  ASSERT_EQ(report.Entries.size(), 2u);
  EXPECT_EQ(Entry(report, "have.zip")->Outcome, TOutcome::Present);
  EXPECT_EQ(Entry(report, "new.zip")->Outcome, TOutcome::Failed);

  // This handler replaces the 404 for the retry.
  server.On("/files/new.zip", [](const HttpRequest&) { return HttpResponse::Text("new"); });
  const std::size_t before = server.Requests().size();
  r = Run({"retry", ReportPath()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, Save("new.zip") + "\n");
  // Every request the retry makes is for new.zip, and have.zip keeps its local bytes.
  for (const std::string& path : AskedSince(before)) EXPECT_EQ(path, "/files/new.zip");
  EXPECT_EQ(ReadBytes(Save("have.zip")), "mine");
  report = ReadReport();
  EXPECT_EQ(Entry(report, "have.zip")->Outcome, TOutcome::Present);
  EXPECT_EQ(Entry(report, "new.zip")->Outcome, TOutcome::Done);
}

// Ctrl+C in the middle of a queue: the report is written, with the file done, the one cut off
// and the one never started.
TEST_F(CliReportTest, AnInterruptedRunStillWritesItsReport) {
  server.On("/files/", [](const HttpRequest&) {
    return HttpResponse::Text("<a href=a.zip>a</a> <a href=big.zip>b</a> <a href=c.zip>c</a>");
  });
  server.On("/files/a.zip", [](const HttpRequest&) { return HttpResponse::Text("a"); });
  server.On("/files/c.zip", [](const HttpRequest&) { return HttpResponse::Text("c"); });
  // Only a GET for big.zip pauses after 5000 of 200000 bytes, so the signal reaches the run
  // mid-file. Any other method gets the whole answer.
  server.On("/files/big.zip", [](const HttpRequest& req) {
    HttpResponse r = HttpResponse::Text(std::string(200000, 'z'));
    r.holdMidBody = req.method == "GET";
    r.pauseAfterBodyBytes = 5000;
    return r;
  });
  // Both signals run in turn, so each round first removes the report and the saved files. It then
  // releases and rearms the server, making the next round start clean.
  for (const int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig == SIGINT ? "SIGINT" : "SIGTERM");
    std::filesystem::remove(ReportPath());
    for (const char* n : {"a.zip", "big.zip", "c.zip"}) std::filesystem::remove(Save(n));
    Process p({CliPath(), "get", "--types", "ZIP", "--report", ReportPath(), server.Url("/files/")},
              Env());
    // The signal is sent only once big.zip's answer is held, so the run is cut off during that
    // file.
    ASSERT_TRUE(server.WaitStalled(1));
    p.Signal(sig);
    const ProcessResult r = p.Wait();
    server.Release();
    while (server.Stalled() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    server.Rearm();
    // Exit status 5 marks the cancelled run. The report is still written, with a.zip done, big.zip
    // cancelled and c.zip never started.
    EXPECT_EQ(r.exitCode, 5) << r.err;
    const TRunReportFile report = ReadReport();
    EXPECT_TRUE(report.Cancelled);
    ASSERT_EQ(report.Entries.size(), 3u);
    EXPECT_EQ(Entry(report, "a.zip")->Outcome, TOutcome::Done);
    EXPECT_EQ(Entry(report, "big.zip")->Outcome, TOutcome::Cancelled);
    EXPECT_EQ(Entry(report, "c.zip")->Outcome, TOutcome::NotTried);
  }
}

// Reports brivv-cli did not write: each is refused with its reason and exit status 11; nothing
// is fetched and nothing is written. A crafted address fetches into the save-to folder only.
TEST_F(CliReportTest, AReportBrivvDidNotWriteIsRefusedAndNothingLeavesTheSaveToFolder) {
  // Every path answers "served", so anything the CLI fetched would appear in the save folder.
  server.SetDefault([](const HttpRequest&) { return HttpResponse::Text("served"); });
  const std::string save = home.path() + "/save";
  // Builds the report with RunReportJson, so each case differs from a written report only in the
  // field under test. Version is not set here, yet the text holds "version": 1.
  const auto reportWith = [&](const std::string& address, const std::string& localPath,
                              std::vector<std::string> options) {
    TRunReportFile r;
    r.Command = "get";
    r.Options = std::move(options);
    r.SaveTo = save;
    r.Entries = {{"x.zip", address, localPath, 0, TOutcome::Failed, "404 Not Found", 404}};
    return RunReportJson(r);
  };
  const std::string ok = server.Url("/files/x.zip");
  struct Case {
    const char* name;
    std::string text;  // empty: no file at all
    const char* reason;
  };
  const Case cases[] = {
      {"no such file", "", "no such file"},
      {"junk",
       "\x7f"
       "ELF\x02\x01\x01",
       "not a JSON document"},
      {"a later version", reportWith(ok, save + "/x.zip", {}), "version 2"},
      {"a local path out of the folder", reportWith(ok, save + "/../../evil.zip", {}),
       "is not a file in the save-to folder"},
      {"a local file to read", reportWith("file:///etc/passwd", save + "/x.zip", {}),
       "is not an http, https or ftp address"},
      {"another settings folder", reportWith(ok, save + "/x.zip", {"--config-dir", "/tmp"}),
       "more than the options of a run"},
      {"a report file of its own", reportWith(ok, save + "/x.zip", {"--report", "/tmp/r"}),
       "more than the options of a run"},
      {"an option the program lacks", reportWith(ok, save + "/x.zip", {"--exec", "sh"}),
       "unknown option --exec"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(ReportPath());
    std::string text = c.text;
    // RunReportJson writes version 1, so the text is edited. The 12 characters of "version": 1 are
    // replaced in place.
    if (std::string(c.name) == "a later version") {
      text.replace(text.find("\"version\": 1"), 12, "\"version\": 2");
    }
    if (!text.empty()) WriteBytes(ReportPath(), text);
    const std::size_t before = server.Requests().size();
    const ProcessResult r = Run({"retry", ReportPath()});
    // Each refused report gives exit status 11 and an error naming the report's path. It also
    // leaves no request, an unchanged report and an empty save folder.
    EXPECT_EQ(r.exitCode, 11) << r.err;
    EXPECT_THAT(r.err, HasSubstr(c.reason));
    EXPECT_THAT(r.err, HasSubstr(ReportPath()));
    EXPECT_EQ(server.Requests().size(), before);
    if (!text.empty()) {
      EXPECT_EQ(ReadBytes(ReportPath()), text) << "left as it was";
    }
    EXPECT_TRUE(std::filesystem::is_empty(save));
  }

  // An address whose last part spells a way out is fetched under a name inside the folder.
  const std::set<std::string> outside = {home.path() + "/evil.zip", "/tmp/evil.zip"};
  // Whether each outside path already existed is noted first. That way a new file there is caught
  // without failing on one that was already present.
  std::map<std::string, bool> existed;
  for (const std::string& p : outside) existed[p] = Exists(p);
  // The address's last part holds escaped slashes, while its LocalPath lies inside the folder. The
  // retry must succeed and write only inside save.
  WriteBytes(ReportPath(), reportWith(server.Url("/x/..%2F..%2Fevil.zip"), save + "/evil.zip", {}));
  const ProcessResult r = Run({"retry", ReportPath()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const std::string& p : outside) EXPECT_EQ(Exists(p), existed[p]) << p;
  std::size_t inside = 0;
  // Exactly one file, whatever its name, must be in the folder, holding the served body.
  for (const auto& entry : std::filesystem::directory_iterator(save)) {
    EXPECT_EQ(ReadBytes(entry.path().string()), "served");
    ++inside;
  }
  EXPECT_EQ(inside, 1u);
}

TEST_F(CliReportTest, UsageAndAReportThatCannotBeWritten) {
  server.On("/p.html",
            [](const HttpRequest&) { return HttpResponse::Text("<a href=x.zip>x</a>"); });
  server.On("/x.zip", [](const HttpRequest&) { return HttpResponse::Text("x"); });
  // --report is refused for list with usage status 2.
  ProcessResult r = Run({"list", "--report", ReportPath(), server.Url("/p.html")});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_THAT(r.err, HasSubstr("--report belongs to get and follow"));
  // retry takes no options of its own, and a retry with no report path is also usage status 2,
  // writing no report.
  r = Run({"retry", "--parallel", "2", ReportPath()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_THAT(r.err, HasSubstr("retry takes the options of its report"));
  r = Run({"retry"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_FALSE(Exists(ReportPath()));

  // The report's place is taken by a file: the run is done, the report could not be written.
  WriteBytes(home.path() + "/blocked", "");
  // A regular file, blocked, stands where the report's folder must be. So the downloads finish and
  // x.zip is saved, but the report fails with status 11.
  r = Run({"get", "--types", "ZIP", "--report", home.path() + "/blocked/report.json",
           server.Url("/p.html")});
  EXPECT_EQ(r.exitCode, 11) << r.err;
  EXPECT_THAT(r.err, HasSubstr("the report could not be written"));
  EXPECT_EQ(ReadBytes(Save("x.zip")), "x");
}

}  // namespace
}  // namespace brivv::test

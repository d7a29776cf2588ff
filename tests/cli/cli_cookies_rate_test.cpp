// brivv-cli's cookies (--cookies, --save-cookies) and its run-wide rate limit (--limit-rate),
// against the scripted server. "a.localhost" and "localhost" are other sites on the same server:
// libcurl resolves both to this machine, and of the three only a.localhost does not count as
// secure over plain http.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "fixtures/http_server.h"
#include "fixtures/process.h"
#include "fixtures/temp_dir.h"

namespace brivv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Pairs = std::vector<std::string>;

class CliCookiesTest : public ::testing::Test {
 protected:
  CliCookiesTest() { std::filesystem::create_directories(save); }

  std::map<std::string, std::string> Env() const {
    return {{"HOME", home.path()},
            {"XDG_CONFIG_HOME", home.path() + "/config"},
            {"XDG_DATA_HOME", home.path() + "/data"},
            {"BRIVV_PASSWORD", ""},
            {"http_proxy", ""},
            {"LC_ALL", "C"}};
  }
  std::vector<std::string> Args(std::vector<std::string> args) const {
    args.insert(args.begin(), CliPath());
    return args;
  }
  ProcessResult Run(const std::vector<std::string>& args) { return RunProcess(Args(args), Env()); }
  std::string Port() const { return std::to_string(server.Port()); }

  // The cookies each request to a host carried, by path ("HEAD /f.zip"), in any order.
  std::map<std::string, Pairs> CookiesSentTo(const std::string& host) const {
    std::map<std::string, Pairs> sent;
    for (const HttpRequest& r : server.Requests()) {
      if (r.Header("Host").value_or("") != host + ":" + Port()) continue;
      Pairs pairs;
      const std::string text = r.Header("Cookie").value_or("");
      std::string_view header = text;
      while (!header.empty()) {
        const std::size_t end = header.find("; ");
        pairs.emplace_back(header.substr(0, end));
        header.remove_prefix(end == std::string_view::npos ? header.size() : end + 2);
      }
      std::sort(pairs.begin(), pairs.end());
      const std::string key = r.method + " " + r.Path();
      EXPECT_TRUE(sent.count(key) == 0 || sent[key] == pairs) << key;
      sent[key] = pairs;
    }
    return sent;
  }

  TempDir home;
  std::string save = home.path() + "/save";
  std::string cookies = home.path() + "/cookies.txt";
  std::string jar = home.path() + "/jar.txt";
  HttpServer server;
};

// A page on 127.0.0.1 sets a session cookie and tries to set cookies for other sites; its files
// are on 127.0.0.1, a.localhost and localhost, and the one on a.localhost tries to set a cookie
// for every site under the public suffix "localhost".
class CliCookiesSiteTest : public CliCookiesTest {
 protected:
  CliCookiesSiteTest() {
    server.SetDefault([this](const HttpRequest& r) {
      if (r.Path() == "/other.zip") {
        HttpResponse file = HttpResponse::Text("file " + r.Path());
        file.headers = {{"Set-Cookie", "everywhere=1; Domain=localhost; Path=/"}};
        return file;
      }
      if (r.Path() != "/page.html") return HttpResponse::Text("file " + r.Path());
      HttpResponse page = HttpResponse::Text(
          "<a href=\"own.zip\">own</a>"
          "<a href=\"http://a.localhost:" +
          Port() +
          "/other.zip\">other</a>"
          "<a href=\"http://localhost:" +
          Port() + "/third.zip\">third</a>");
      page.headers = {{"Set-Cookie", "session=s1; Path=/"},
                      {"Set-Cookie", "foreign=1; Domain=a.localhost; Path=/"},
                      {"Set-Cookie", "suffix=1; Domain=localhost; Path=/"},
                      {"Set-Cookie", "address=1; Domain=127.0.0.2; Path=/"}};
      return page;
    });
    WriteBytes(cookies,
               "# Netscape HTTP Cookie File\n"
               "127.0.0.1\tFALSE\t/\tFALSE\t0\tsid\tabc\n"
               "a.localhost\tFALSE\t/\tTRUE\t0\tsecure\tsecret\n"
               "127.0.0.1 FALSE / FALSE 0 spaces instead-of-tabs\n"
               "a.localhost\tFALSE\t/\tFALSE\t0\tplain\t1\n");
  }
  std::string Page() const { return server.Url("/page.html"); }
};

TEST_F(CliCookiesSiteTest, EachCookieGoesToItsOwnSiteAndTheJarIsWrittenPrivately) {
  const ProcessResult r = Run(
      {"get", "--types", "ZIP", "-d", save, "--cookies", cookies, "--save-cookies", jar, Page()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_THAT(r.err, HasSubstr("line 4: 1 fields separated by tabs, 7 expected"));
  EXPECT_THAT(r.err, Not(HasSubstr("instead-of-tabs")));

  const Pairs fromFile = {"sid=abc"};
  const Pairs withSession = {"session=s1", "sid=abc"};
  EXPECT_EQ(CookiesSentTo("127.0.0.1"), (std::map<std::string, Pairs>{
                                            {"HEAD /page.html", fromFile},
                                            {"GET /page.html", withSession},
                                            {"HEAD /own.zip", withSession},
                                            {"GET /own.zip", withSession},
                                        }));
  // Not the Secure one over plain http, nothing the page on 127.0.0.1 set for it.
  EXPECT_EQ(CookiesSentTo("a.localhost"),
            (std::map<std::string, Pairs>{{"HEAD /other.zip", {"plain=1"}},
                                          {"GET /other.zip", {"plain=1"}}}));
  EXPECT_EQ(CookiesSentTo("localhost"),
            (std::map<std::string, Pairs>{{"HEAD /third.zip", {}}, {"GET /third.zip", {}}}));

  struct stat st {};
  ASSERT_EQ(::stat(jar.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string written = ReadBytes(jar);
  for (const char* line :
       {"127.0.0.1\tFALSE\t/\tFALSE\t0\tsid\tabc\n", "127.0.0.1\tFALSE\t/\tFALSE\t0\tsession\ts1\n",
        "a.localhost\tFALSE\t/\tTRUE\t0\tsecure\tsecret\n",
        "a.localhost\tFALSE\t/\tFALSE\t0\tplain\t1\n"}) {
    EXPECT_THAT(written, HasSubstr(line));
  }
  EXPECT_THAT(written, Not(HasSubstr("foreign")));
  EXPECT_THAT(written, Not(HasSubstr("suffix")));
  EXPECT_THAT(written, Not(HasSubstr("address")));
  EXPECT_THAT(written, Not(HasSubstr("everywhere")));
}

// Without the options nothing changes: no cookie goes, none is kept, no jar is written; with
// --cookies alone the file is only read.
TEST_F(CliCookiesSiteTest, NoCookiesUnlessAskedAndNoJarUnlessAsked) {
  const std::string before = ReadBytes(cookies);
  for (const bool withFile : {false, true}) {
    SCOPED_TRACE(withFile ? "--cookies" : "no option");
    std::vector<std::string> args = {"get", "--all", "--types", "ZIP", "-d", save, Page()};
    if (withFile) args.insert(args.begin() + 1, {"--cookies", cookies});
    const ProcessResult r = Run(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    if (!withFile) {
      for (const HttpRequest& request : server.Requests()) {
        EXPECT_FALSE(request.Header("Cookie")) << request.Path();
      }
    }
  }
  EXPECT_EQ(ReadBytes(cookies), before);
  EXPECT_FALSE(Exists(jar));
  // The downloads and the cookies file, nothing more.
  std::size_t files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(home.path())) {
    files += e.is_regular_file() ? 1 : 0;
  }
  EXPECT_EQ(files, 7u);  // cookies.txt and 2 x 3 downloads
}

// A cookies file or a jar place that cannot serve stops the run before any request.
TEST_F(CliCookiesTest, UnusableCookieFilesStopTheRunBeforeAnyRequest) {
  server.SetDefault(
      [](const HttpRequest&) { return HttpResponse::Text("<a href=\"a.zip\">a</a>"); });
  const std::string fifo = home.path() + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::vector<std::string> options;
    const char* error;
  } rows[] = {
      {{"--cookies", home.path() + "/missing.txt"}, "does not exist"},
      {{"--cookies", fifo}, "is not a regular file"},
      {{"--cookies", home.path()}, "is not a regular file"},
      {{"--save-cookies", home.path() + "/no/such/folder/jar.txt"}, "its folder does not exist"},
      {{"--save-cookies", home.path()}, "it is a folder"},
      {{"--limit-rate", "fast"}, "--limit-rate takes bytes per second"},
  };
  for (const auto& row : rows) {
    std::vector<std::string> args = {"get", "-d", save, server.Url("/")};
    args.insert(args.begin() + 1, row.options.begin(), row.options.end());
    const ProcessResult r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << row.options[0];
    EXPECT_THAT(r.err, HasSubstr(row.error));
  }
  EXPECT_TRUE(server.Requests().empty());
}

// The limit holds for the whole run: 1 MiB at 200k takes over 5 s, and two files of 256 KiB at
// once take together what one of 512 KiB would (a limit per transfer would let them finish in
// half the time). Both runs go side by side, each against its own server.
TEST_F(CliCookiesTest, TheRateLimitHoldsForTheWholeRun) {
  const std::string big = FileBytes(1 << 20, 1);
  const std::string small1 = FileBytes(256 << 10, 2);
  const std::string small2 = FileBytes(256 << 10, 3);
  server.SetDefault([&](const HttpRequest& r) {
    if (r.Path() == "/big.zip") return HttpResponse::Text(big);
    return HttpResponse::Text("<a href=\"big.zip\">big</a>");
  });
  HttpServer two;
  two.SetDefault([&](const HttpRequest& r) {
    if (r.Path() == "/s1.zip") return HttpResponse::Text(small1);
    if (r.Path() == "/s2.zip") return HttpResponse::Text(small2);
    return HttpResponse::Text("<a href=\"s1.zip\">1</a><a href=\"s2.zip\">2</a>");
  });
  const std::string save2 = home.path() + "/save2";
  std::filesystem::create_directories(save2);
  const auto start = std::chrono::steady_clock::now();
  Process one(Args({"get", "--types", "ZIP", "--limit-rate", "200k", "-d", save, server.Url("/")}),
              Env());
  Process both(Args({"get", "--types", "ZIP", "--parallel", "2", "--limit-rate", "200k", "-d",
                     save2, two.Url("/")}),
               Env());
  const ProcessResult bothResult = both.Wait();
  const double bothSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const ProcessResult oneResult = one.Wait();
  const double oneSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(oneResult.exitCode, 0) << oneResult.err;
  ASSERT_EQ(bothResult.exitCode, 0) << bothResult.err;
  EXPECT_TRUE(ReadBytes(save + "/big.zip") == big);
  EXPECT_TRUE(ReadBytes(save2 + "/s1.zip") == small1);
  EXPECT_TRUE(ReadBytes(save2 + "/s2.zip") == small2);
  EXPECT_GE(oneSeconds, 4.5);   // 1 MiB at 200 KiB/s: 5.1 s
  EXPECT_GE(bothSeconds, 2.2);  // 512 KiB at 200 KiB/s: 2.6 s; one limit each: 1.3 s
}

}  // namespace
}  // namespace brivv::test

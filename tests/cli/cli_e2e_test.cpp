// brivv-cli run as a process against the scripted server, as a user would run it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "fixtures/http_server.h"
#include "fixtures/process.h"
#include "fixtures/temp_dir.h"
#include "saveto/partial_file.h"

namespace brivv::test {
namespace {

using ::testing::HasSubstr;

// Fixture for running brivv-cli as a child process: each test gets its own temporary home and its
// own scripted HTTP server. Runs within one test share state only through that home, such as the
// ini file, the bookmark file and the save directory, so a later run sees what an earlier one
// stored or downloaded.
class CliTest : public ::testing::Test {
 protected:
  // The save directory must exist before any run, because XDG_DOWNLOAD_DIR points there and a
  // missing download directory is a usage error (exit 2, as ExitStatusesForUsagePagesAndCancel
  // shows with -d).
  CliTest() { std::filesystem::create_directories(home.path() + "/save"); }

  // The environment of every run: home, config, data and download directories all lie inside the
  // temporary home, no proxy is used, and the C locale keeps the program's wording fixed for the
  // string comparisons. Tests that need a password replace BRIVV_PASSWORD through Run's extraEnv.
  std::map<std::string, std::string> Env() const {
    return {{"HOME", home.path()},
            {"XDG_CONFIG_HOME", home.path() + "/config"},
            {"XDG_DATA_HOME", home.path() + "/data"},
            {"XDG_DOWNLOAD_DIR", home.path() + "/save"},
            {"BRIVV_PASSWORD", ""},
            {"http_proxy", ""},
            {"LC_ALL", "C"}};
  }
  // Starts the CLI with args as its arguments, waits for it and returns its exit code, standard
  // output and standard error.
  ProcessResult Run(std::vector<std::string> args,
                    std::map<std::string, std::string> extraEnv = {}) {
    // The program path goes first, as argv[0]; callers pass only the subcommand and its options.
    args.insert(args.begin(), CliPath());
    std::map<std::string, std::string> env = Env();
    // An extraEnv entry replaces the Env() value of the same name, for example BRIVV_PASSWORD.
    for (auto& [k, v] : extraEnv) env[k] = v;
    return RunProcess(args, env);
  }
  // Path of a file in the default save directory, which is where downloads land when no -d is
  // given.
  std::string Save(const std::string& name) const { return home.path() + "/save/" + name; }

  TempDir home;
  HttpServer server;
};

// A page with the awkward cases of the listing: a tab inside anchor text, a CR LF break inside
// anchor text, an IMG inside an anchor with a literal backslash in ALT, a mailto link, a query
// address, a plain page, a directory and a frame.
const char kCraftedPage[] =
    "<TITLE>Crafted</TITLE>\r\n"
    "<A HREF=\"new.zip\">New\tarchive</A>\r\n"
    "<A HREF=\"have.zip\">Have\r\nit</A>\r\n"
    "<A HREF=\"pic.gif\"><IMG SRC=\"thumb.jpg\" ALT=\"Thumb\\nail\"></A>\r\n"
    "<A HREF=\"mailto:me@example.org\">mail</A>\r\n"
    "<A HREF=\"get.cgi?file=q.zip\">query</A>\r\n"
    "<A HREF=\"doc.htm\">page</A> <A HREF=\"sub/\">dir</A>\r\n"
    "<FRAME SRC=\"menu.html\" NAME=\"menu\">\r\n";

// The expected output shows the listing rules: files come first, sorted by caption, then links;
// the query address gets the caption "file=q.zip"; mailto appears nowhere; doc.htm is both a file
// (HTM is asked for) and a link.
TEST_F(CliTest, ListPrintsFilesThenLinksWithStatesAndEscapes) {
  // HttpResponse::Text builds the reply body for this path; the fixture's server answers only the
  // paths registered with On.
  server.On("/d/page.html", [](const HttpRequest&) { return HttpResponse::Text(kCraftedPage); });
  // A file of the same name already in the save directory makes have.zip "present" rather than
  // "new".
  WriteBytes(Save("have.zip"), "x");
  const std::string base = server.Url("/d/");
  // A type with a leading minus, here GIF, is still listed but as "unchecked"; types not named,
  // such as HTML for the frame, are listed only as links.
  const ProcessResult r = Run({"list", "--types", "ZIP,JPG,-GIF,HTM", server.Url("/d/page.html")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Descriptions are escaped in the tab format: a tab becomes the two characters backslash and t,
  // and a literal backslash is doubled. The IMG's ALT becomes the description of both the anchor's
  // file and the image.
  EXPECT_EQ(
      r.out,
      "file\tnew\tdoc.htm\tpage\t" + base + "doc.htm\n" + "file\tnew\tfile=q.zip\tquery\t" + base +
          "get.cgi?file=q.zip\n" +
          // Line breaks never reach a description: anchor text pieces are joined as they stand.
          "file\tpresent\thave.zip\tHaveit\t" + base + "have.zip\n" +
          "file\tnew\tnew.zip\tNew\\tarchive\t" + base + "new.zip\n" +
          "file\tunchecked\tpic.gif\tThumb\\\\nail\t" + base + "pic.gif\n" +
          "file\tnew\tthumb.jpg\tThumb\\\\nail\t" + base + "thumb.jpg\n" +
          "link\t-\tdoc.htm\tpage\t" + base + "doc.htm\n" + "link\t-\tmenu.html\tmenu\t" + base +
          "menu.html\n" + "link\t-\tsub/\tdir\t" + base + "sub/\n");
  EXPECT_EQ(r.err, "");

  // The JSON format gives the same tab as a JSON escape inside "description".
  const ProcessResult json =
      Run({"list", "--format", "json", "--types", "ZIP", server.Url("/d/page.html")});
  EXPECT_EQ(json.exitCode, 0);
  EXPECT_THAT(json.out, HasSubstr("{\"state\": \"new\", \"caption\": \"new.zip\", "
                                  "\"description\": \"New\\tarchive\""));
}

// Plain text of a page: the expected string shows that <P> opens with two CR LF pairs, <BR> gives
// one more, and the output ends with a plain newline.
TEST_F(CliTest, TextPrintsThePageTextWithItsLineBreaks) {
  server.On("/p.html",
            [](const HttpRequest&) { return HttpResponse::Text("<P>Hello <B>world</B><BR>bye"); });
  const ProcessResult r = Run({"text", server.Url("/p.html")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "\r\n\r\n Hello  world\r\n bye\n");
}

// The bookmark file of the window program, as brivv-cli reads it.
class CliBookmarkTest : public CliTest {
 protected:
  // Every bookmark test serves a directory page with one ZIP link, so a bookmark that resolves to
  // Site() can be listed or downloaded.
  CliBookmarkTest() {
    server.On("/site/",
              [](const HttpRequest&) { return HttpResponse::Text("<a href=\"a.zip\">A</a>"); });
    server.On("/site/a.zip", [](const HttpRequest&) { return HttpResponse::Text("zip"); });
  }
  // The bookmark file is looked for under XDG_DATA_HOME, which Env() sets to home/data.
  std::string File() const { return home.path() + "/data/brivv/Bookmark.txt"; }
  // Not const, because HttpServer::Url is called on the server member.
  std::string Site() { return server.Url("/site/"); }

  // Runs brivv-cli and checks that the bookmark file is still the same file with the same bytes.
  ProcessResult RunReadOnly(const std::vector<std::string>& args) {
    // The inode and modification time are recorded as well as the bytes, so that both a rewrite
    // through a new file and a rewrite of identical bytes in place would be caught.
    struct stat before {};
    const bool existed = ::stat(File().c_str(), &before) == 0;
    const std::string bytes = existed ? ReadBytes(File()) : "";
    // The count of connections before the run lets a failing run be checked for having sent no
    // request at all.
    const int connections = server.ConnectionsAccepted();
    ProcessResult r = Run(args);
    struct stat after {};
    // A bookmark file that did not exist must still not exist: reading bookmarks never creates
    // one.
    EXPECT_EQ(::stat(File().c_str(), &after) == 0, existed);
    if (existed) {
      EXPECT_EQ(ReadBytes(File()), bytes);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
      EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    }
    // An error about the bookmarks stops the run before anything is retrieved.
    if (r.exitCode >= 6) {
      EXPECT_EQ(server.ConnectionsAccepted(), connections);
    }
    return r;
  }
};

// The file uses CR LF line ends and one tab per nesting level; "Go!: " lines are bookmarks and
// other lines are folders. It holds a bookmark at the top, a folder with one bookmark, two folders
// both named Dup, and a folder whose name has a Latin-1 byte and whose bookmark has an empty
// address.
TEST_F(CliBookmarkTest, ListsTheFileAndTakesABookmarkPathForAnAddress) {
  WriteBytes(File(), "Bookmarks\r\n\tGo!: " + Site() +
                         "\r\n"
                         "\tSite\r\n\t\tGo!: " +
                         Site() +
                         "\r\n"
                         "\tDup\r\n\tDup\r\n"
                         "\tCaf\xe9\r\n\t\tGo!: \r\n");
  // Text listing: folders end with a slash, each level indents by two spaces, and a bookmark is
  // its position #N, a tab and its address; the Latin-1 byte is written as it is in the file.
  const std::string list = "Bookmarks/\n  #1\t" + Site() +
                           "\n"
                           "  Site/\n    #1\t" +
                           Site() +
                           "\n"
                           "  Dup/\n  Dup/\n"
                           "  Caf\xe9/\n    #1\t\n";
  // The JSON listing gives the same tree, but the Latin-1 name is written as UTF-8.
  const std::string json =
      "{\"bookmarks\": [\n"
      "  {\"type\": \"folder\", \"name\": \"Bookmarks\", \"children\": [\n"
      "    {\"type\": \"bookmark\", \"address\": \"" +
      Site() +
      "\"},\n"
      "    {\"type\": \"folder\", \"name\": \"Site\", \"children\": [\n"
      "      {\"type\": \"bookmark\", \"address\": \"" +
      Site() +
      "\"}\n"
      "    ]},\n"
      "    {\"type\": \"folder\", \"name\": \"Dup\", \"children\": []},\n"
      "    {\"type\": \"folder\", \"name\": \"Dup\", \"children\": []},\n"
      "    {\"type\": \"folder\", \"name\": \"Caf\xc3\xa9\", \"children\": [\n"
      "      {\"type\": \"bookmark\", \"address\": \"\"}\n"
      "    ]}\n"
      "  ]}\n"
      "]}\n";
  // One run of the CLI and what it must print and return.
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    // Expected standard output, compared in full.
    std::string out;
    std::string err;  // a part of standard error; "" when it must be empty
  } cases[] = {
      {{"bookmarks"}, 0, list, ""},
      {{"bookmarks", "--format", "json"}, 0, json, ""},
      {{"list", "--types", "ZIP", "@Bookmarks/Site/#1"},
       0,
       "file\tnew\ta.zip\tA\t" + Site() + "a.zip\n",
       ""},
      {{"get", "--types", "ZIP", "@Bookmarks/" + Site()}, 0, Save("a.zip") + "\n", ""},
      {{"text", "@Bookmarks/Nothing"}, 7, "", "no bookmark or folder at \"@Bookmarks/Nothing\""},
      {{"list", "@Bookmarks/Dup"}, 8, "", "names 2 bookmarks or folders: @#1/#3, @#1/#4"},
      {{"list", "@Bookmarks/Site"}, 9, "", "\"@Bookmarks/Site\" is a folder"},
      {{"get", "@Bookmarks/Caf\xe9/#1"}, 9, "", "has no address"},
      {{"bookmarks", "@Bookmarks"}, 2, "", "bookmarks takes no ADDRESS"},
  };
  // Each case goes through RunReadOnly, so every one of them also proves the file is untouched and
  // that cases with exit 6 or more made no request.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ProcessResult r = RunReadOnly(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_EQ(r.out, c.out);
    if (c.err.empty()) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_THAT(r.err, HasSubstr(c.err));
    }
  }
}

// Both the bookmarks command and an @ address need the file; without it each exits 6 naming the
// path.
TEST_F(CliBookmarkTest, AMissingOrUnreadableFileIsAnErrorAndNoFileIsMade) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"bookmarks"}, {"list", "@Bookmarks/#1"}}) {
    const ProcessResult r = RunReadOnly(args);
    EXPECT_EQ(r.exitCode, 6);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr("there is no bookmark file \"" + File() + "\""));
  }
  // No data directory is made on the way to the error.
  EXPECT_FALSE(std::filesystem::exists(home.path() + "/data"));

  // Creating a directory at the file's path makes the path exist but not be readable as a file,
  // which is the other kind of exit 6.
  std::filesystem::create_directories(File());
  const ProcessResult r = RunReadOnly({"bookmarks", "--format", "json"});
  EXPECT_EQ(r.exitCode, 6);
  EXPECT_EQ(r.out, "");
  EXPECT_THAT(r.err, HasSubstr("could not be read"));
}

// The third line is indented by four spaces instead of tabs, so it is reported as level 4 and the
// file is read only up to it; the bookmark after it is lost.
TEST_F(CliBookmarkTest, ABadLineIsReportedAndTheLinesBeforeItAreUsed) {
  WriteBytes(File(), "Bookmarks\r\n\tGo!: " + Site() + "\r\n    Deep\r\n\tGo!: http://after/\r\n");
  // The bookmarks command prints the tree read so far and exits 10.
  ProcessResult r = RunReadOnly({"bookmarks"});
  EXPECT_EQ(r.exitCode, 10);
  EXPECT_EQ(r.out, "Bookmarks/\n  #1\t" + Site() + "\n");
  EXPECT_THAT(r.err, HasSubstr("Invalid level (4) for item \"Deep\""));

  // Other commands go on with the lines before the bad one, exit 0 and still show the warning on
  // standard error.
  r = RunReadOnly({"list", "--types", "ZIP", "@Bookmarks/#1"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "file\tnew\ta.zip\tA\t" + Site() + "a.zip\n");
  EXPECT_THAT(r.err, HasSubstr("Invalid level (4) for item \"Deep\""));

  // The bookmark after the bad line is not found (exit 7).
  r = RunReadOnly({"list", "@Bookmarks/http://after/"});
  EXPECT_EQ(r.exitCode, 7);
}

// A directory page with two ZIP files and one TXT file; each file's body is "new " plus its name,
// so a test can tell a fresh download from an older copy.
class CliGetTest : public CliTest {
 protected:
  CliGetTest() {
    server.On("/files/", [](const HttpRequest&) {
      return HttpResponse::Text(
          "<a href=\"a.zip\">alpha</a> <a href=\"b.zip\">beta</a> <a href=\"c.txt\">c</a>");
    });
    for (const char* n : {"a.zip", "b.zip", "c.txt"}) {
      server.On(std::string("/files/") + n,
                [n](const HttpRequest&) { return HttpResponse::Text(std::string("new ") + n); });
    }
  }
};

// Three runs on the same save directory, each run starting where the previous one left off.
TEST_F(CliGetTest, GetNewAllSelectAndOverwrite) {
  // An existing a.zip makes it not new, so the first get downloads only b.zip.
  WriteBytes(Save("a.zip"), "old a");
  ProcessResult r =
      Run({"get", "--types", "ZIP", "-d", home.path() + "/save", server.Url("/files/")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, Save("b.zip") + "\n");

  // --all also takes files already present, and without --overwrite it saves them under a numbered
  // name: a.zip and b.zip both exist, so they become a-0001.zip and b-0001.zip while the old a.zip
  // stays.
  r = Run({"get", "--all", "--types", "ZIP", server.Url("/files/")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, Save("a-0001.zip") + "\n" + Save("b-0001.zip") + "\n");
  EXPECT_EQ(ReadBytes(Save("a.zip")), "old a");

  // --select ALPHA matches the description "alpha" despite the case, and --overwrite writes into
  // a.zip itself.
  r = Run({"get", "--all", "--overwrite", "--select", "ALPHA", "--types", "ZIP",
           server.Url("/files/")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, Save("a.zip") + "\n");
  EXPECT_EQ(ReadBytes(Save("a.zip")), "new a.zip");
}

// Downloads run one at a time here: b.zip fails with 404, and c.txt, queued after it, is also
// named on standard error as not downloaded, though its server would have answered.
TEST_F(CliGetTest, AFailedDownloadNamesTheFilesAndExitsWith4) {
  server.On("/files/b.zip",
            [](const HttpRequest&) { return HttpResponse::Text("no", 404, "Not Found"); });
  const ProcessResult r = Run({"get", "--types", "ZIP,TXT", server.Url("/files/")});
  EXPECT_EQ(r.exitCode, 4);
  EXPECT_EQ(r.out, Save("a.zip") + "\n");
  EXPECT_THAT(r.err, HasSubstr("Not Found"));
  EXPECT_THAT(r.err, HasSubstr(server.Url("/files/b.zip")));
  EXPECT_THAT(r.err, HasSubstr(server.Url("/files/c.txt")));
}

// Three at once: the file still running when the others fail arrives; both failures are named.
TEST_F(CliGetTest, FailuresAmongParallelDownloadsAreAllNamedAndExitWith4) {
  // The delay is only on GET, so a.zip is still being fetched while the other two fail; HEAD
  // requests answer at once.
  server.On("/files/a.zip", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text("new a.zip");
    if (r.method == "GET") response.delayBeforeHeaders = std::chrono::milliseconds(300);
    return response;
  });
  server.On("/files/b.zip",
            [](const HttpRequest&) { return HttpResponse::Text("no", 404, "Not Found"); });
  // The connection is reset after 100 of the 5000 body bytes, so c.txt fails with a transport
  // error rather than a status.
  server.On("/files/c.txt", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text(std::string(5000, 'c'));
    if (r.method == "GET") response.resetAfterBodyBytes = 100;
    return response;
  });
  const ProcessResult r =
      Run({"get", "--parallel", "3", "--types", "ZIP,TXT", server.Url("/files/")});
  EXPECT_EQ(r.exitCode, 4) << r.err;
  EXPECT_EQ(r.out, Save("a.zip") + "\n");
  EXPECT_EQ(ReadBytes(Save("a.zip")), "new a.zip");
  // Both failures are counted and named, each with its own reason, and a.zip still arrives
  // complete.
  EXPECT_THAT(r.err, HasSubstr("2 file(s) not downloaded"));
  EXPECT_THAT(r.err, HasSubstr(server.Url("/files/b.zip") + ": 404 Not Found"));
  EXPECT_THAT(r.err, HasSubstr(server.Url("/files/c.txt") + ": "));
}

// follow fetches each page linked from the start page and lists the files found on them;
// three.html has no files and adds nothing.
TEST_F(CliTest, FollowGathersTheFilesOfTheLinkedPagesAndDownloadsThem) {
  server.On("/s/index.html", [](const HttpRequest&) {
    return HttpResponse::Text(
        "<a href=\"one.html\">1</a><a href=\"two.html\">2</a><a href=\"three.html\">3</a>");
  });
  server.On("/s/three.html", [](const HttpRequest&) { return HttpResponse::Text("no files"); });
  server.On("/s/one.html",
            [](const HttpRequest&) { return HttpResponse::Text("<a href=x.zip>x</a>"); });
  server.On("/s/two.html",
            [](const HttpRequest&) { return HttpResponse::Text("<a href=y.zip>y</a>"); });
  server.On("/s/x.zip", [](const HttpRequest&) { return HttpResponse::Text("X"); });
  server.On("/s/y.zip", [](const HttpRequest&) { return HttpResponse::Text("Y"); });

  // Pages fetched several at once are taken in as one at a time: the same lists.
  const ProcessResult one = Run({"follow", "--types", "ZIP", server.Url("/s/index.html")});
  // Descriptions come from the anchors on the followed pages.
  EXPECT_EQ(one.exitCode, 0) << one.err;
  EXPECT_THAT(one.out, HasSubstr("file\tnew\tx.zip\tx\t"));
  EXPECT_THAT(one.out, HasSubstr("file\tnew\ty.zip\ty\t"));
  // With three pages fetched at once the output must equal the one-at-a-time output byte for byte,
  // so order does not depend on which page arrives first.
  ProcessResult r =
      Run({"follow", "--parallel", "3", "--types", "ZIP", server.Url("/s/index.html")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, one.out);

  // --get new downloads what follow found, and --select two keeps only y.zip, the file found on
  // two.html.
  r = Run(
      {"follow", "--get", "new", "--select", "two", "--types", "ZIP", server.Url("/s/index.html")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, Save("y.zip") + "\n");
}

// a.html answers HEAD normally but redirects its GET to a page that is not served; follow must
// report it and still list the files of b.html.
TEST_F(CliTest, FollowGoesOnPastAPageRedirectedAtItsDocumentPass) {
  server.On("/s/index.html", [](const HttpRequest&) {
    return HttpResponse::Text("<a href=\"a.html\">1</a><a href=\"b.html\">2</a>");
  });
  server.On("/s/a.html", [](const HttpRequest& req) {
    if (req.method == "HEAD") return HttpResponse::Text("");
    HttpResponse r = HttpResponse::Text("", 302, "Found");
    r.headers.push_back({"Location", "/s/elsewhere.html"});
    return r;
  });
  server.On("/s/b.html",
            [](const HttpRequest&) { return HttpResponse::Text("<a href=b.zip>b</a>"); });
  // Run once with pages fetched one at a time and once with two at once; the outcome must be the
  // same.
  for (const char* atOnce : {"1", "2"}) {
    SCOPED_TRACE(atOnce);
    const ProcessResult r =
        Run({"follow", "--parallel", atOnce, "--types", "ZIP", server.Url("/s/index.html")});
    // One followed page that did not arrive is enough for exit 3, even though the listing is
    // printed.
    EXPECT_EQ(r.exitCode, 3) << "a followed page that did not arrive counts";
    // The whole of standard error is this one line: the redirect is named with its target.
    EXPECT_EQ(r.err, "brivv-cli: page " + server.Url("/s/a.html") + ": redirected to " +
                         server.Url("/s/elsewhere.html") + "\n");
    EXPECT_THAT(r.out, HasSubstr("file\tnew\tb.zip\tb\t"));
  }
}

// The page answers only to one exact Basic credential and challenges every other request,
// including one with no Authorization header.
TEST_F(CliTest, ALoginFromTheCommandLineIsStoredProtectedAndUsedNextTime) {
  server.On("/secret.html", [](const HttpRequest& req) {
    if (req.Header("Authorization") == std::optional<std::string>("Basic YW5uYTpzM2NyZXQ=")) {
      return HttpResponse::Text("inside");
    }
    HttpResponse r = HttpResponse::Text("no", 401, "Unauthorized");
    r.headers.push_back({"WWW-Authenticate", "Basic realm=\"Club\""});
    return r;
  });
  // With no user name given and no terminal to ask on, the login request is cancelled and the page
  // fails (exit 3).
  ProcessResult r = Run({"text", server.Url("/secret.html")});
  EXPECT_EQ(r.exitCode, 3) << "no user name and no terminal: the question is cancelled";

  // The password file ends with a newline; exit 0 on the next run shows the login built from it is
  // accepted.
  WriteBytes(home.path() + "/pw", "s3cret\n");
  r = Run({"text", "--user", "anna", "--password-file", home.path() + "/pw",
           server.Url("/secret.html")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, " inside\n");
  // The login is saved in the ini file under the config directory, with the password in its
  // protected form and not in plain text.
  const std::string ini = ReadBytes(home.path() + "/config/brivv/brivv.ini");
  EXPECT_THAT(ini, HasSubstr(",Username=anna,Password={brivv-protected}"));
  EXPECT_THAT(ini, ::testing::Not(HasSubstr("s3cret")));

  // A run without --user answers the challenge from the stored login.
  r = Run({"text", server.Url("/secret.html")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, " inside\n");

  // BRIVV_PASSWORD gives the password for --user without a password file.
  r = Run({"text", "--user", "anna", server.Url("/secret.html")}, {{"BRIVV_PASSWORD", "s3cret"}});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

// anna:s3cret in base64
const char kAnnaCredential[] = "Basic YW5uYTpzM2NyZXQ=";

// A 401 reply with a Basic challenge; the realm is written into the header exactly as passed, so
// callers give the quotes themselves and can put any bytes in it.
HttpResponse Challenge(const std::string& realm) {
  HttpResponse r = HttpResponse::Text("no", 401, "Unauthorized");
  r.headers.push_back({"WWW-Authenticate", "Basic realm=" + realm});
  return r;
}

// The page on 127.0.0.1:P links files on another port and on localhost:P; all three challenge.
TEST_F(CliTest, CommandLineCredentialsGoToTheOriginOfTheAddressOnly) {
  // A second server on the same host but another port, so its address is another origin.
  HttpServer other;
  const std::string port = std::to_string(server.Port());
  // Only p.html accepts the command-line credential; its links go to the other server and to this
  // server's port under the host name localhost, which is a different origin from 127.0.0.1.
  server.On("/p.html", [&other, port](const HttpRequest& req) {
    if (req.Header("Authorization") != std::optional<std::string>(kAnnaCredential)) {
      return Challenge("\"Club\"");
    }
    return HttpResponse::Text("<a href=\"" + other.Url("/o.zip") + "\">o</a> <a href=\"" +
                              "http://localhost:" + port + "/l.zip\">l</a>");
  });
  server.On("/l.zip", [](const HttpRequest&) { return Challenge("\"Local\""); });
  // This realm holds an escape sequence, to check it reaches standard error escaped.
  other.On("/o.zip", [](const HttpRequest&) { return Challenge("\"Other\x1b[2J\""); });

  WriteBytes(home.path() + "/pw", "s3cret\n");
  // A failed file stops the queue: one run for each.
  ProcessResult r;
  // Each file is fetched by its own run, because the first failure would stop the queue and leave
  // the other untried.
  for (const char* file : {"l.zip", "o.zip"}) {
    const ProcessResult one = Run({"get", "--types", "ZIP", "--select", file, "--user", "anna",
                                   "--password-file", home.path() + "/pw", server.Url("/p.html")});
    EXPECT_EQ(one.exitCode, 4) << one.err;
    r.err += one.err;
  }
  // The command-line credential must not be sent to the other port.
  for (const HttpRequest& req : other.Requests()) EXPECT_FALSE(req.Header("Authorization"));
  // Nor to localhost, although it is the same server and port.
  for (const HttpRequest& req : server.Requests()) {
    if (req.Path() == "/l.zip") {
      EXPECT_FALSE(req.Header("Authorization"));
    }
  }
  // The error names the origin and the realm of the unanswered challenge, with the escape written
  // as text.
  EXPECT_THAT(r.err, HasSubstr("login asked by http://127.0.0.1:" + std::to_string(other.Port()) +
                               ", realm \"Other\\x1b[2J\": not answered; "));
  EXPECT_THAT(r.err, HasSubstr("login asked by http://localhost:" + port +
                               ", realm \"Local\": not answered; "));
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "no raw escape from a header value";
  // Only one login is stored, under the page's origin, with the realm in upper case.
  const std::string ini = ReadBytes(home.path() + "/config/brivv/brivv.ini");
  EXPECT_THAT(ini, HasSubstr("Count=1\n"));
  EXPECT_THAT(ini, HasSubstr("Realm0=127.0.0.1:" + port + ":\"CLUB\",Username=anna,"));
}

// Two runs with logins for two origins overlap: the first is held in the middle of its page
// while the second ends and saves. The first, saving last, keeps the second's login, and each
// login answers a later run without --user.
TEST_F(CliTest, OverlappingRunsKeepEachOthersLogins) {
  // Two origins, each with its own login, so the two runs store different entries in the same ini
  // file.
  HttpServer other;
  // Builds a handler that challenges until it gets the given credential, then serves a page with
  // one link. The padding leaves body bytes after the 10-byte pause, and hold makes a GET stop
  // there until the server is released.
  auto loginPage = [](const char* credential, const char* realm, bool hold) {
    return [=](const HttpRequest& req) {
      if (req.Header("Authorization") != std::optional<std::string>(credential)) {
        return Challenge(realm);
      }
      HttpResponse r = HttpResponse::Text("<a href=\"x.zip\">x</a>" + std::string(2000, ' '));
      r.holdMidBody = hold && req.method == "GET";
      r.pauseAfterBodyBytes = 10;
      return r;
    };
  };
  server.On("/a.html", loginPage("Basic YWxpY2U6YS1zZWNyZXQ=", "\"A\"", true));  // alice:a-secret
  other.On("/b.html", loginPage("Basic Ym9iOmItc2VjcmV0", "\"B\"", false));      // bob:b-secret
  const std::string ini = home.path() + "/config/brivv/brivv.ini";

  std::map<std::string, std::string> env = Env();
  env["BRIVV_PASSWORD"] = "a-secret";
  // The first run is started in the background and is not waited for yet.
  Process slow({CliPath(), "list", "--user", "alice", server.Url("/a.html")}, env);
  // Once it is held mid-body, it has passed its login but has not ended or saved.
  ASSERT_TRUE(server.WaitStalled(1));
  // The second run completes and saves its login while the first is still running.
  ProcessResult r =
      Run({"list", "--user", "bob", other.Url("/b.html")}, {{"BRIVV_PASSWORD", "b-secret"}});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_THAT(ReadBytes(ini), HasSubstr(",Username=bob,"));
  // The first run's login is not in the file yet, since that run has not ended.
  EXPECT_THAT(ReadBytes(ini), ::testing::Not(HasSubstr(",Username=alice,")));
  // Release the held reply so the first run can finish and save last.
  server.Release();
  r = slow.Wait();
  ASSERT_EQ(r.exitCode, 0) << r.err;

  // Saving last must keep both entries: two logins, both protected, neither password in plain
  // text.
  const std::string saved = ReadBytes(ini);
  EXPECT_THAT(saved, HasSubstr("Count=2\n"));
  EXPECT_THAT(saved, HasSubstr(":\"B\",Username=bob,Password={brivv-protected}"));
  EXPECT_THAT(saved, HasSubstr(":\"A\",Username=alice,Password={brivv-protected}"));
  EXPECT_THAT(saved, ::testing::Not(HasSubstr("-secret")));
  // Each stored login answers its own origin in a run without --user.
  for (const std::string& address : {server.Url("/a.html"), other.Url("/b.html")}) {
    r = Run({"list", address});
    EXPECT_EQ(r.exitCode, 0) << address << ": " << r.err;
    EXPECT_THAT(r.out, HasSubstr("x.zip"));
  }
}

TEST_F(CliTest, ARefusedStoredLoginGivesWayToTheOneOfTheCommandLine) {
  // Captured by reference, so changing it later changes which credential the server accepts.
  std::string accepted = kAnnaCredential;
  server.On("/secret.html", [&accepted](const HttpRequest& req) {
    if (req.Header("Authorization") == std::optional<std::string>(accepted)) {
      return HttpResponse::Text("inside");
    }
    return Challenge("\"Club\"");
  });
  // The first run stores the login with the first password.
  ProcessResult r =
      Run({"text", "--user", "anna", server.Url("/secret.html")}, {{"BRIVV_PASSWORD", "s3cret"}});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // From here the stored login is refused, and a new password is needed.
  accepted = "Basic YW5uYTpuM3c=";  // anna:n3w
  // The stored login is refused; the login given on the command line is then tried and succeeds.
  r = Run({"text", "--user", "anna", server.Url("/secret.html")}, {{"BRIVV_PASSWORD", "n3w"}});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, " inside\n");
  // Without --user the run works only if the new login replaced the old one in storage.
  r = Run({"text", server.Url("/secret.html")});
  EXPECT_EQ(r.exitCode, 0) << "the new login was stored: " << r.err;
}

// Control codes chosen by a server reach standard error as text escapes, never raw.
TEST_F(CliTest, ControlCodesFromServersAndPagesReachTheTerminalEscaped) {
  server.On("/gone.html", [](const HttpRequest&) {
    // The reason phrase of the 404 carries a title-setting sequence, a BEL and a clear-screen
    // sequence.
    return HttpResponse::Text("x", 404, "Not\x1b]0;TITLE\x07 Found \x1b[2J");
  });
  ProcessResult r = Run({"list", server.Url("/gone.html")});
  EXPECT_EQ(r.exitCode, 3);
  // Each ESC becomes \x1b and the BEL \x07, written as text.
  EXPECT_THAT(r.err, HasSubstr("Not\\x1b]0;TITLE\\x07 Found \\x1b[2J\n"));
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
  EXPECT_EQ(r.err.find('\x07'), std::string::npos);

  server.On("/p.html", [](const HttpRequest&) {
    // Both the link address and its anchor text hold control codes.
    return HttpResponse::Text("<a href=\"a\x1b[2J.zip\">Name\x1b]0;T\x07</a>");
  });
  server.On("/a\x1b[2J.zip",
            [](const HttpRequest&) { return HttpResponse::Text("x", 404, "Gone"); });
  // Every other path also answers 404 Gone, so the download fails whatever form of the name the
  // request carries.
  server.SetDefault([](const HttpRequest&) { return HttpResponse::Text("x", 404, "Gone"); });
  r = Run({"list", "--types", "ZIP", server.Url("/p.html")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // The list format escapes the description even into a pipe, as the first test shows for tabs.
  EXPECT_THAT(r.out, HasSubstr("\tName\\x1b]0;T\\x07\t"));
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
  // The failure message that names the file shows its name escaped.
  r = Run({"get", "--types", "ZIP", server.Url("/p.html")});
  EXPECT_EQ(r.exitCode, 4);
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
  EXPECT_THAT(r.err, HasSubstr("\\x1b[2J.zip"));
}

// Names and text chosen by a server on standard output: on a terminal their control codes are
// shown escaped, as on standard error; into a pipe they stay byte for byte, as ls does.
TEST_F(CliTest, ServerChosenNamesAndTextOnStdoutAreEscapedOnlyOnATerminal) {
  // A name with ESC (clear screen), DEL and a C1 control (CSI in UTF-8), raw in the link.
  const std::string raw =
      "a\x1b[2Jb\x7f\xc2\x9b"
      "c.zip";
  // The page's text and its one link both carry raw control codes.
  server.On("/dir/", [raw](const HttpRequest&) {
    return HttpResponse::Text("<p>Text\x1b]0;TITLE\x07 here</p><a href=\"" + raw + "\">f</a>");
  });
  // Any path answers with the same body, so the file downloads whatever form of the raw name the
  // request uses.
  server.SetDefault([](const HttpRequest&) { return HttpResponse::Text("zip bytes"); });
  // script(1) is what gives the program a terminal, so without it the terminal rows cannot run.
  if (!Exists("/usr/bin/script")) GTEST_SKIP() << "no script(1) to give the program a terminal";
  // Runs brivv-cli with its standard output on a terminal, which script(1) gives it; its
  // standard error (progress, with its own line-clearing codes) goes elsewhere.
  auto onTerminal = [this](const std::vector<std::string>& args) {
    // Each argument is put in single quotes for the shell that script(1) runs the command with.
    std::string command = "exec '" + CliPath() + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    // -e makes script return the program's exit status, the typescript goes to /dev/null, and what
    // script relays from the terminal becomes this process's standard output.
    return RunProcess({"/usr/bin/script", "-q", "-e", "-c", command + " 2>/dev/null", "/dev/null"},
                      Env());
  };
  struct Row {
    const char* name;
    std::vector<std::string> args;
    bool terminal;
    std::string shown;  // in standard output
  };
  const std::string url = server.Url("/dir/");
  const std::vector<std::string> get = {"get", "--all", "--overwrite", "--types", "ZIP", url};
  const Row rows[] = {
      {"get into a pipe", get, false, raw},
      {"get on a terminal", get, true, "a\\x1b[2Jb\\x7f\\u009bc.zip"},
      {"text into a pipe", {"text", url}, false, "Text\x1b]0;TITLE\x07 here"},
      {"text on a terminal", {"text", url}, true, "Text\\x1b]0;TITLE\\x07 here"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ProcessResult r = row.terminal ? onTerminal(row.args) : Run(row.args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr(row.shown));
    if (row.terminal) {
      // On a terminal none of the raw control bytes may remain in standard output.
      for (const char* control : {"\x1b", "\x07", "\x7f", "\xc2\x9b"}) {
        EXPECT_EQ(r.out.find(control), std::string::npos) << r.out;
      }
    }
  }
  // Escaping is only for display: the file on disk has the raw name.
  EXPECT_EQ(ReadBytes(Save(raw)), "zip bytes") << "the file keeps its name on the disk";
}

// While a busy server's Retry-After is waited out, the terminal's status line says so.
TEST_F(CliTest, TheStatusLineShowsTheWaitForABusyServer) {
  if (!Exists("/usr/bin/script")) GTEST_SKIP() << "no script(1) to give the program a terminal";
  server.On("/dir/",
            [](const HttpRequest&) { return HttpResponse::Text("<a href=\"a.zip\">a</a>"); });
  // Shared so that the handler, and any copy of it the server keeps, use one flag.
  auto busy = std::make_shared<std::atomic<bool>>(true);
  server.On("/dir/a.zip", [busy](const HttpRequest& r) {
    // exchange(false) makes only the first GET get the busy reply; every later request gets the
    // file.
    if (r.method == "GET" && busy->exchange(false)) {
      HttpResponse response = HttpResponse::Text("busy", 503, "Service Unavailable");
      // Retry-After of 1 second is the wait the status line must show.
      response.headers.push_back({"Retry-After", "1"});
      return response;
    }
    return HttpResponse::Text("zip bytes");
  });
  // Standard error, where the status line is drawn, on a terminal that script(1) gives it.
  const std::string command =
      "exec '" + CliPath() + "' get --types ZIP '" + server.Url("/dir/") + "'";
  const ProcessResult r =
      RunProcess({"/usr/bin/script", "-q", "-e", "-c", command, "/dev/null"}, Env());
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_THAT(r.out, HasSubstr("a.zip  Waiting 1 s (server busy)..."));
  EXPECT_EQ(ReadBytes(Save("a.zip")), "zip bytes");
}

// Exit 2 for usage errors, 0 for --help, 3 for a page that fails.
TEST_F(CliTest, ExitStatusesForUsagePagesAndCancel) {
  server.On("/gone.html",
            [](const HttpRequest&) { return HttpResponse::Text("x", 404, "Not Found"); });
  ProcessResult r = Run({"list"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_THAT(r.err, HasSubstr("--help"));
  r = Run({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_THAT(r.out, HasSubstr("Exit status"));
  // A save directory that does not exist is a usage error, found before any download.
  r = Run({"get", "-d", home.path() + "/missing", server.Url("/gone.html")});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_THAT(r.err, HasSubstr("does not exist"));

  r = Run({"list", server.Url("/gone.html")});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_THAT(r.err, HasSubstr("Not Found"));

  // The port of a server destroyed at the end of the block, so in this test the address has
  // nothing serving it.
  int port;
  {
    HttpServer closed;
    port = closed.Port();
  }
  const std::string closedPage = "http://127.0.0.1:" + std::to_string(port) + "/";
  r = Run({"list", closedPage});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_THAT(r.err, HasSubstr("brivv-cli: page " + closedPage + ": "));
  // Without a terminal the message does not use the wording meant for one.
  EXPECT_THAT(r.err, ::testing::Not(HasSubstr("Selected"))) << "worded for a terminal";
}

TEST_F(CliTest, InterruptWithoutATerminalRemovesThePartialFileUnlessAskedToKeepIt) {
  server.On("/files/",
            [](const HttpRequest&) { return HttpResponse::Text("<a href=big.zip>b</a>"); });
  // Large enough (over 1 MiB) that its partial file gets its record as soon as the reply's
  // headers are read: the sign that the download has begun, which a held server does not give.
  server.On("/files/big.zip", [](const HttpRequest& req) {
    // 2 << 20 bytes is 2 MiB, over the 1 MiB the comment above needs; a GET is held after 5000
    // body bytes.
    HttpResponse r = HttpResponse::Text(std::string(std::size_t{2} << 20, 'z'));
    r.holdMidBody = req.method == "GET";
    r.pauseAfterBodyBytes = 5000;
    return r;
  });
  {
    // Writing a partial record to a probe file shows whether this file system keeps user
    // attributes, which the test depends on.
    const std::string probe = Save("probe");
    std::ofstream(probe).put('x');
    const bool attributes = WritePartialRecord(probe, {"http://h/p", "p", "", 0});
    std::filesystem::remove(probe);
    if (!attributes) GTEST_SKIP() << "this file system keeps no user attributes";
  }
  // Run once without and once with --keep-partial.
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "--keep-partial" : "default");
    std::vector<std::string> args = {CliPath(), "get", "--types", "ZIP", server.Url("/files/")};
    if (keep) args.push_back("--keep-partial");
    Process p(args, Env());
    // The server has reached its hold, but the program may still be reading the headers.
    ASSERT_TRUE(server.WaitStalled(1));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The partial record appearing is the sign that the download has begun; the deadline keeps a
    // missing record from hanging the test.
    while (!ReadPartialRecord(Save("big.zip.part"))) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the reply was never taken in";
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Ctrl+C without a terminal: the run exits 5 and names the file as cancelled.
    p.Signal(SIGINT);
    const ProcessResult r = p.Wait();
    // The held reply is released and every stalled reply allowed to end before Rearm, so the next
    // round's WaitStalled sees only its own stall.
    server.Release();
    while (server.Stalled() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    server.Rearm();
    EXPECT_EQ(r.exitCode, 5) << r.err;
    EXPECT_THAT(r.err, HasSubstr(server.Url("/files/big.zip") + ": cancelled"));
    EXPECT_FALSE(Exists(Save("big.zip")));
    // The partial file is left only when --keep-partial asked for it.
    EXPECT_EQ(Exists(Save("big.zip.part")), keep);
    // Removed so the next round starts without a partial file.
    std::filesystem::remove(Save("big.zip.part"));
  }
}

// A download cut short is kept with --keep-partial; the next get asks for the rest only, and
// --no-resume fetches it whole instead. Either way the file is the server's, byte for byte.
TEST_F(CliTest, GetContinuesAKeptPartialFileUnlessToldNotTo) {
  // Same probe as the interrupt test: without user attributes no partial record can be kept.
  WriteBytes(Save("probe"), "");
  const bool attributes = WritePartialRecord(Save("probe"), {"http://h/p", "p", "", 0});
  std::filesystem::remove(Save("probe"));
  if (!attributes) GTEST_SKIP() << "this file system keeps no user attributes";
  std::string bytes(300000, '\0');
  // Bytes that vary with their position, so a splice at a wrong offset would usually not equal the
  // original.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
  server.On("/files/",
            [](const HttpRequest&) { return HttpResponse::Text("<a href=big.zip>b</a>"); });
  for (bool resume : {true, false}) {
    SCOPED_TRACE(resume ? "default" : "--no-resume");
    // The served file has an ETag, and the first reply is cut off after 180000 bytes.
    ServedFile file;
    file.body = bytes;
    file.etag = "\"big-1\"";
    file.cutAtByte = 180000;
    server.On("/files/big.zip", [file](const HttpRequest& req) { return file.Answer(req); });
    // The cut reply fails the download (exit 4), and --keep-partial leaves the part file behind.
    ProcessResult r = Run({"get", "--types", "ZIP", "--keep-partial", server.Url("/files/")});
    EXPECT_EQ(r.exitCode, 4) << r.err;
    ASSERT_TRUE(Exists(Save("big.zip.part")));
    const auto had = std::filesystem::file_size(Save("big.zip.part"));

    // The second reply is the whole file; the lambda copies file, so the handler is registered
    // again.
    file.cutAtByte.reset();
    server.On("/files/big.zip", [file](const HttpRequest& req) { return file.Answer(req); });
    // Only requests made after this point are looked at.
    const std::size_t before = server.Requests().size();
    std::vector<std::string> args = {"get", "--types", "ZIP", server.Url("/files/")};
    if (!resume) args.push_back("--no-resume");
    r = Run(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadBytes(Save("big.zip")), bytes);
    EXPECT_FALSE(Exists(Save("big.zip.part")));
    std::vector<std::string> ranges;
    const std::vector<HttpRequest> requests = server.Requests();
    for (std::size_t i = before; i < requests.size(); ++i) {
      if (requests[i].method == "GET" && requests[i].Path() == "/files/big.zip") {
        ranges.push_back(requests[i].Header("Range").value_or("-"));
      }
    }
    // Exactly one GET of the file: resuming sends a Range from the kept size (180000 kept bytes
    // would give bytes=180000-), and --no-resume sends no Range, shown here as "-".
    EXPECT_EQ(ranges,
              std::vector<std::string>{resume ? "bytes=" + std::to_string(had) + "-" : "-"});
    std::filesystem::remove(Save("big.zip"));
  }
}

// Every way a download goes wrong, as brivv-cli meets it: exit status 4 (5 for Ctrl+C) naming
// the file and the reason, nothing under the final name unless complete and exact, a good local
// copy intact under --overwrite, and the file still new for the next run.
struct CliFault {
  // The label shown in the trace.
  const char* question;
  // The handler for /files/a.zip in this case.
  std::function<HttpResponse(const HttpRequest&)> serve;
  // Options added to the get command, such as the timeout ones.
  std::vector<std::string> extraArgs;
  std::string reason;  // part of the stderr line that names the file
  // "fsize": run with a file size limit; "readonly": a save-to directory nobody may write to.
  std::string limit = {};
};

// 100000 bytes: large enough to be cut half way, or to pass the file size limit of the full-disk
// case.
const std::string kBig(100000, 'g');

// The table of faults; each is run once into an empty save directory and once over a good copy
// with --overwrite.
std::vector<CliFault> CliFaults() {
  // A GET pauses after 50000 of kBig's bytes and is held there until the server is released, so
  // only the --timeout option can end the wait.
  const auto stall = [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text(kBig);
    if (r.method == "GET") {
      response.pauseAfterBodyBytes = 50000;
      response.holdMidBody = true;
    }
    return response;
  };
  // An empty reason accepts any reason, for the cases whose wording comes from the transport.
  return {
      {"stalled, then skip",
       stall,
       {"--timeout", "1", "--on-timeout", "skip"},
       "no answer from the server"},
      {"stalled, then abort", stall, {"--timeout", "1", "--on-timeout", "abort"}, "cancelled"},
      {"404 with a body",
       [](const HttpRequest&) { return HttpResponse::Text("<h1>gone</h1>", 404, "Not Found"); },
       {},
       "404 Not Found"},
      {"500",
       [](const HttpRequest&) { return HttpResponse::Text("x", 500, "Internal Server Error"); },
       {},
       "500 Internal Server Error"},
      {"reset half way",
       [](const HttpRequest& r) {
         // The connection is reset after half the body.
         HttpResponse response = HttpResponse::Text(kBig);
         if (r.method == "GET") response.resetAfterBodyBytes = 50000;
         return response;
       },
       {},
       ""},
      {"short body",
       [](const HttpRequest&) {
         // Half the body with a Content-Length for the whole, the connection then closed, so the
         // body is shorter than announced.
         HttpResponse response = HttpResponse::Text(kBig.substr(0, 50000));
         response.framing = HttpResponse::Framing::kClose;
         response.headers.push_back({"Content-Length", "100000"});
         return response;
       },
       {},
       ""},
      {"more than 20 redirects",
       [](const HttpRequest& r) {
         // HEAD succeeds, but every GET redirects to its own address, so the limit on redirects is
         // reached.
         if (r.method == "HEAD") return HttpResponse::Text("");
         HttpResponse moved = HttpResponse::Text("moved", 302, "Found");
         moved.headers.push_back({"Location", "/files/a.zip"});
         return moved;
       },
       {},
       "redirects"},
      {"full disk",
       [](const HttpRequest&) { return HttpResponse::Text(kBig); },
       {},
       "a.zip.part\": File too large",
       "fsize"},
      {"read-only directory",
       [](const HttpRequest&) { return HttpResponse::Text(kBig); },
       {},
       "a.zip.part\": Permission denied",
       "readonly"},
  };
}

// Every fault in both modes: exit 4, nothing on standard output, the file named, and the final
// name either absent or still the good copy.
TEST_F(CliTest, EveryFailedDownloadExitsWith4NamesTheFileAndLeavesNoFileUnderItsName) {
  server.On("/files/",
            [](const HttpRequest&) { return HttpResponse::Text("<a href=a.zip>a</a>"); });
  const std::string save = home.path() + "/save";
  for (const bool overwrite : {false, true}) {
    for (const CliFault& c : CliFaults()) {
      SCOPED_TRACE(std::string(c.question) + (overwrite ? ", --overwrite over a good copy" : ""));
      // A fresh, empty save directory for each case.
      std::filesystem::remove_all(save);
      std::filesystem::create_directories(save);
      if (overwrite) WriteBytes(Save("a.zip"), "the good copy");
      server.On("/files/a.zip", c.serve);
      // The program path is written here because Process, unlike Run, takes the full argument
      // list.
      std::vector<std::string> args = {CliPath(), "get", "--types", "ZIP", "-d", save};
      if (overwrite) args.insert(args.end(), {"--all", "--overwrite"});
      args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
      args.push_back(server.Url("/files/"));
      std::map<std::string, std::string> env = Env();
      // The limit wraps the program in a shell: ulimit -f 40 counts in 512-byte blocks, giving the
      // 20 KiB limit, and ignoring SIGXFSZ makes an over-limit write fail instead of killing the
      // process; "$@" then execs the program.
      if (c.limit == "fsize") {
        // A full disk: writes past 20 KiB fail (EFBIG) instead of killing the process.
        args.insert(args.begin(),
                    {"/bin/sh", "-c", "trap '' XFSZ; ulimit -f 40; exec \"$@\"", "sh"});
      } else if (c.limit == "readonly") {
        ::chmod(save.c_str(), 0555);
        // root writes anywhere: it runs without the capabilities that let it.
        if (::geteuid() == 0) {
          // setpriv removes the two capabilities from the bounding set before the program starts,
          // so even root is refused the read-only directory.
          args.insert(args.begin(),
                      {"/usr/bin/setpriv", "--bounding-set=-dac_override,-fowner", "--"});
        }
      }
      // The Process is made and waited for inside a block so it is gone before the server is
      // released.
      ProcessResult r;
      {
        Process p(args, env);
        r = p.Wait();
      }
      // Release any held reply and wait until none is stalled before Rearm, so the next case
      // starts with no hold left over; the chmod after it makes the directory writable again.
      server.Release();
      while (server.Stalled() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      server.Rearm();
      ::chmod(save.c_str(), 0755);
      EXPECT_EQ(r.exitCode, 4) << r.err;
      EXPECT_EQ(r.out, "");
      // Failures are listed on standard error indented by two spaces, each with the file's address
      // and a colon.
      EXPECT_THAT(r.err, HasSubstr("  " + server.Url("/files/a.zip") + ": "));
      EXPECT_THAT(r.err, HasSubstr(c.reason));
      if (overwrite) {
        EXPECT_EQ(ReadBytes(Save("a.zip")), "the good copy");
      } else {
        EXPECT_FALSE(Exists(Save("a.zip")));
      }
      // Without a terminal the partial file is removed after a failure.
      EXPECT_FALSE(Exists(Save("a.zip.part"))) << "no terminal: the partial file goes";

      // The same file, now served whole, for a run that checks the failure left it new.
      server.On("/files/a.zip", [](const HttpRequest&) { return HttpResponse::Text(kBig); });
      args = {"get", "--types", "ZIP", "-d", save, server.Url("/files/")};
      if (overwrite) args.insert(args.end(), {"--all", "--overwrite"});
      r = Run(args);
      EXPECT_EQ(r.exitCode, 0) << r.err;
      // The failed run did not mark the file as done: the next run fetches it, over the good copy
      // under --overwrite.
      EXPECT_EQ(r.out, Save("a.zip") + "\n") << "still new: the next run fetches it";
      EXPECT_EQ(ReadBytes(Save("a.zip")), kBig);
    }
  }
}

}  // namespace
}  // namespace brivv::test

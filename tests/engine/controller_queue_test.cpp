// The download queue, the link-following chain, and every way a transfer ends other than
// normally, against a real server on 127.0.0.1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "fixtures/engine_fixture.h"
#include "fixtures/process.h"

namespace brivv::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Fixture for the queue tests, with helpers that serve a listed directory, filter the server's
// request log and find list rows by caption; the server, controller, view, settings and event loop
// come from EngineFixture.
class QueueTest : public EngineFixture {
 protected:
  // Serves /dir/index.html listing the names, and each /dir/<name> with "content of <name>".
  void ServeFiles(const std::vector<std::string>& names) {
    // The listing and every file get a handler, so a test that needs a special file behaviour
    // registers its own handler for that path afterwards; the later registration is the one that
    // answers, as the tests below rely on.
    server.On("/dir/index.html",
              [names](const HttpRequest&) { return HttpResponse::Text(Listing(names)); });
    for (const std::string& n : names) {
      server.On("/dir/" + n,
                [n](const HttpRequest&) { return HttpResponse::Text("content of " + n); });
    }
  }
  // Drops every logged request line that mentions index.html, so assertions see only file traffic,
  // in order, whether or not the page was fetched again.
  std::vector<std::string> FileRequests() const {
    std::vector<std::string> out;
    for (const std::string& line : RequestLines()) {
      if (line.find("index.html") == std::string::npos) out.push_back(line);
    }
    return out;
  }
  // Linear search that returns the row of the first entry whose caption matches, or -1 when none
  // does; callers index lists with the result directly.
  long RowOf(const TEntryList& list, const std::string& caption) const {
    for (std::size_t i = 0; i < list.Count(); ++i) {
      if (list[i].Caption == caption) return static_cast<long>(i);
    }
    return -1;
  }
  // Takes a pointer to a controller member so any toolbar command can be started and then run
  // until the engine is idle; Wait() returning false means the loop never settled.
  void RunCommand(void (TBrivvController::*command)()) {
    (controller.get()->*command)();
    ASSERT_TRUE(Wait());
  }
};

// notes.doc is listed but does not become a file entry (the count is 3), and b.zip already on disk
// makes the New figure 2 of 3.
TEST_F(QueueTest, GetNewDownloadsExactlyTheNewFilesEachWithTwoPasses) {
  ServeFiles({"a.zip", "b.zip", "c.zip", "notes.doc"});
  WriteBytes(SavePath("b.zip"), "old b");
  // The save-to model must see b.zip before the page is read, or b would count as new.
  saveTo.Rescan();
  Go(server.Url("/dir/index.html"));
  ASSERT_EQ(controller->Lists.FileView.Count(), 3u);
  EXPECT_EQ(view.FileCaption, "Files (Total: 3, Selected: 0, New: 2):");

  // Each fetched file takes a HEAD and then a GET, in list order, and the present b.zip is skipped
  // entirely.
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_THAT(FileRequests(), ElementsAre("HEAD /dir/a.zip", "GET /dir/a.zip", "HEAD /dir/c.zip",
                                          "GET /dir/c.zip"));
  EXPECT_EQ(ReadBytes(SavePath("a.zip")), "content of a.zip");
  EXPECT_EQ(ReadBytes(SavePath("b.zip")), "old b");
  EXPECT_EQ(view.StatusTexts(0).back(), "Done.");
  EXPECT_EQ(view.Title, "Brivv!");
  // The last view call restores the window once the batch has ended.
  EXPECT_EQ(view.Calls.back(), "restore");
  EXPECT_THAT(controller->Report.Downloaded, ElementsAre(SavePath("a.zip"), SavePath("c.zip")));

  // Nothing new any more: Get New selects nothing and starts nothing.
  const std::size_t before = server.Requests().size();
  // With nothing new, Get New selects nothing, so the request log must not grow.
  controller->GetNewFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(server.Requests().size(), before);
  EXPECT_EQ(controller->Lists.FileView.SelectedCount(), 0u);

  // Without overwriting, every present name gets the next free numbered name, giving a-0001,
  // b-0001 and c-0001 beside the originals.
  RunCommand(&TBrivvController::GetAllFilesSBClick);
  EXPECT_THAT(SaveDirNames(root / "save"),
              ElementsAre("a-0001.zip", "a.zip", "b-0001.zip", "b.zip", "c-0001.zip", "c.zip"));
  EXPECT_EQ(ReadBytes(SavePath("b-0001.zip")), "content of b.zip");

  // With overwriting on, the same Get All replaces each file under its own name, so the directory
  // still holds six names and b.zip now holds the server's content.
  settings.OverwriteFile = true;
  RunCommand(&TBrivvController::GetAllFilesSBClick);
  EXPECT_EQ(ReadBytes(SavePath("b.zip")), "content of b.zip") << "replaced in place";
  EXPECT_EQ(SaveDirNames(root / "save").size(), 6u);
}

// Two of four files already exist, so the batch starts at New: 2 and that figure falls only when a
// new file is done.
TEST_F(QueueTest, ProgressTitleAndNewFigureFollowABatchOfFour) {
  ServeFiles({"a.zip", "b.zip", "c.zip", "d.zip"});
  WriteBytes(SavePath("b.zip"), "x");
  WriteBytes(SavePath("d.zip"), "x");
  saveTo.Rescan();
  Go(server.Url("/dir/index.html"));
  // Clearing the call log leaves only the title and caption updates of this batch.
  view.Calls.clear();
  // The title moves in quarter steps for the four files and returns to the bare title once the
  // batch is over.
  RunCommand(&TBrivvController::GetAllFilesSBClick);
  EXPECT_THAT(view.Titles(), ElementsAre("Brivv! - [25%]", "Brivv! - [25%]", "Brivv! - [50%]",
                                         "Brivv! - [75%]", "Brivv! - [100%]", "Brivv!"));
  std::vector<std::string> newFigures;
  for (const std::string& c : view.Calls) {
    // rfind at position 0 is a prefix test on the "files " call; the substring from "New:" keeps
    // only the tail, such as "New: 2):".
    if (c.rfind("files ", 0) == 0) newFigures.push_back(c.substr(c.find("New:")));
  }
  // The selection, a (new) done, b (present) done, c (new) done, d (present) done, then the
  // done refresh.
  EXPECT_THAT(newFigures,
              ElementsAre("New: 2):", "New: 1):", "New: 1):", "New: 0):", "New: 0):", "New: 0):"));
  // The file label shows the batch ended normally.
  EXPECT_EQ(view.FileLabel, "(Done)");
}

// While b.zip is held, a row above the current one and a row below it are selected; only the row
// below is reached by the running batch.
TEST_F(QueueTest, SelectingBelowTheCurrentFileJoinsTheBatchAboveDoesNot) {
  ServeFiles({"a.zip", "b.zip", "c.zip", "d.zip", "e.zip"});
  // The HEAD passes and only the GET is held, so the batch is inside b.zip when the test changes
  // the selection.
  server.On("/dir/b.zip", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text("content of b.zip");
    response.holdBeforeHeaders = r.method == "GET";
    return response;
  });
  Go(server.Url("/dir/index.html"));
  TEntryList& files = controller->Lists.FileView;
  files.SetSelected(RowOf(files, "b.zip"), true);
  files.SetSelected(RowOf(files, "c.zip"), true);
  controller->GetSelectedFilesSBClick();
  // The held GET shows that b.zip is the current file before a.zip and e.zip are selected.
  ASSERT_TRUE(loop.RunUntil([&] { return server.Stalled() >= 1; }, std::chrono::seconds(10)));
  files.SetSelected(RowOf(files, "a.zip"), true);
  files.SetSelected(RowOf(files, "e.zip"), true);
  // After release the batch goes on downward: c, then the newly selected e, but never back up to
  // a.
  server.Release();
  ASSERT_TRUE(Wait());
  EXPECT_TRUE(Exists(SavePath("b.zip")));
  EXPECT_TRUE(Exists(SavePath("c.zip")));
  EXPECT_TRUE(Exists(SavePath("e.zip")));
  EXPECT_FALSE(Exists(SavePath("a.zip")));
  // a.zip was passed over, not dropped: it keeps its selection for a later Get Selected.
  EXPECT_TRUE(files[RowOf(files, "a.zip")].Selected);
}

// A double click with nothing selected does nothing; with one row selected it downloads that file
// alone.
TEST_F(QueueTest, DoubleClickOnAFileDownloadsItAloneAndEndsWithTheDoneActions) {
  ServeFiles({"a.zip", "b.zip"});
  Go(server.Url("/dir/index.html"));
  controller->FileViewDblClick();
  ASSERT_TRUE(Wait());
  EXPECT_TRUE(FileRequests().empty()) << "no selection: nothing downloads";
  // Row 1 is b.zip, as the expected requests show.
  controller->Lists.FileView.SetSelected(1, true);
  view.Calls.clear();
  RunCommand(&TBrivvController::FileViewDblClick);
  EXPECT_THAT(FileRequests(), ElementsAre("HEAD /dir/b.zip", "GET /dir/b.zip"));
  // A single-file download never puts a percentage in the title, and the check on the next line
  // makes sure titles were set at all.
  EXPECT_THAT(view.Titles(), ::testing::Each("Brivv!"));  // a single file shows no percentage
  EXPECT_FALSE(view.Titles().empty());
  EXPECT_EQ(view.StatusTexts(0).back(), "Done.");
  // Its file is on the disk: the entry is present and done, as a queue's entries are.
  const TEntryList& files = controller->Lists.FileView;
  // The double-clicked file ends like a queue entry: present, unselected and out of the New count
  // (2 total, 1 new).
  EXPECT_EQ(files[1].State, fsPresent);
  EXPECT_EQ(files.SelectedCount(), 0u);
  EXPECT_EQ(view.FileCaption, "Files (Total: 2, Selected: 0, New: 1):");
  // Get New then fetches only a.zip, so b.zip is not fetched again as b-0001.zip.
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_THAT(SaveDirNames(root / "save"), ElementsAre("a.zip", "b.zip"));
}

// With both the bark and the sound file enabled, only the bark plays; turning the bark off lets
// the file play instead.
TEST_F(QueueTest, DoneActionsPlayTheBarkInPreferenceToTheWaveFile) {
  ServeFiles({"a.zip"});
  settings.PlaySoundWhenDone = true;
  settings.DoneSoundName = "/tmp/done.wav";
  Go(server.Url("/dir/index.html"));
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_THAT(view.Calls, ::testing::Contains("bark"));
  EXPECT_THAT(view.Calls, ::testing::Not(::testing::Contains("wave /tmp/done.wav")));
  settings.BarkWhenDone = false;
  RunCommand(&TBrivvController::GetAllFilesSBClick);
  EXPECT_THAT(view.Calls, ::testing::Contains("wave /tmp/done.wav"));
}

// The HEAD succeeds but the GET answers 302, so the file starts under its first address and is
// redone from the Location.
TEST_F(QueueTest, AFileRedirectedAtItsDocumentPassIsDeletedAndFetchedFromTheNewAddress) {
  server.On("/dir/index.html",
            [](const HttpRequest&) { return HttpResponse::Text(Listing({"a.zip"})); });
  server.On("/dir/a.zip", [](const HttpRequest& r) {
    // An empty 200 answer to HEAD lets the first pass go through and moves the redirect to the
    // document pass.
    if (r.method == "HEAD") return HttpResponse::Text("");
    HttpResponse moved = HttpResponse::Text("moved", 302, "Found");
    moved.headers.push_back({"Location", "/mirror/a2.zip"});
    return moved;
  });
  server.On("/mirror/a2.zip", [](const HttpRequest&) { return HttpResponse::Text("real"); });
  Go(server.Url("/dir/index.html"));
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_THAT(FileRequests(), ElementsAre("HEAD /dir/a.zip", "GET /dir/a.zip",
                                          "HEAD /mirror/a2.zip", "GET /mirror/a2.zip"));
  // Only the redirect target's last name remains in the directory; nothing of the first a.zip
  // stays behind.
  EXPECT_THAT(SaveDirNames(root / "save"), ElementsAre("a2.zip"));
  EXPECT_EQ(ReadBytes(SavePath("a2.zip")), "real");
  // The list entry keeps the address the page gave, not the one it was redirected to.
  EXPECT_EQ(controller->Lists.FileView[0].URL, server.Url("/dir/a.zip"));
}

// loop.zip redirects to itself on every GET; m.zip after it must never be fetched once the cap
// stops the queue.
TEST_F(QueueTest, ARedirectCycleOfAFileStopsAfterTheCap) {
  server.On("/dir/index.html", [](const HttpRequest&) {
    return HttpResponse::Text(Listing({"loop.zip", "m.zip"}));
  });
  server.On("/dir/m.zip", [](const HttpRequest&) { return HttpResponse::Text("m"); });
  server.On("/dir/loop.zip", [](const HttpRequest& r) {
    if (r.method == "HEAD") return HttpResponse::Text("");
    HttpResponse moved = HttpResponse::Text("", 302, "Found");
    moved.headers.push_back({"Location", "/dir/loop.zip"});
    return moved;
  });
  Go(server.Url("/dir/index.html"));
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  int gets = 0;
  for (const std::string& line : FileRequests()) gets += line == "GET /dir/loop.zip";
  // 21 GETs: the first request and 20 followed redirects, after which the error box names
  // redirects.
  EXPECT_EQ(gets, 21) << "the first try and 20 retries";
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_NE(view.Messages[0].find("redirects"), std::string::npos);
  // QueueIndex -1 means no queue is running.
  EXPECT_EQ(controller->QueueIndex, -1);
  EXPECT_FALSE(Exists(SavePath("m.zip"))) << "the queue stopped";
  // Row 0 is loop.zip, which sorts before m.zip; it stays selected for a later resume.
  EXPECT_TRUE(controller->Lists.FileView[0].Selected);
}

// -------------------------------------------------------------------------------------------
// Following links

TEST_F(QueueTest, FollowAllFollowsTheLinksOfTheCurrentHostAndGathersTheirFiles) {
  // A link to another host that must never be requested; the .invalid name cannot resolve.
  const std::string other = "http://other.invalid/x.html";
  server.On("/dir/index.html", [other](const HttpRequest&) {
    return HttpResponse::Text("<a href=\"p1.html\">1</a><a href=\"P2.HTML\">2</a><a href=\"" +
                              other + "\">o</a>");
  });
  // p1.html adds a file and one more link, but that link is not followed in this run.
  server.On("/dir/p1.html", [](const HttpRequest&) {
    return HttpResponse::Text("<a href=\"one.zip\">z</a><a href=\"deeper.html\">d</a>");
  });
  server.On("/dir/P2.HTML",
            [](const HttpRequest&) { return HttpResponse::Text("<a href=\"two.zip\">z</a>"); });
  // The page is reached under a mixed-case host name; its relative links resolve to that host and
  // are followed, including the upper-case P2.HTML.
  Go(server.Url("/dir/index.html", "LocalHost"));
  RunCommand(&TBrivvController::FollowAllLinksSBClick);

  // Only index, p1 and P2 are fetched, each with HEAD then GET; deeper.html and the other host are
  // added to the list but never requested.
  EXPECT_THAT(RequestLines(),
              ElementsAre("HEAD /dir/index.html", "GET /dir/index.html", "HEAD /dir/p1.html",
                          "GET /dir/p1.html", "HEAD /dir/P2.HTML", "GET /dir/P2.HTML"));
  const TEntryList& files = controller->Lists.FileView;
  EXPECT_EQ(files.Count(), 2u);
  const TEntryList& links = controller->Lists.LinkView;
  // Four links: p1, P2, the other host's page and deeper.html; the two files are one.zip and
  // two.zip.
  EXPECT_EQ(links.Count(), 4u);
  EXPECT_EQ(links.SelectedCount(), 0u) << "followed links are done, added ones never selected";
  EXPECT_FALSE(controller->FollowingLinks);
  // A chain does not restore the bare title at its end, unlike a download batch.
  EXPECT_EQ(view.Title, "Brivv! - [100%]") << "a chain keeps its last percentage";
}

// a.html redirects after its HEAD, b.html answers normally and c.html answers 404.
TEST_F(QueueTest, ANotFoundPageEndsTheChainAndARedirectedOneDoesNot) {
  server.On("/dir/index.html", [](const HttpRequest&) {
    return HttpResponse::Text(
        "<a href=\"a.html\">a</a><a href=\"b.html\">b</a><a href=\"c.html\">c</a>");
  });
  server.On("/dir/a.html", [](const HttpRequest& r) {
    if (r.method == "HEAD") return HttpResponse::Text("");
    HttpResponse moved = HttpResponse::Text("", 302, "Found");
    moved.headers.push_back({"Location", "/dir/z.html"});
    return moved;
  });
  server.On("/dir/b.html", [](const HttpRequest&) { return HttpResponse::Text("b"); });
  server.On("/dir/c.html",
            [](const HttpRequest&) { return HttpResponse::Text("gone", 404, "Not Found"); });
  Go(server.Url("/dir/index.html"));
  const TEntryList& links = controller->Lists.LinkView;
  // Rows are looked up by caption because list order comes from sorting, not from the order of the
  // links on the page.
  controller->Lists.LinkView.SetSelected(RowOf(links, "a.html"), true);
  controller->Lists.LinkView.SetSelected(RowOf(links, "b.html"), true);
  RunCommand(&TBrivvController::FollowSelectedLinksSBClick);
  // a's 302 ended the retrieval quietly and kept the mode: the chain waits for a page that ends
  // normally, here one the user asks for, and then goes on with b.
  EXPECT_TRUE(controller->FollowingLinks);
  // The redirect paused the chain before b.html was requested.
  EXPECT_THAT(RequestLines(), ::testing::Not(::testing::Contains("GET /dir/b.html")));
  // A page that ends normally resumes the waiting chain, which then fetches b.html and ends.
  Go(server.Url("/dir/index.html"));
  EXPECT_THAT(RequestLines(), ::testing::Contains("GET /dir/b.html"));
  // The followed links are done, so none stays selected.
  EXPECT_EQ(links.SelectedCount(), 0u);
  EXPECT_FALSE(controller->FollowingLinks);
  EXPECT_EQ(view.StatusTexts(0).back(), "Done.");

  controller->Lists.LinkView.SetSelected(RowOf(links, "c.html"), true);
  controller->Lists.LinkView.SetSelected(RowOf(links, "b.html"), true);
  const std::size_t before = server.Requests().size();
  // b.html is taken first and c.html second; the 404 then ends the chain with a message.
  RunCommand(&TBrivvController::FollowSelectedLinksSBClick);
  // b first (sorted before c), then c's 404 ends the chain.
  EXPECT_EQ(server.Requests().size(), before + 4);
  EXPECT_THAT(view.Messages, ElementsAre("Not Found"));
  EXPECT_FALSE(controller->FollowingLinks);
}

// -------------------------------------------------------------------------------------------
// Cancel

TEST_F(QueueTest, CancelDuringAPageAsksNothing) {
  // The page sends 1000 body bytes and then holds its GET, so Cancel arrives while the page is
  // being read.
  server.On("/slow.html", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text(std::string(100000, 'x'));
    response.holdMidBody = r.method == "GET";
    response.pauseAfterBodyBytes = 1000;
    return response;
  });
  view.Address = server.Url("/slow.html");
  controller->GoButtonClick();
  ASSERT_TRUE(loop.RunUntil([&] { return server.Stalled() >= 1; }, std::chrono::seconds(10)));
  // Cancel must come before the release, so the held transfer ends as cancelled rather than
  // completing.
  controller->CancelBtnClick();
  server.Release();
  ASSERT_TRUE(Wait());
  // A cancelled page asks no question, unlike a cancelled file, which leaves a partial file
  // behind.
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_EQ(view.Status[0], "Canceled.");
  EXPECT_THAT(view.StatusTexts(0), ::testing::Contains("Brivv Cancelled."));
  // Cancelling returns the progress bar to its minimum and turns the Cancel button off.
  EXPECT_EQ(view.ProgressPosition, view.ProgressMin);
  EXPECT_EQ(view.FileLabel, "(Cancelled)");
  EXPECT_EQ(view.Title, "Brivv!");
  EXPECT_FALSE(view.Enabled["Cancel"]);
}

// Parameterised by the answer the user gives to the partial-file question.
class CancelFileTest : public QueueTest, public ::testing::WithParamInterface<TModalResult> {};

// big.zip exists, so the new copy is written as big-0001.zip.part; Cancel asks about that partial
// file alone, and the answer decides whether it stays.
TEST_P(CancelFileTest, TheAnswerDecidesWhetherExactlyThePartialFileGoes) {
  ServeFiles({"a.zip", "big.zip"});
  server.On("/dir/big.zip", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text(std::string(100000, 'x'));
    response.holdMidBody = r.method == "GET";
    response.pauseAfterBodyBytes = 1000;
    return response;
  });
  // This older copy must survive whatever the answer is.
  WriteBytes(SavePath("big.zip"), "an older big.zip");
  saveTo.Rescan();
  Go(server.Url("/dir/index.html"));
  controller->Lists.FileView.SetSelected(RowOf(controller->Lists.FileView, "big.zip"), true);
  controller->GetSelectedFilesSBClick();
  ASSERT_TRUE(loop.RunUntil([&] { return server.Stalled() >= 1; }, std::chrono::seconds(10)));
  // The answer is queued before Cancel so the question that Cancel raises takes it.
  view.MessageAnswers.push_back(GetParam());
  controller->CancelBtnClick();
  server.Release();
  ASSERT_TRUE(Wait());
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0], "Remove Partial File: \"" + SavePath("big-0001.zip.part") + "\"?");
  // Yes removes the .part file and No keeps it; in neither case is it renamed to its final name.
  EXPECT_EQ(Exists(SavePath("big-0001.zip.part")), GetParam() == mrNo) << "No keeps it as it is";
  EXPECT_FALSE(Exists(SavePath("big-0001.zip"))) << "a partial file never takes the final name";
  EXPECT_EQ(ReadBytes(SavePath("big.zip")), "an older big.zip");
  EXPECT_EQ(view.Status[0], "Canceled.");
}

INSTANTIATE_TEST_SUITE_P(YesAndNo, CancelFileTest, ::testing::Values(mrYes, mrNo));

// Three messages are posted and Cancel is pressed before the loop runs; of them only WM_GO is
// removed, and the other two keep their order.
TEST_F(QueueTest, CancelRemovesOnlyTheFirstPendingEngineMessage) {
  controller->PostMessage(WM_REMOVEFILE, "/nonexistent");
  controller->PostMessage(WM_GO);
  controller->PostMessage(WM_NEXTLINK);
  controller->CancelBtnClick();
  ASSERT_EQ(controller->Messages.Pending(), 2u);
  EXPECT_EQ(controller->Messages.Messages()[0].Msg, WM_REMOVEFILE);
  EXPECT_EQ(controller->Messages.Messages()[1].Msg, WM_NEXTLINK);
}

// -------------------------------------------------------------------------------------------
// Errors

const char kRefusedMessagePrefix[] = "The following Error has occured:\r\r\"";
// The parts are joined by carriage returns, and the caller's text is quoted between prefix and
// suffix.
const char kMessageSuffix[] =
    "\"\r\rFile(s) may be missing or damaged.\rCorrect problem and press \"Selected\" to Resume.";

// ErrorMessageText is static and concatenates prefix, text and suffix; an empty text leaves the
// two quote marks side by side.
TEST(ErrorMessage, IsBuiltExactly) {
  EXPECT_EQ(TBrivvController::ErrorMessageText("Oops"),
            std::string(kRefusedMessagePrefix) + "Oops" + kMessageSuffix);
  EXPECT_EQ(TBrivvController::ErrorMessageText(""),
            std::string(kRefusedMessagePrefix) + kMessageSuffix);
}

TEST_F(QueueTest, AResetMidBodyStopsTheBatchAtThatFile) {
  ServeFiles({"a.zip", "b.zip", "c.zip"});
  server.On("/dir/b.zip", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text(std::string(50000, 'b'));
    if (r.method == "GET") response.resetAfterBodyBytes = 1000;
    return response;
  });
  Go(server.Url("/dir/index.html"));
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  ASSERT_EQ(view.Messages.size(), 1u);
  // rfind at position 0 checks that the box begins with the prefix; the suffix is only checked for
  // presence.
  EXPECT_EQ(view.Messages[0].rfind(kRefusedMessagePrefix, 0), 0u) << view.Messages[0];
  EXPECT_NE(view.Messages[0].find(kMessageSuffix), std::string::npos);
  EXPECT_EQ(controller->QueueIndex, -1);
  EXPECT_TRUE(Exists(SavePath("a.zip")));
  EXPECT_FALSE(Exists(SavePath("c.zip")));
  const TEntryList& files = controller->Lists.FileView;
  // b and c both stay selected, so "Selected" resumes from the failed file, as the message says.
  EXPECT_TRUE(files[RowOf(files, "b.zip")].Selected);
  EXPECT_TRUE(files[RowOf(files, "c.zip")].Selected);
}

// The port belongs to a server that is destroyed at the end of the inner block, so the address is
// expected to refuse the connection.
TEST_F(QueueTest, ARefusedConnectionShowsTheErrorAndNothingElseHappens) {
  int port;
  {
    HttpServer gone;
    port = gone.Port();
  }
  view.Address = "http://127.0.0.1:" + std::to_string(port) + "/x.html";
  controller->GoButtonClick();
  ASSERT_TRUE(Wait());
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].rfind(kRefusedMessagePrefix, 0), 0u);
  // After a refused connection the Dog control stays disabled and exactly one error is counted.
  EXPECT_FALSE(view.Enabled["Dog"]);
  EXPECT_EQ(controller->Report.Errors, 1);
}

// -------------------------------------------------------------------------------------------
// Time-outs

class TimeoutTest : public QueueTest {
 protected:
  // A short time-out unit makes the stalls below outlast it and raise the time-out question within
  // the test's run.
  void SetUp() override { controller->HTTP1.SetTimeoutUnit(std::chrono::milliseconds(150)); }
  // b.zip's body stalls for `pause` after 100 bytes.
  void StallB(std::chrono::milliseconds pause) {
    ServeFiles({"a.zip", "b.zip", "c.zip"});
    server.On("/dir/b.zip", [pause](const HttpRequest& r) {
      HttpResponse response = HttpResponse::Text(std::string(1000, 'b'));
      if (r.method == "GET") {
        // Only the GET stalls; the HEAD pass answers at once.
        response.pauseAfterBodyBytes = 100;
        response.pauseFor = pause;
      }
      return response;
    });
    Go(server.Url("/dir/index.html"));
  }
};

// A 700 ms stall outlasts at least one time-out; Retry keeps waiting until the rest arrives, and
// six queued answers are enough for every question the stall can raise.
TEST_F(TimeoutTest, RetryKeepsWaitingUntilTheServerResumes) {
  StallB(std::chrono::milliseconds(700));
  view.TimeoutAnswers.assign({mrRetry, mrRetry, mrRetry, mrRetry, mrRetry, mrRetry});
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_GE(view.TimeoutQuestions, 1);
  // Retry keeps the bytes already received, and the file is saved complete.
  EXPECT_EQ(ReadBytes(SavePath("b.zip")), std::string(1000, 'b'));
  EXPECT_TRUE(Exists(SavePath("c.zip")));
}

// A 3000 ms stall with Skip as the only answer: the question comes once, b is given up and c is
// still fetched.
TEST_F(TimeoutTest, SkipGoesOnWithTheNextFile) {
  StallB(std::chrono::milliseconds(3000));
  view.TimeoutAnswers.assign({mrIgnore});
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_EQ(view.TimeoutQuestions, 1);
  EXPECT_TRUE(Exists(SavePath("c.zip")));
  EXPECT_EQ(view.StatusTexts(0).back(), "Done.");
}

// A chain ended by an error leaves the following-links mode on; a file skipped later goes on
// with the next file, and never takes its queue position for a link's.
TEST_F(TimeoutTest, SkipAfterAChainEndedByAnErrorGoesOnWithTheFiles) {
  // broken.html is reset after 100 body bytes, ending the chain with an error and leaving
  // FollowingLinks set.
  StallB(std::chrono::milliseconds(3000));
  server.On("/dir/index.html", [](const HttpRequest&) {
    return HttpResponse::Text(Listing({"a.zip", "b.zip", "c.zip", "broken.html"}));
  });
  server.On("/dir/broken.html", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text(std::string(5000, 'x'));
    if (r.method == "GET") response.resetAfterBodyBytes = 100;
    return response;
  });
  Go(server.Url("/dir/index.html"));
  TEntryList& links = controller->Lists.LinkView;
  links.SetSelected(RowOf(links, "broken.html"), true);
  RunCommand(&TBrivvController::FollowSelectedLinksSBClick);
  ASSERT_EQ(controller->Report.Errors, 1);
  ASSERT_TRUE(controller->FollowingLinks);
  // Reselecting broken.html gives the later queue a selected link it might take by mistake.
  links.SetSelected(RowOf(links, "broken.html"), true);
  // The request count marks where the log of the file batch starts, for the slice checked below.
  const std::size_t requests = server.Requests().size();
  view.TimeoutAnswers.assign({mrIgnore});
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_EQ(view.TimeoutQuestions, 1);
  EXPECT_TRUE(Exists(SavePath("c.zip")));
  const std::vector<std::string> lines = RequestLines();
  // The slice from the mark is only the batch's traffic, and none of it may be broken.html.
  EXPECT_THAT(std::vector<std::string>(lines.begin() + static_cast<long>(requests), lines.end()),
              ::testing::Not(::testing::Contains(::testing::HasSubstr("broken.html"))));
  EXPECT_TRUE(links[RowOf(links, "broken.html")].Selected) << "no link was taken for a file";
}

// The dialog closed from its frame answers as its default button does: the file is skipped, the
// report says so, and the queue goes on and ends as after Skip, one or four at once.
TEST_F(TimeoutTest, ClosingTheDialogFromItsFrameSkipsTheFile) {
  // Each case pairs how many downloads run at once with the answer given to the time-out dialog;
  // mrCancel is the frame's close button.
  const struct {
    const char* name;
    int atOnce;
    TModalResult answer;
  } cases[] = {
      {"Skip, one at a time", 1, mrIgnore},
      {"closed from the frame, one at a time", 1, mrCancel},
      {"Skip, four at once", 4, mrIgnore},
      {"closed from the frame, four at once", 4, mrCancel},
  };
  StallB(std::chrono::milliseconds(3000));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The save-to directory is emptied, rescanned and the report cleared, so each case starts with
    // all three files new.
    std::filesystem::remove_all(root / "save");
    std::filesystem::create_directories(root / "save");
    saveTo.Rescan();
    // With four at once, all three files run together, yet the stalled b.zip still draws exactly
    // one question.
    settings.DownloadsAtOnce = c.atOnce;
    controller->Report = {};
    view.TimeoutQuestions = 0;
    view.TimeoutAnswers.assign({c.answer});
    RunCommand(&TBrivvController::GetAllFilesSBClick);
    EXPECT_EQ(view.TimeoutQuestions, 1);
    ASSERT_EQ(controller->Report.FailedDownloads.size(), 1u);
    EXPECT_EQ(controller->Report.FailedDownloads[0].Address, server.Url("/dir/b.zip"));
    // The skipped file is reported by its address with this exact reason.
    EXPECT_EQ(controller->Report.FailedDownloads[0].Reason, "no answer from the server (skipped)");
    EXPECT_TRUE(Exists(SavePath("a.zip")));
    EXPECT_TRUE(Exists(SavePath("c.zip")));
    EXPECT_EQ(controller->QueueIndex, -1);
    EXPECT_EQ(view.Status[0], "Done.");
    EXPECT_EQ(view.FileLabel, "(Done)");
    EXPECT_EQ(view.Title, "Brivv!");
    EXPECT_FALSE(view.Enabled["Cancel"]);
    EXPECT_FALSE(view.Enabled["Dog"]);
    // GetNew stays enabled because b.zip was not saved and still counts as new.
    EXPECT_TRUE(view.Enabled["GetNew"]) << "the skipped file is still new";
    EXPECT_TRUE(controller->Lists.FileView[RowOf(controller->Lists.FileView, "b.zip")].Selected);
  }
}

// Abort acts as Cancel: the partial b.zip is offered for removal, Yes removes it, and c.zip is
// never started.
TEST_F(TimeoutTest, AbortCancels) {
  StallB(std::chrono::milliseconds(3000));
  view.TimeoutAnswers.assign({mrAbort});
  view.MessageAnswers.push_back(mrYes);
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_EQ(view.Status[0], "Canceled.");
  EXPECT_FALSE(Exists(SavePath("b.zip"))) << "the partial file was removed on Yes";
  EXPECT_FALSE(Exists(SavePath("c.zip")));
}

// A chain ended by an error leaves nothing running: the next Go retrieves a page of its own,
// with lists of its own unless accumulating, and ends with "Done.".
TEST_F(QueueTest, AGoAfterAChainEndedByAnErrorEndsTheFollowingMode) {
  // broken.html resets mid-body to end the chain with an error; other.html is a page with one
  // file.
  server.On("/dir/index.html", [](const HttpRequest&) {
    return HttpResponse::Text(Listing({"a.zip", "broken.html"}));
  });
  server.On("/dir/broken.html", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text(std::string(5000, 'x'));
    if (r.method == "GET") response.resetAfterBodyBytes = 100;
    return response;
  });
  server.On("/dir/other.html",
            [](const HttpRequest&) { return HttpResponse::Text(Listing({"o.zip"})); });
  Go(server.Url("/dir/index.html"));
  TEntryList& links = controller->Lists.LinkView;
  links.SetSelected(RowOf(links, "broken.html"), true);
  RunCommand(&TBrivvController::FollowSelectedLinksSBClick);
  ASSERT_EQ(controller->Report.Errors, 1);
  // Without accumulation this Go replaces both lists and clears the following mode.
  Go(server.Url("/dir/other.html"));
  EXPECT_FALSE(controller->FollowingLinks);
  EXPECT_EQ(view.StatusTexts(0).back(), "Done.");
  ASSERT_EQ(controller->Lists.FileView.Count(), 1u) << "the old page's entries are gone";
  EXPECT_EQ(controller->Lists.FileView[0].Caption, "o.zip");
}

// Go during a download queue ends the queue: a time-out of its page skipped later goes on with
// nothing of that queue.
TEST_F(QueueTest, SkipAfterAGoThatInterruptedAQueueDoesNotTakeItUpAgain) {
  // a.zip's GET is held before headers, so the queue is inside a.zip when Go is pressed; slow.html
  // stalls 3000 ms after 100 bytes.
  ServeFiles({"a.zip", "b.zip", "c.zip"});
  server.On("/dir/a.zip", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text("content of a.zip");
    response.holdBeforeHeaders = r.method == "GET";
    return response;
  });
  server.On("/slow.html", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text(std::string(1000, 's'));
    if (r.method == "GET") {
      response.pauseAfterBodyBytes = 100;
      response.pauseFor = std::chrono::milliseconds(3000);
    }
    return response;
  });
  Go(server.Url("/dir/index.html"));
  controller->GetAllFilesSBClick();
  // Waiting for the held request makes sure the queue has started before the Go interrupts it.
  ASSERT_TRUE(loop.RunUntil([&] { return server.Stalled() >= 1; }, std::chrono::seconds(10)));
  // The page keeps the queue's entries in the lists; short time-outs from now on: the page's
  // comes, the held file's has no turn of the loop.
  settings.AccumulateLinksAndFiles = true;
  // The shorter unit only takes effect here, so the queue's own file does not time out before the
  // Go.
  controller->HTTP1.SetTimeoutUnit(std::chrono::milliseconds(150));
  view.TimeoutAnswers.assign({mrIgnore});
  view.Address = server.Url("/slow.html");
  controller->GoButtonClick();
  ASSERT_TRUE(Wait());
  // a.zip is released only after the page's run has ended, so its late answer cannot restart the
  // queue.
  server.Release();
  EXPECT_EQ(view.TimeoutQuestions, 1);
  const TEntryList& files = controller->Lists.FileView;
  for (const char* name : {"b.zip", "c.zip"}) {
    // b and c were never requested and stay selected, so Skip on the page did not take the queue
    // up again.
    EXPECT_THAT(RequestLines(), ::testing::Not(Contains(HasSubstr(name))));
    ASSERT_GE(RowOf(files, name), 0) << name;
    EXPECT_TRUE(files[RowOf(files, name)].Selected) << name;
  }
  EXPECT_EQ(controller->QueueIndex, -1);
  EXPECT_EQ(view.StatusTexts(0).back(), "Done.");
}

// A time-out of kind 1 neither changes keepWaiting nor shows the dialog.
TEST_F(QueueTest, TimeOutsOfOtherKindsShowNothing) {
  bool keepWaiting = true;
  controller->HTTP1Timeout(1, keepWaiting);
  EXPECT_TRUE(keepWaiting);
  EXPECT_EQ(view.TimeoutQuestions, 0);
}

// -------------------------------------------------------------------------------------------
// Every way a download goes wrong: nothing under the final name unless it is complete and
// exact, a good local copy survives overwriting, the report says failed, and the entry stays
// new so that the next Get New fetches it.

// Trouble of the local side while a case's first Get runs.
enum class LocalTrouble {
  // No local trouble: the download meets only what the server sends.
  kNone,
  kFullDisk,  // writes past 40 KiB fail (EFBIG, as a file-size limit makes them)
  kReadOnly,  // the save-to directory may not be written to
};

// One row of the fault table; question names the case in the trace, and the remaining fields give
// what the server does, the time-out answer, the local trouble and the expected reason.
struct FaultCase {
  const char* question;
  std::function<HttpResponse(const HttpRequest&)> serve;  // answers /dir/a.zip
  TModalResult timeoutAnswer = mrNone;                    // mrNone: no time-out expected
  LocalTrouble trouble = LocalTrouble::kNone;
  std::string reason = {};  // part of the reported reason and of the error box, when given
};

// Makes a LocalTrouble for its life. The file-size limit is this process's own and is lifted
// again, SIGXFSZ ignored meanwhile; root, who writes anywhere, drops the capability that lets it
// from this thread (the one the controller runs on) and takes it back.
class LocalTroubleScope {
 public:
  // Sets the trouble up in the constructor and undoes it in the destructor, so it lasts only as
  // long as the scope.
  LocalTroubleScope(LocalTrouble trouble, const std::string& saveDir)
      : m_trouble(trouble), m_saveDir(saveDir) {
    if (trouble == LocalTrouble::kFullDisk) {
      // SIGXFSZ would end the process when a write passes the limit; ignoring it makes the write
      // fail with EFBIG instead.
      struct sigaction ignore {};
      ignore.sa_handler = SIG_IGN;
      ::sigaction(SIGXFSZ, &ignore, &m_oldAction);
      ::getrlimit(RLIMIT_FSIZE, &m_oldLimit);
      rlimit low = m_oldLimit;
      // 40 KiB is below kGood's 100000 bytes, so the write of a.zip.part fails partway.
      low.rlim_cur = 40 * 1024;
      EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    } else if (trouble == LocalTrouble::kReadOnly) {
      ::chmod(saveDir.c_str(), 0555);
      // Version 3 headers take two data words; bit 1 of the first word is CAP_DAC_OVERRIDE, which
      // lets root write regardless of mode.
      if (::syscall(SYS_capget, &m_capHeader, m_caps) == 0) {
        __user_cap_data_struct without[2] = {m_caps[0], m_caps[1]};
        // Only the effective set loses the bit; it stays permitted, which is what lets the
        // destructor raise it again.
        without[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        // Records whether the drop happened, so the destructor restores the capabilities only
        // then.
        m_capsDropped = ::syscall(SYS_capset, &m_capHeader, without) == 0;
      }
    }
  }
  // Undoes the setup: the limit before the signal action, and the capabilities before the
  // directory's mode.
  ~LocalTroubleScope() {
    if (m_trouble == LocalTrouble::kFullDisk) {
      ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
      ::sigaction(SIGXFSZ, &m_oldAction, nullptr);
    } else if (m_trouble == LocalTrouble::kReadOnly) {
      if (m_capsDropped) ::syscall(SYS_capset, &m_capHeader, m_caps);
      ::chmod(m_saveDir.c_str(), 0755);
    }
  }
  // Not copyable, so the trouble is undone exactly once.
  LocalTroubleScope(const LocalTroubleScope&) = delete;
  LocalTroubleScope& operator=(const LocalTroubleScope&) = delete;

 private:
  LocalTrouble m_trouble;
  std::string m_saveDir;
  struct sigaction m_oldAction {};
  rlimit m_oldLimit{};
  // Pid 0 in the header means the calling thread.
  __user_cap_header_struct m_capHeader{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct m_caps[2]{};
  bool m_capsDropped = false;
};

// The good body, 100000 bytes; every fault case breaks off at half of it or fails before it is
// written.
const std::string kGood(100000, 'g');

// Sends 50000 of the 100000 bytes on GET and then stalls 3000 ms, well past the short time-out.
HttpResponse StallHalfWay(const HttpRequest& r) {
  HttpResponse response = HttpResponse::Text(kGood);
  if (r.method == "GET") {
    response.pauseAfterBodyBytes = 50000;
    response.pauseFor = std::chrono::milliseconds(3000);
  }
  return response;
}

// Server faults and local faults: a stall answered Skip or Abort, error statuses, a reset, a short
// body, a redirect loop, a full disk and a read-only directory.
std::vector<FaultCase> FaultCases() {
  return {
      {"stalled half way, then Skip", StallHalfWay, mrIgnore},
      {"stalled half way, then Abort", StallHalfWay, mrAbort},
      {"404 with a body",
       [](const HttpRequest&) {
         return HttpResponse::Text("<h1>no such file</h1>", 404, "Not Found");
       }},
      {"500",
       [](const HttpRequest&) { return HttpResponse::Text("oops", 500, "Internal Server Error"); }},
      {"reset half way",
       [](const HttpRequest& r) {
         HttpResponse response = HttpResponse::Text(kGood);
         if (r.method == "GET") response.resetAfterBodyBytes = 50000;
         return response;
       }},
      {"body shorter than its Content-Length",
       [](const HttpRequest&) {
         // Close framing with a declared length of 100000 but only 50000 bytes sent, so the
         // connection ends early.
         HttpResponse response = HttpResponse::Text(kGood.substr(0, 50000));
         response.framing = HttpResponse::Framing::kClose;
         response.headers.push_back({"Content-Length", "100000"});
         return response;
       }},
      {"redirected more than 20 times",
       [](const HttpRequest& r) {
         // HEAD succeeds; each GET redirects to itself, so the document pass runs into the
         // redirect cap.
         if (r.method == "HEAD") return HttpResponse::Text("");
         HttpResponse moved = HttpResponse::Text("moved", 302, "Found");
         moved.headers.push_back({"Location", "/dir/a.zip"});
         return moved;
       }},
      {"full disk", [](const HttpRequest&) { return HttpResponse::Text(kGood); }, mrNone,
       LocalTrouble::kFullDisk, "a.zip.part\": File too large"},
      {"read-only save-to directory", [](const HttpRequest&) { return HttpResponse::Text(kGood); },
       mrNone, LocalTrouble::kReadOnly, "a.zip.part\": Permission denied"},
  };
}

// The parameter says whether a good copy exists and overwriting is on.
class FaultTest : public QueueTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override { controller->HTTP1.SetTimeoutUnit(std::chrono::milliseconds(150)); }
};

// Every fault case is run twice, over an empty directory and over a good copy with overwriting,
// and a mended server must fetch the file whole afterwards.
TEST_P(FaultTest, AFailedDownloadLeavesNoFileUnderItsNameAndStaysNew) {
  const bool overwrite = GetParam();
  settings.OverwriteFile = overwrite;
  for (const FaultCase& c : FaultCases()) {
    SCOPED_TRACE(std::string(c.question) + (overwrite ? ", overwriting a good copy" : ""));
    std::filesystem::remove_all(root / "save");
    std::filesystem::create_directories(root / "save");
    // The good copy that overwriting must not destroy when the download fails.
    if (overwrite) WriteBytes(SavePath("a.zip"), "the good copy");
    saveTo.Rescan();
    controller->Report = {};
    view.Messages.clear();
    view.TimeoutQuestions = 0;
    view.MessageAnswers.clear();
    view.TimeoutAnswers.clear();
    // Only cases with a time-out queue an answer; others must not ask.
    if (c.timeoutAnswer != mrNone) view.TimeoutAnswers.push_back(c.timeoutAnswer);
    server.On("/dir/index.html",
              [](const HttpRequest&) { return HttpResponse::Text(Listing({"a.zip"})); });
    // Replaces the previous case's handler for a.zip.
    server.On("/dir/a.zip", c.serve);
    Go(server.Url("/dir/index.html"));
    {
      // The trouble lasts for the first Get only; it ends before the asserts and before the second
      // Get.
      LocalTroubleScope trouble(c.trouble, root / "save");
      if (overwrite) {
        // With a good copy present a.zip is not new, so Get All is needed to fetch it over the
        // copy.
        RunCommand(&TBrivvController::GetAllFilesSBClick);
      } else {
        RunCommand(&TBrivvController::GetNewFilesSBClick);
      }
    }
    if (c.timeoutAnswer != mrNone) {
      EXPECT_EQ(view.TimeoutQuestions, 1);
    }

    if (overwrite) {
      EXPECT_EQ(ReadBytes(SavePath("a.zip")), "the good copy");
    } else {
      EXPECT_FALSE(Exists(SavePath("a.zip")));
    }
    // No other name may appear: a failed download leaves at most its .part file and no numbered
    // copy.
    for (const std::string& name : SaveDirNames(root / "save")) {
      EXPECT_TRUE(name == "a.zip" || name == "a.zip.part") << name;
    }
    EXPECT_TRUE(controller->Report.Downloaded.empty());
    ASSERT_EQ(controller->Report.FailedDownloads.size(), 1u);
    EXPECT_EQ(controller->Report.FailedDownloads[0].Address, server.Url("/dir/a.zip"));
    if (!c.reason.empty()) {
      EXPECT_THAT(controller->Report.FailedDownloads[0].Reason, HasSubstr(c.reason));
      EXPECT_THAT(view.Messages, Contains(HasSubstr(c.reason))) << "the error box names the file";
    }
    const TListEntry& entry = controller->Lists.FileView[0];
    // Failure keeps the entry as it was: present over the good copy, otherwise still new.
    EXPECT_EQ(entry.State, overwrite ? fsPresent : fsNew);

    // The server mends its ways: the next Get New (Get All over the good copy) fetches it whole.
    server.On("/dir/a.zip", [](const HttpRequest&) { return HttpResponse::Text(kGood); });
    if (overwrite) {
      RunCommand(&TBrivvController::GetAllFilesSBClick);
    } else {
      RunCommand(&TBrivvController::GetNewFilesSBClick);
    }
    EXPECT_EQ(ReadBytes(SavePath("a.zip")), kGood);
    EXPECT_EQ(controller->Lists.FileView[0].State, fsPresent);
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutOverwrite, FaultTest, ::testing::Bool());

// Skip on b.zip's stall asks about b.zip.part; answering No keeps the 100 bytes received before
// the stall under the temporary name.
TEST_F(TimeoutTest, SkipAsksAboutThePartialFileAndNoKeepsItUnderItsTemporaryName) {
  StallB(std::chrono::milliseconds(3000));
  view.TimeoutAnswers.assign({mrIgnore});
  view.MessageAnswers.push_back(mrNo);
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_THAT(view.Messages,
              ElementsAre("Remove Partial File: \"" + SavePath("b.zip.part") + "\"?"));
  EXPECT_EQ(ReadBytes(SavePath("b.zip.part")), std::string(100, 'b'));
  EXPECT_FALSE(Exists(SavePath("b.zip")));
  EXPECT_TRUE(Exists(SavePath("c.zip"))) << "Skip goes on with the next file";
  const TEntryList& files = controller->Lists.FileView;
  // The skipped file stays selected and new, so Get Selected or Get New takes it up again.
  EXPECT_TRUE(files[RowOf(files, "b.zip")].Selected) << "not done: Get Selected takes it up";
  EXPECT_EQ(files[RowOf(files, "b.zip")].State, fsNew);
}

// a.zip's GET is held after 3 body bytes; meanwhile another writer creates a.zip, so the finished
// download takes a-0001.zip and leaves their file alone.
TEST_F(QueueTest, AFileNameTakenWhileDownloadingGetsTheNextNumber) {
  ServeFiles({"a.zip"});
  server.On("/dir/a.zip", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text("downloaded a");
    response.holdMidBody = r.method == "GET";
    response.pauseAfterBodyBytes = 3;
    return response;
  });
  Go(server.Url("/dir/index.html"));
  controller->GetNewFilesSBClick();
  ASSERT_TRUE(loop.RunUntil([&] { return server.Stalled() >= 1; }, std::chrono::seconds(10)));
  WriteBytes(SavePath("a.zip"), "another program's a");
  server.Release();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(ReadBytes(SavePath("a.zip")), "another program's a");
  EXPECT_EQ(ReadBytes(SavePath("a-0001.zip")), "downloaded a");
  EXPECT_THAT(controller->Report.Downloaded, ElementsAre(SavePath("a-0001.zip")));
}

// A link with a space and one with eight-bit bytes: the request path is percent-encoded, while the
// list entry and the saved name keep the bytes as written.
TEST_F(QueueTest, AddressesWithSpacesAndEightBitBytesArePercentEncodedWhenRequested) {
  server.On("/dir/index.html", [](const HttpRequest&) {
    return HttpResponse::Text("<a href=\"my file.zip\">s</a><a href=\"caf\xc3\xa9.zip\">e</a>");
  });
  server.On("/dir/my%20file.zip", [](const HttpRequest&) { return HttpResponse::Text("space"); });
  server.On("/dir/caf%C3%A9.zip", [](const HttpRequest&) { return HttpResponse::Text("eight"); });
  Go(server.Url("/dir/index.html"));
  // Row 1 because the eight-bit name sorts before "my file.zip".
  ASSERT_EQ(RowOf(controller->Lists.FileView, "my file.zip"), 1);
  EXPECT_EQ(controller->Lists.FileView[1].URL, server.Url("/dir/my file.zip"));
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  // Only when the box is empty is the download check meaningful; the streamed message names the
  // first error otherwise.
  EXPECT_TRUE(view.Messages.empty()) << view.Messages[0];
  EXPECT_EQ(ReadBytes(SavePath("my file.zip")), "space");
  EXPECT_EQ(ReadBytes(SavePath("caf\xc3\xa9.zip")), "eight");
}

// The save-to directory is watched: what other programs do there changes the marks and counts
// within a second, whatever the directory goes through.
class WatchTest : public QueueTest {
 protected:
  // Each watch test starts with a.zip and b.zip listed and both new.
  void SetUp() override {
    ServeFiles({"a.zip", "b.zip"});
    Go(server.Url("/dir/index.html"));
    ASSERT_EQ(view.FileCaption, "Files (Total: 2, Selected: 0, New: 2):");
  }
  // Serves the loop until the file caption reads caption (the watch gathers events briefly).
  bool CaptionBecomes(const std::string& caption) {
    return loop.RunUntil([&] { return view.FileCaption == caption; }, std::chrono::seconds(1));
  }
  // Counts caption updates by their "files " prefix in the call log.
  int CaptionUpdates() const {
    return static_cast<int>(std::count_if(view.Calls.begin(), view.Calls.end(),
                                          [](auto& c) { return c.rfind("files ", 0) == 0; }));
  }
  // Returns the mark of the entry with that caption as an int, so comparisons with fsPresent or
  // fsNew work directly.
  int State(const std::string& name) const {
    const TEntryList& files = controller->Lists.FileView;
    return files[RowOf(files, name)].State;
  }
  static constexpr const char* kOneNew = "Files (Total: 2, Selected: 0, New: 1):";
  static constexpr const char* kTwoNew = "Files (Total: 2, Selected: 0, New: 2):";
};

// A shell process writes a.zip, so the change comes from outside the controller.
TEST_F(WatchTest, AFileAnotherProgramSavesOrRemovesChangesItsMarkAndTheCounts) {
  RunProcess({"/bin/sh", "-c", "echo theirs > '" + SavePath("a.zip") + "'"});
  ASSERT_TRUE(CaptionBecomes(kOneNew));
  EXPECT_EQ(State("a.zip"), fsPresent);
  EXPECT_TRUE(view.Enabled["GetAll"]);

  // Their download in progress is not the file.
  RunProcess({"/bin/sh", "-c", "echo half > '" + SavePath("b.zip.part") + "'"});
  // A .part file from another program must not mark b.zip present; the full second passes without
  // that caption.
  EXPECT_FALSE(CaptionBecomes("Files (Total: 2, Selected: 0, New: 0):"));
  EXPECT_EQ(State("b.zip"), fsNew);

  // Get New fetches only b.zip; their a.zip counts as present and is not fetched again as
  // a-0001.zip.
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_THAT(FileRequests(), ElementsAre("HEAD /dir/b.zip", "GET /dir/b.zip"))
      << "their a.zip is not fetched again as a-0001.zip";
  EXPECT_EQ(ReadBytes(SavePath("a.zip")), "theirs\n");
  EXPECT_FALSE(Exists(SavePath("a-0001.zip")));

  // Removing both files returns both to new.
  RunProcess({"/bin/rm", SavePath("a.zip"), SavePath("b.zip")});
  ASSERT_TRUE(CaptionBecomes(kTwoNew));
  EXPECT_EQ(State("a.zip"), fsNew);
  EXPECT_TRUE(view.Enabled["GetNew"]);
  // A file moved in counts as one saved there.
  WriteBytes(root / "elsewhere.zip", "moved");
  // A rename into the directory counts like a file written there.
  std::filesystem::rename(root / "elsewhere.zip", SavePath("b.zip"));
  ASSERT_TRUE(CaptionBecomes(kOneNew));
  EXPECT_EQ(State("b.zip"), fsPresent);
}

// 2001 files written without running the loop; their events are handled in one pass, giving
// exactly one caption update.
TEST_F(WatchTest, AWholeBurstOfFilesIsOneRemark) {
  // Made while the loop does not run, so every event waits for one pass.
  const int before = CaptionUpdates();
  for (int i = 0; i < 2000; ++i) WriteBytes(SavePath("f" + std::to_string(i) + ".zip"), "");
  WriteBytes(SavePath("a.zip"), "");
  ASSERT_TRUE(CaptionBecomes(kOneNew));
  // An extra 300 ms of loop time catches any late second update before the count is checked.
  loop.RunUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(CaptionUpdates(), before + 1);
  EXPECT_TRUE(saveTo.HasFile("f1999.zip"));
}

// Reads the kernel's inotify queue size and skips when it cannot be read or is too large to
// overflow quickly.
TEST_F(WatchTest, LostEventsMakeOneFullRead) {
  long most = 0;
  std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> most;
  if (most <= 0 || most > 1000000) GTEST_SKIP() << "event queue of " << most << " events";
  // One name made and removed until the kernel's queue overflows: the event of b.zip is lost.
  for (long i = 0; i <= most / 2; ++i) {
    WriteBytes(SavePath("churn"), "");
    std::filesystem::remove(SavePath("churn"));
  }
  WriteBytes(SavePath("b.zip"), "");
  ASSERT_TRUE(CaptionBecomes(kOneNew));
  EXPECT_EQ(State("b.zip"), fsPresent);
}

TEST_F(WatchTest, TheDirectoryRemovedAndMadeAgainIsWatchedAgain) {
  WriteBytes(SavePath("a.zip"), "");
  ASSERT_TRUE(CaptionBecomes(kOneNew));
  // Removing the directory removes both files, so both become new again.
  std::filesystem::remove_all(root / "save");
  ASSERT_TRUE(CaptionBecomes(kTwoNew));
  // Made again and opened again, it is watched again.
  std::filesystem::create_directory(root / "save");
  WriteBytes(SavePath("b.zip"), "");
  // The recreated directory must be rescanned and reopened before the watcher follows it again.
  saveTo.Rescan();
  controller->DirectoryListBoxChange();
  EXPECT_EQ(view.FileCaption, kOneNew);
  WriteBytes(SavePath("a.zip"), "");
  ASSERT_TRUE(CaptionBecomes("Files (Total: 2, Selected: 0, New: 0):"));
}

// After switching to other, a file written into the old directory changes nothing, while one
// written into other marks b.zip present.
TEST_F(WatchTest, AnotherSaveToDirectoryIsWatchedInstead) {
  std::filesystem::create_directory(root / "other");
  saveTo.SetPath(root / "other");
  controller->DirectoryListBoxChange();
  WriteBytes(SavePath("a.zip"), "");
  EXPECT_FALSE(CaptionBecomes(kOneNew)) << "the old directory is no longer watched";
  WriteBytes(root / "other/b.zip", "");
  ASSERT_TRUE(CaptionBecomes(kOneNew));
  EXPECT_EQ(State("b.zip"), fsPresent);
}

}  // namespace
}  // namespace brivv::test

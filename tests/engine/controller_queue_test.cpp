// The download queue, the link-following chain, and every way a transfer ends other than
// normally, against a real server on 127.0.0.1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "fixtures/engine_fixture.h"

namespace brivv::test {
namespace {

using ::testing::ElementsAre;

std::string Listing(const std::vector<std::string>& names) {
  std::string body = "<HTML><BODY>";
  for (const std::string& n : names) body += "<A HREF=\"" + n + "\">" + n + "</A><BR>\r\n";
  return body + "</BODY></HTML>";
}

std::vector<std::string> SaveDirNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class QueueTest : public EngineFixture {
 protected:
  // Serves /dir/index.html listing the names, and each /dir/<name> with "content of <name>".
  void ServeFiles(const std::vector<std::string>& names) {
    server.On("/dir/index.html", [names](const HttpRequest&) {
      return HttpResponse::Text(Listing(names));
    });
    for (const std::string& n : names) {
      server.On("/dir/" + n, [n](const HttpRequest&) { return HttpResponse::Text("content of " + n); });
    }
  }
  std::vector<std::string> FileRequests() const {
    std::vector<std::string> out;
    for (const std::string& line : RequestLines()) {
      if (line.find("index.html") == std::string::npos) out.push_back(line);
    }
    return out;
  }
  long RowOf(const TEntryList& list, const std::string& caption) const {
    for (std::size_t i = 0; i < list.Count(); ++i) {
      if (list[i].Caption == caption) return static_cast<long>(i);
    }
    return -1;
  }
  void RunCommand(void (TBrivvController::*command)()) {
    (controller.get()->*command)();
    ASSERT_TRUE(Wait());
  }
};

TEST_F(QueueTest, GetNewDownloadsExactlyTheNewFilesEachWithTwoPasses) {
  ServeFiles({"a.zip", "b.zip", "c.zip", "notes.doc"});
  WriteBytes(SavePath("b.zip"), "old b");
  saveTo.Rescan();
  Go(server.Url("/dir/index.html"));
  ASSERT_EQ(controller->Lists.FileView.Count(), 3u);
  EXPECT_EQ(view.FileCaption, "Files (Total: 3, Selected: 0, New: 2):");

  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_THAT(FileRequests(), ElementsAre("HEAD /dir/a.zip", "GET /dir/a.zip", "HEAD /dir/c.zip",
                                          "GET /dir/c.zip"));
  EXPECT_EQ(ReadBytes(SavePath("a.zip")), "content of a.zip");
  EXPECT_EQ(ReadBytes(SavePath("b.zip")), "old b");
  EXPECT_EQ(view.StatusTexts(0).back(), "Done.");
  EXPECT_EQ(view.Title, "Brivv!");
  EXPECT_EQ(view.Calls.back(), "restore");
  EXPECT_THAT(controller->Report.Downloaded, ElementsAre(SavePath("a.zip"), SavePath("c.zip")));

  // Nothing new any more: Get New selects nothing and starts nothing.
  const std::size_t before = server.Requests().size();
  controller->GetNewFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(server.Requests().size(), before);
  EXPECT_EQ(controller->Lists.FileView.SelectedCount(), 0u);

  RunCommand(&TBrivvController::GetAllFilesSBClick);
  EXPECT_THAT(SaveDirNames(root / "save"),
              ElementsAre("a-0001.zip", "a.zip", "b-0001.zip", "b.zip", "c-0001.zip", "c.zip"));
  EXPECT_EQ(ReadBytes(SavePath("b-0001.zip")), "content of b.zip");

  settings.OverwriteFile = true;
  RunCommand(&TBrivvController::GetAllFilesSBClick);
  EXPECT_EQ(ReadBytes(SavePath("b.zip")), "content of b.zip") << "replaced in place";
  EXPECT_EQ(SaveDirNames(root / "save").size(), 6u);
}

TEST_F(QueueTest, ProgressTitleAndNewFigureFollowABatchOfFour) {
  ServeFiles({"a.zip", "b.zip", "c.zip", "d.zip"});
  WriteBytes(SavePath("b.zip"), "x");
  WriteBytes(SavePath("d.zip"), "x");
  saveTo.Rescan();
  Go(server.Url("/dir/index.html"));
  view.Calls.clear();
  RunCommand(&TBrivvController::GetAllFilesSBClick);
  EXPECT_THAT(view.Titles(), ElementsAre("Brivv! - [25%]", "Brivv! - [25%]", "Brivv! - [50%]",
                                         "Brivv! - [75%]", "Brivv! - [100%]", "Brivv!"));
  std::vector<std::string> newFigures;
  for (const std::string& c : view.Calls) {
    if (c.rfind("files ", 0) == 0) newFigures.push_back(c.substr(c.find("New:")));
  }
  // The selection, a (new) done, b (present) done, c (new) done, d (present) done, then the
  // done refresh.
  EXPECT_THAT(newFigures,
              ElementsAre("New: 2):", "New: 1):", "New: 1):", "New: 0):", "New: 0):", "New: 0):"));
  EXPECT_EQ(view.FileLabel, "(Done)");
}

TEST_F(QueueTest, SelectingBelowTheCurrentFileJoinsTheBatchAboveDoesNot) {
  ServeFiles({"a.zip", "b.zip", "c.zip", "d.zip", "e.zip"});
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
  ASSERT_TRUE(loop.RunUntil([&] { return server.Stalled() >= 1; }, std::chrono::seconds(10)));
  files.SetSelected(RowOf(files, "a.zip"), true);
  files.SetSelected(RowOf(files, "e.zip"), true);
  server.Release();
  ASSERT_TRUE(Wait());
  EXPECT_TRUE(Exists(SavePath("b.zip")));
  EXPECT_TRUE(Exists(SavePath("c.zip")));
  EXPECT_TRUE(Exists(SavePath("e.zip")));
  EXPECT_FALSE(Exists(SavePath("a.zip")));
  EXPECT_TRUE(files[RowOf(files, "a.zip")].Selected);
}

TEST_F(QueueTest, DoubleClickOnAFileDownloadsItAloneAndEndsWithTheDoneActions) {
  ServeFiles({"a.zip", "b.zip"});
  Go(server.Url("/dir/index.html"));
  controller->FileViewDblClick();
  ASSERT_TRUE(Wait());
  EXPECT_TRUE(FileRequests().empty()) << "no selection: nothing downloads";
  controller->Lists.FileView.SetSelected(1, true);
  view.Calls.clear();
  RunCommand(&TBrivvController::FileViewDblClick);
  EXPECT_THAT(FileRequests(), ElementsAre("HEAD /dir/b.zip", "GET /dir/b.zip"));
  EXPECT_THAT(view.Titles(), ::testing::Each("Brivv!"));  // a single file shows no percentage
  EXPECT_FALSE(view.Titles().empty());
  EXPECT_EQ(view.StatusTexts(0).back(), "Done.");
}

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

TEST_F(QueueTest, AFileRedirectedAtItsDocumentPassIsDeletedAndFetchedFromTheNewAddress) {
  server.On("/dir/index.html",
            [](const HttpRequest&) { return HttpResponse::Text(Listing({"a.zip"})); });
  server.On("/dir/a.zip", [](const HttpRequest& r) {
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
  EXPECT_THAT(SaveDirNames(root / "save"), ElementsAre("a2.zip"));
  EXPECT_EQ(ReadBytes(SavePath("a2.zip")), "real");
  EXPECT_EQ(controller->Lists.FileView[0].URL, server.Url("/dir/a.zip"));
}

TEST_F(QueueTest, ARedirectCycleOfAFileStopsAfterTheCap) {
  server.On("/dir/index.html",
            [](const HttpRequest&) { return HttpResponse::Text(Listing({"loop.zip", "m.zip"})); });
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
  EXPECT_EQ(gets, 21) << "the first try and 20 retries";
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_NE(view.Messages[0].find("redirects"), std::string::npos);
  EXPECT_EQ(controller->QueueIndex, -1);
  EXPECT_FALSE(Exists(SavePath("m.zip"))) << "the queue stopped";
  EXPECT_TRUE(controller->Lists.FileView[0].Selected);
}

// -------------------------------------------------------------------------------------------
// Following links

TEST_F(QueueTest, FollowAllFollowsTheLinksOfTheCurrentHostAndGathersTheirFiles) {
  const std::string other = "http://other.invalid/x.html";
  server.On("/dir/index.html", [other](const HttpRequest&) {
    return HttpResponse::Text("<a href=\"p1.html\">1</a><a href=\"P2.HTML\">2</a><a href=\"" +
                              other + "\">o</a>");
  });
  server.On("/dir/p1.html", [](const HttpRequest&) {
    return HttpResponse::Text("<a href=\"one.zip\">z</a><a href=\"deeper.html\">d</a>");
  });
  server.On("/dir/P2.HTML",
            [](const HttpRequest&) { return HttpResponse::Text("<a href=\"two.zip\">z</a>"); });
  Go(server.Url("/dir/index.html", "LocalHost"));
  RunCommand(&TBrivvController::FollowAllLinksSBClick);

  EXPECT_THAT(RequestLines(),
              ElementsAre("HEAD /dir/index.html", "GET /dir/index.html", "HEAD /dir/p1.html",
                          "GET /dir/p1.html", "HEAD /dir/P2.HTML", "GET /dir/P2.HTML"));
  const TEntryList& files = controller->Lists.FileView;
  EXPECT_EQ(files.Count(), 2u);
  const TEntryList& links = controller->Lists.LinkView;
  EXPECT_EQ(links.Count(), 4u);
  EXPECT_EQ(links.SelectedCount(), 0u) << "followed links are done, added ones never selected";
  EXPECT_FALSE(controller->FollowingLinks);
  EXPECT_EQ(view.Title, "Brivv! - [100%]") << "a chain keeps its last percentage";
}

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
  server.On("/dir/c.html", [](const HttpRequest&) {
    return HttpResponse::Text("gone", 404, "Not Found");
  });
  Go(server.Url("/dir/index.html"));
  const TEntryList& links = controller->Lists.LinkView;
  controller->Lists.LinkView.SetSelected(RowOf(links, "a.html"), true);
  controller->Lists.LinkView.SetSelected(RowOf(links, "b.html"), true);
  RunCommand(&TBrivvController::FollowSelectedLinksSBClick);
  // a's 302 ended the retrieval quietly and kept the mode: the chain waits for a page that ends
  // normally, here one the user asks for, and then goes on with b.
  EXPECT_TRUE(controller->FollowingLinks);
  EXPECT_THAT(RequestLines(), ::testing::Not(::testing::Contains("GET /dir/b.html")));
  Go(server.Url("/dir/index.html"));
  EXPECT_THAT(RequestLines(), ::testing::Contains("GET /dir/b.html"));
  EXPECT_EQ(links.SelectedCount(), 0u);
  EXPECT_FALSE(controller->FollowingLinks);
  EXPECT_EQ(view.StatusTexts(0).back(), "Done.");

  controller->Lists.LinkView.SetSelected(RowOf(links, "c.html"), true);
  controller->Lists.LinkView.SetSelected(RowOf(links, "b.html"), true);
  const std::size_t before = server.Requests().size();
  RunCommand(&TBrivvController::FollowSelectedLinksSBClick);
  // b first (sorted before c), then c's 404 ends the chain.
  EXPECT_EQ(server.Requests().size(), before + 4);
  EXPECT_THAT(view.Messages, ElementsAre("Not Found"));
  EXPECT_FALSE(controller->FollowingLinks);
}

// -------------------------------------------------------------------------------------------
// Cancel

TEST_F(QueueTest, CancelDuringAPageAsksNothing) {
  server.On("/slow.html", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text(std::string(100000, 'x'));
    response.holdMidBody = r.method == "GET";
    response.pauseAfterBodyBytes = 1000;
    return response;
  });
  view.Address = server.Url("/slow.html");
  controller->GoButtonClick();
  ASSERT_TRUE(loop.RunUntil([&] { return server.Stalled() >= 1; }, std::chrono::seconds(10)));
  controller->CancelBtnClick();
  server.Release();
  ASSERT_TRUE(Wait());
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_EQ(view.Status[0], "Canceled.");
  EXPECT_THAT(view.StatusTexts(0), ::testing::Contains("Brivv Cancelled."));
  EXPECT_EQ(view.ProgressPosition, view.ProgressMin);
  EXPECT_EQ(view.FileLabel, "(Cancelled)");
  EXPECT_EQ(view.Title, "Brivv!");
  EXPECT_FALSE(view.Enabled["Cancel"]);
}

class CancelFileTest : public QueueTest, public ::testing::WithParamInterface<TModalResult> {};

TEST_P(CancelFileTest, TheAnswerDecidesWhetherExactlyThePartialFileGoes) {
  ServeFiles({"a.zip", "big.zip"});
  server.On("/dir/big.zip", [](const HttpRequest& r) {
    HttpResponse response = HttpResponse::Text(std::string(100000, 'x'));
    response.holdMidBody = r.method == "GET";
    response.pauseAfterBodyBytes = 1000;
    return response;
  });
  WriteBytes(SavePath("big.zip"), "an older big.zip");
  saveTo.Rescan();
  Go(server.Url("/dir/index.html"));
  controller->Lists.FileView.SetSelected(RowOf(controller->Lists.FileView, "big.zip"), true);
  controller->GetSelectedFilesSBClick();
  ASSERT_TRUE(loop.RunUntil([&] { return server.Stalled() >= 1; }, std::chrono::seconds(10)));
  view.MessageAnswers.push_back(GetParam());
  controller->CancelBtnClick();
  server.Release();
  ASSERT_TRUE(Wait());
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0], "Remove Partial File: \"" + SavePath("big-0001.zip") + "\"?");
  EXPECT_EQ(Exists(SavePath("big-0001.zip")), GetParam() == mrNo);
  EXPECT_EQ(ReadBytes(SavePath("big.zip")), "an older big.zip");
  EXPECT_EQ(view.Status[0], "Canceled.");
}

INSTANTIATE_TEST_SUITE_P(YesAndNo, CancelFileTest, ::testing::Values(mrYes, mrNo));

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
const char kMessageSuffix[] =
    "\"\r\rFile(s) may be missing or damaged.\rCorrect problem and press \"Selected\" to Resume.";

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
  EXPECT_EQ(view.Messages[0].rfind(kRefusedMessagePrefix, 0), 0u) << view.Messages[0];
  EXPECT_NE(view.Messages[0].find(kMessageSuffix), std::string::npos);
  EXPECT_EQ(controller->QueueIndex, -1);
  EXPECT_TRUE(Exists(SavePath("a.zip")));
  EXPECT_FALSE(Exists(SavePath("c.zip")));
  const TEntryList& files = controller->Lists.FileView;
  EXPECT_TRUE(files[RowOf(files, "b.zip")].Selected);
  EXPECT_TRUE(files[RowOf(files, "c.zip")].Selected);
}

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
  EXPECT_FALSE(view.Enabled["Dog"]);
  EXPECT_EQ(controller->Report.Errors, 1);
}

// -------------------------------------------------------------------------------------------
// Time-outs

class TimeoutTest : public QueueTest {
 protected:
  void SetUp() override { controller->HTTP1.SetTimeoutUnit(std::chrono::milliseconds(150)); }
  // b.zip's body stalls for `pause` after 100 bytes.
  void StallB(std::chrono::milliseconds pause) {
    ServeFiles({"a.zip", "b.zip", "c.zip"});
    server.On("/dir/b.zip", [pause](const HttpRequest& r) {
      HttpResponse response = HttpResponse::Text(std::string(1000, 'b'));
      if (r.method == "GET") {
        response.pauseAfterBodyBytes = 100;
        response.pauseFor = pause;
      }
      return response;
    });
    Go(server.Url("/dir/index.html"));
  }
};

TEST_F(TimeoutTest, RetryKeepsWaitingUntilTheServerResumes) {
  StallB(std::chrono::milliseconds(700));
  view.TimeoutAnswers.assign({mrRetry, mrRetry, mrRetry, mrRetry, mrRetry, mrRetry});
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_GE(view.TimeoutQuestions, 1);
  EXPECT_EQ(ReadBytes(SavePath("b.zip")), std::string(1000, 'b'));
  EXPECT_TRUE(Exists(SavePath("c.zip")));
}

TEST_F(TimeoutTest, SkipGoesOnWithTheNextFile) {
  StallB(std::chrono::milliseconds(3000));
  view.TimeoutAnswers.assign({mrIgnore});
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_EQ(view.TimeoutQuestions, 1);
  EXPECT_TRUE(Exists(SavePath("c.zip")));
  EXPECT_EQ(view.StatusTexts(0).back(), "Done.");
}

TEST_F(TimeoutTest, AbortCancels) {
  StallB(std::chrono::milliseconds(3000));
  view.TimeoutAnswers.assign({mrAbort});
  view.MessageAnswers.push_back(mrYes);
  RunCommand(&TBrivvController::GetNewFilesSBClick);
  EXPECT_EQ(view.Status[0], "Canceled.");
  EXPECT_FALSE(Exists(SavePath("b.zip"))) << "the partial file was removed on Yes";
  EXPECT_FALSE(Exists(SavePath("c.zip")));
}

TEST_F(QueueTest, TimeOutsOfOtherKindsShowNothing) {
  bool keepWaiting = true;
  controller->HTTP1Timeout(1, keepWaiting);
  EXPECT_TRUE(keepWaiting);
  EXPECT_EQ(view.TimeoutQuestions, 0);
}

}  // namespace
}  // namespace brivv::test

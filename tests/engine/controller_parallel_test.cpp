// A download queue with several transfers at once ("Downloads at once" above 1), against a real
// server on 127.0.0.1: every file once and exact, names apart, Cancel, time-outs, failures and
// logins of one transfer among several.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "fixtures/engine_fixture.h"

namespace brivv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

std::string Body(const std::string& name) { return "content of " + name + std::string(500, '.'); }

class ParallelTest : public EngineFixture {
 protected:
  void SetUp() override { settings.DownloadsAtOnce = 4; }
  // Serves /dir/index.html listing the paths, and each /dir/<path> with Body(path), shaped by
  // `shape` for a GET.
  void ServeFiles(const std::vector<std::string>& paths,
                  std::function<void(const std::string&, HttpResponse&)> shape = {}) {
    server.On("/dir/index.html",
              [paths](const HttpRequest&) { return HttpResponse::Text(Listing(paths)); });
    for (const std::string& p : paths) {
      server.On("/dir/" + p, [p, shape](const HttpRequest& r) {
        HttpResponse response = HttpResponse::Text(Body(p));
        if (shape && r.method == "GET") shape(p, response);
        return response;
      });
    }
    Go(server.Url("/dir/index.html"));
  }
  std::vector<std::string> Names(int count) const {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("f" + std::to_string(100 + i) + ".zip");
    return names;
  }
  // Runs the loop until done(), in short turns: what the server's threads do wakes no one here.
  bool RunUntil(const std::function<bool()>& done) {
    for (int turn = 0; turn < 500; ++turn) {
      if (loop.RunUntil(done, std::chrono::milliseconds(20))) return true;
    }
    return false;
  }
  // Serves /dir/index.html listing `paths`, and every other path only with anna's login (realm
  // "Members"), the body made of its path below /dir/. Retrieves the index; the login question
  // is answered once, and runs the loop while it is open, so the others' events wait meanwhile.
  void ServeBehindLogin(const std::vector<std::string>& paths,
                        std::function<std::string(const std::string&)> body) {
    server.On("/dir/index.html",
              [paths](const HttpRequest&) { return HttpResponse::Text(Listing(paths)); });
    server.SetDefault([body](const HttpRequest& r) {
      if (r.Header("Authorization") == kAnnaLogin)
        return HttpResponse::Text(body(r.Path().substr(5)));
      HttpResponse challenge = HttpResponse::Text("Unauthorized", 401, "Unauthorized");
      challenge.headers.push_back({"WWW-Authenticate", "Basic realm=\"Members\""});
      return challenge;
    });
    Go(server.Url("/dir/index.html"));
    view.LoginAnswers.push_back({mrOk, "anna", "secret"});
    view.OnQuestion = [this] {
      loop.RunUntil([] { return false; }, std::chrono::milliseconds(200));
    };
  }
  static constexpr const char* kAnnaLogin = "Basic YW5uYTpzZWNyZXQ=";  // anna:secret
  // Starts Get All and runs the loop until `n` GET replies are held by the server.
  void StartHeld(int n) {
    controller->GetAllFilesSBClick();
    ASSERT_TRUE(RunUntil([&] { return server.Stalled() >= n; })) << server.Stalled() << " held";
  }
};

TEST_F(ParallelTest, FortyFilesFourAtOnceArriveOnceEachExactAndMarkedPresent) {
  const std::vector<std::string> names = Names(40);
  ServeFiles(names);
  view.Calls.clear();
  controller->GetAllFilesSBClick();
  ASSERT_TRUE(Wait());

  std::map<std::string, int> requests;
  for (const std::string& line : RequestLines()) ++requests[line];
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    // One GET: with nothing to follow or answer in its headers, it is both passes.
    EXPECT_EQ(requests["HEAD /dir/" + n], 0);
    EXPECT_EQ(requests["GET /dir/" + n], 1);
    EXPECT_EQ(ReadBytes(SavePath(n)), Body(n));
  }
  EXPECT_THAT(SaveDirNames(root / "save"), UnorderedElementsAreArray(names)) << "no .part left";
  EXPECT_EQ(controller->Report.Downloaded.size(), 40u);
  EXPECT_TRUE(controller->Report.FailedDownloads.empty());
  for (std::size_t i = 0; i < controller->Lists.FileView.Count(); ++i) {
    EXPECT_EQ(controller->Lists.FileView[i].State, fsPresent);
    EXPECT_FALSE(controller->Lists.FileView[i].Selected);
  }
  EXPECT_EQ(view.FileCaption, "Files (Total: 40, Selected: 0, New: 0):");
  // The title's percentage only rises, to 100 before the done actions.
  std::vector<std::string> titles = view.Titles();
  ASSERT_GE(titles.size(), 2u);
  EXPECT_EQ(titles.back(), "Brivv!");
  titles.pop_back();
  EXPECT_EQ(titles.back(), "Brivv! - [100%]");
  int last = -1;
  for (const std::string& t : titles) {
    const int percent = std::stoi(t.substr(t.find('[') + 1));
    EXPECT_GE(percent, last) << t;
    last = percent;
  }
  EXPECT_EQ(view.StatusTexts(0).back(), "Done.");
  EXPECT_FALSE(view.Enabled["Dog"]);
  EXPECT_FALSE(view.Enabled["Cancel"]);
}

TEST_F(ParallelTest, FourRunAtOnceOnTheirOwnConnectionsAndTheLabelNamesARunningFile) {
  const std::vector<std::string> names = Names(6);
  ServeFiles(names, [](const std::string&, HttpResponse& r) { r.holdBeforeHeaders = true; });
  StartHeld(4);
  EXPECT_EQ(server.Stalled(), 4) << "no more than four at once";
  const std::string label = view.FileLabel;
  EXPECT_NE(std::find(names.begin(), names.end(), label), names.end()) << label;
  server.Release();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(controller->Report.Downloaded.size(), 6u);
  // Each slot keeps its connection: the six files came over at most four more of them.
  EXPECT_LE(server.ConnectionsAccepted(), 2 + 4);
  EXPECT_EQ(view.FileLabel, "(Done)");
}

// Names that collide locally are numbered in the order of the file list: the first row gets the
// plain name, the next "-0001", then "-0002", whichever finishes first.
TEST_F(ParallelTest, CollidingNamesAreNumberedInListOrder) {
  const std::vector<std::string> paths = {"x/a.zip", "y/a.zip", "z/a.zip", "b.zip"};
  ServeFiles(paths, [](const std::string& p, HttpResponse& r) {
    // The first row finishes last.
    if (p == "x/a.zip") r.delayBeforeHeaders = std::chrono::milliseconds(300);
  });
  const TEntryList& files = controller->Lists.FileView;
  std::vector<std::string> order;
  for (std::size_t i = 0; i < files.Count(); ++i) {
    const std::string& url = files[i].URL;
    if (url.find("a.zip") != std::string::npos) order.push_back(url.substr(url.find("/dir/") + 5));
  }
  ASSERT_EQ(order.size(), 3u);
  controller->GetAllFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_THAT(SaveDirNames(root / "save"),
              ElementsAre("a-0001.zip", "a-0002.zip", "a.zip", "b.zip"));
  EXPECT_EQ(ReadBytes(SavePath("a.zip")), Body(order[0]));
  EXPECT_EQ(ReadBytes(SavePath("a-0001.zip")), Body(order[1]));
  EXPECT_EQ(ReadBytes(SavePath("a-0002.zip")), Body(order[2]));
}

// With numbered names on the disk, several at once number on after the highest one there or in
// flight, exactly as one at a time does.
TEST_F(ParallelTest, NumberedNamesAreTheSameOneAndSeveralAtOnce) {
  const struct {
    const char* name;
    std::vector<std::string> existing;
    int atOnce;
    std::vector<std::string> names;  // for the rows in list order
  } cases[] = {
      {"a.zip and a-0005.zip there, one at a time",
       {"a.zip", "a-0005.zip"},
       1,
       {"a-0006.zip", "a-0007.zip", "a-0008.zip"}},
      {"a.zip and a-0005.zip there, three at once",
       {"a.zip", "a-0005.zip"},
       3,
       {"a-0006.zip", "a-0007.zip", "a-0008.zip"}},
      {"a-0005.zip there, one at a time", {"a-0005.zip"}, 1, {"a.zip", "a-0006.zip", "a-0007.zip"}},
      {"a-0005.zip there, three at once", {"a-0005.zip"}, 3, {"a.zip", "a-0006.zip", "a-0007.zip"}},
  };
  const std::vector<std::string> paths = {"x/a.zip", "y/a.zip", "z/a.zip"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(root / "save");
    std::filesystem::create_directories(root / "save");
    for (const std::string& n : c.existing) WriteBytes(SavePath(n), "old " + n);
    saveTo.Rescan();
    settings.DownloadsAtOnce = c.atOnce;
    ServeFiles(paths, [](const std::string& p, HttpResponse& r) {
      // The first row finishes last.
      if (p == "x/a.zip") r.delayBeforeHeaders = std::chrono::milliseconds(300);
    });
    const TEntryList& files = controller->Lists.FileView;
    ASSERT_EQ(files.Count(), 3u);
    controller->GetAllFilesSBClick();
    ASSERT_TRUE(Wait());
    std::vector<std::string> expected = c.existing;
    for (std::size_t row = 0; row < files.Count(); ++row) {
      const std::string& url = files[row].URL;
      EXPECT_EQ(ReadBytes(SavePath(c.names[row])), Body(url.substr(url.find("/dir/") + 5)));
      expected.push_back(c.names[row]);
    }
    for (const std::string& n : c.existing) EXPECT_EQ(ReadBytes(SavePath(n)), "old " + n);
    EXPECT_THAT(SaveDirNames(root / "save"), UnorderedElementsAreArray(expected));
  }
}

TEST_F(ParallelTest, CancelStopsAllAndAsksAboutEachPartialFile) {
  const std::vector<std::string> names = Names(8);
  // Each file stops after a count of bytes of its own (f100: 1000, f101: 1001, ...), so that the
  // status texts tell which transfers have taken their reply in.
  auto heldBytes = [](const std::string& name) {
    return 1000 + std::stoi(name.substr(1, 3)) - 100;
  };
  ServeFiles(names, [heldBytes](const std::string& name, HttpResponse& r) {
    r.body = std::string(100000, 'x');
    r.pauseAfterBodyBytes = heldBytes(name);
    r.holdMidBody = true;
  });
  StartHeld(4);
  // The server holding four replies is not enough: until a transfer has read its reply's
  // headers, its empty partial file is no more than a request's and goes without a question.
  // Wait until each of the four has read its headers and taken in the bytes sent before the
  // hold. (The status bar shows one file's figures only, the file the label names.)
  ASSERT_TRUE(RunUntil([&] {
    int ready = 0;
    for (std::size_t i = 0; i < controller->SlotCount(); ++i) {
      const TTransferSlot& slot = controller->Slot(i);
      if (!slot.Active || slot.HeaderPassInDocument || slot.Row < 0) continue;
      const TListEntry& entry = controller->Lists.FileView[static_cast<std::size_t>(slot.Row)];
      ready += slot.HTTP->BytesReceived() == heldBytes(entry.Caption);
    }
    return ready == 4;
  }));
  view.MessageAnswers.assign({mrYes, mrNo, mrYes, mrNo});
  controller->CancelBtnClick();
  server.Release();
  ASSERT_TRUE(Wait());
  int questions = 0;
  for (const std::string& m : view.Messages) questions += m.rfind("Remove Partial File:", 0) == 0;
  EXPECT_EQ(questions, 4);
  const std::vector<std::string> left = SaveDirNames(root / "save");
  ASSERT_EQ(left.size(), 2u) << "the two the user kept";
  for (const std::string& n : left) {
    ASSERT_NE(n.find(".zip.part"), std::string::npos) << n;
    EXPECT_EQ(ReadBytes(SavePath(n)), std::string(heldBytes(n), 'x')) << "what arrived is kept";
  }
  EXPECT_EQ(controller->Report.FailedDownloads.size(), 4u);
  EXPECT_TRUE(controller->Report.Cancelled);
  EXPECT_EQ(controller->QueueIndex, -1);
  EXPECT_EQ(view.Status[0], "Canceled.");
  EXPECT_FALSE(view.Enabled["Cancel"]);
  EXPECT_EQ(server.Requests().size(), 2u + 4u) << "the page, and four files' one request each";
}

TEST_F(ParallelTest, OneStalledTransferGetsItsQuestionWhileTheOthersFinish) {
  const std::vector<std::string> names = Names(4);
  ServeFiles(names, [&](const std::string& p, HttpResponse& r) {
    if (p != names[1]) return;
    r.body = std::string(1000, 'b');
    r.pauseAfterBodyBytes = 100;
    r.pauseFor = std::chrono::milliseconds(3000);
  });
  controller->HTTP1.SetTimeoutUnit(std::chrono::milliseconds(150));
  view.TimeoutAnswers.assign({mrIgnore});
  controller->GetAllFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(view.TimeoutQuestions, 1);
  for (const std::string& n : names) EXPECT_EQ(Exists(SavePath(n)), n != names[1]) << n;
  ASSERT_EQ(controller->Report.FailedDownloads.size(), 1u);
  EXPECT_EQ(controller->Report.FailedDownloads[0].Address, server.Url("/dir/" + names[1]));
  EXPECT_EQ(controller->Report.Downloaded.size(), 3u);
  EXPECT_TRUE(controller->Lists.FileView[1].Selected) << "a skipped file stays selected";
}

TEST_F(ParallelTest, AFailureAmongManyIsReportedAndStopsTheQueueAfterTheRunningOnes) {
  const std::vector<std::string> names = Names(12);
  ServeFiles(names, [&](const std::string& p, HttpResponse& r) {
    if (p == names[2]) r = HttpResponse::Text("gone", 404, "Not Found");
  });
  controller->GetAllFilesSBClick();
  ASSERT_TRUE(Wait());
  ASSERT_EQ(controller->Report.FailedDownloads.size(), 1u);
  EXPECT_EQ(controller->Report.FailedDownloads[0].Reason, "404 Not Found");
  EXPECT_THAT(view.Messages, ElementsAre("Not Found"));
  EXPECT_LT(controller->Report.Downloaded.size(), 11u) << "the queue stopped";
  for (const std::string& path : controller->Report.Downloaded) {
    const std::string name = path.substr(path.rfind('/') + 1);
    EXPECT_EQ(ReadBytes(path), Body(name));
  }
  std::vector<std::string> expected;
  for (const std::string& path : controller->Report.Downloaded) {
    expected.push_back(path.substr(path.rfind('/') + 1));
  }
  EXPECT_THAT(SaveDirNames(root / "save"), UnorderedElementsAreArray(expected))
      << "no partial file, nothing under the failed name";
  EXPECT_EQ(controller->QueueIndex, -1);
  EXPECT_FALSE(view.Enabled["Dog"]);
}

// A queue stopped by a failure or Cancel ends alike one and three at once: the files still
// running finish, then the queue ends as the failure did, never with the done actions.
struct StoppedCase {
  const char* name;
  int atOnce;
  const char* fail404;    // names of the files the server answers 404 ...
  const char* failReset;  // ... or resets in mid-body; "" for none
  bool cancel;            // Cancel once the first files run
  bool busyFirst;         // the first file is answered 503, Retry-After: 1, once
  std::size_t failures;   // files the report names
  const char* status;     // status panel 0 at the end; nullptr: that of either failure
};

TEST_F(ParallelTest, AStoppedQueueEndsWithoutTheDoneActionsAtAnyWidth) {
  const StoppedCase cases[] = {
      {"404, one at once", 1, "f101.zip", "", false, false, 1, "Done."},
      {"404, three at once", 3, "f101.zip", "", false, false, 1, "Done."},
      {"reset mid-body, one at once", 1, "", "f101.zip", false, false, 1, "Error."},
      {"reset mid-body, three at once", 3, "", "f101.zip", false, false, 1, "Error."},
      {"404 and a reset, three at once", 3, "f101.zip", "f102.zip", false, false, 2, nullptr},
      {"404 while a busy server's file waits, three at once", 3, "f101.zip", "", false, true, 1,
       "Done."},
      {"Cancel, one at once", 1, "", "", true, false, 1, "Canceled."},
      {"Cancel, three at once", 3, "", "", true, false, 3, "Canceled."},
  };
  const std::vector<std::string> names = Names(6);
  for (const StoppedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(root / "save");
    std::filesystem::create_directories(root / "save");
    saveTo.Rescan();
    settings.DownloadsAtOnce = c.atOnce;
    settings.BarkWhenDone = true;
    settings.RestoreWhenDone = true;
    auto busy = std::make_shared<bool>(c.busyFirst);
    const std::string fail404 = c.fail404, failReset = c.failReset;
    const bool hold = c.cancel;
    ServeFiles(names, [=](const std::string& p, HttpResponse& r) {
      if (p == fail404) {
        r = HttpResponse::Text("gone", 404, "Not Found");
      } else if (p == failReset) {
        r.body = std::string(5000, 'r');
        r.resetAfterBodyBytes = 100;
      } else if (hold) {
        r.holdBeforeHeaders = true;
      } else if (p == "f100.zip" && *busy) {
        *busy = false;
        r = HttpResponse::Text("busy", 503, "Service Unavailable");
        r.headers.push_back({"Retry-After", "1"});
      } else {
        // The others are still running when a failure comes.
        r.delayBeforeHeaders = std::chrono::milliseconds(300);
      }
    });
    controller->Report = {};
    view.Calls.clear();
    view.Messages.clear();
    if (c.cancel) {
      StartHeld(c.atOnce);
      controller->CancelBtnClick();
      server.Release();
      ASSERT_TRUE(Wait());
      server.Rearm();
    } else {
      controller->GetAllFilesSBClick();
    }
    ASSERT_TRUE(Wait());
    // A step that was still due changes nothing.
    loop.RunUntil([] { return false; }, std::chrono::milliseconds(50));

    EXPECT_THAT(view.Calls, ::testing::Not(::testing::Contains("bark"))) << "no done actions";
    if (c.status) {
      EXPECT_EQ(view.Status[0], c.status);
    } else {
      EXPECT_THAT(view.Status[0], ::testing::AnyOf("Done.", "Error."));
    }
    EXPECT_FALSE(view.Enabled["Dog"]);
    EXPECT_FALSE(view.Enabled["Cancel"]);
    EXPECT_TRUE(view.Enabled["GetSelected"]) << "the files not done stay selected";
    EXPECT_EQ(controller->QueueIndex, -1);
    const TRunReport& report = controller->Report;
    ASSERT_EQ(report.FailedDownloads.size(), c.failures);
    std::vector<std::string> failed;
    for (const TFailure& f : report.FailedDownloads) failed.push_back(f.Address);
    for (const std::string& n : {fail404, failReset}) {
      if (!n.empty() && (c.atOnce > 1 || n == "f101.zip")) {
        EXPECT_THAT(failed, ::testing::Contains(server.Url("/dir/" + n)));
      }
    }
    for (const std::string& path : report.Downloaded) {
      EXPECT_EQ(ReadBytes(path), Body(path.substr(path.rfind('/') + 1))) << path;
    }
    if (c.busyFirst) {
      EXPECT_THAT(report.Downloaded, ::testing::Contains(SavePath("f100.zip")))
          << "the file waited for is fetched again";
    }
    const TEntryList& files = controller->Lists.FileView;
    for (std::size_t i = 0; i < files.Count(); ++i) {
      if (std::find(failed.begin(), failed.end(), files[i].URL) != failed.end()) {
        EXPECT_TRUE(files[i].Selected) << files[i].URL << " failed and stays selected";
      }
    }
  }
}

TEST_F(ParallelTest, ALoginAskedByOneTransferServesTheOthersOnce) {
  const std::vector<std::string> names = Names(6);
  ServeBehindLogin(names, Body);
  controller->GetAllFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(view.LoginQuestions.size(), 1u);
  for (const std::string& n : names) EXPECT_EQ(ReadBytes(SavePath(n)), Body(n)) << n;
  EXPECT_TRUE(controller->Report.FailedDownloads.empty());
}

// A login the user declines, or the server refuses, is settled once for every transfer of its
// origin and realm: one question and one box, the other transfers end without either. The next
// command asks again.
TEST_F(ParallelTest, ADeclinedOrRefusedLoginIsAskedOnceAndToldOnce) {
  const struct {
    const char* name;
    int atOnce;
    TModalResult answer;
    const char* password;
  } cases[] = {
      {"cancelled, one at a time", 1, mrCancel, ""},
      {"cancelled, four at once", 4, mrCancel, ""},
      {"refused, one at a time", 1, mrOk, "wrong"},
      {"refused, four at once", 4, mrOk, "wrong"},
  };
  const std::vector<std::string> names = Names(6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(root / "save");
    std::filesystem::create_directories(root / "save");
    saveTo.Rescan();
    settings.RealmList.clear();
    settings.DownloadsAtOnce = c.atOnce;
    // A fresh engine: a component keeps sending a credential it was given for its host.
    controller = std::make_unique<TBrivvController>(loop, settings, saveTo, view);
    controller->FormCreate();
    ServeBehindLogin(names, Body);
    view.Messages.clear();
    view.LoginQuestions.clear();
    view.LoginAnswers.assign({{c.answer, "anna", c.password}});
    controller->GetAllFilesSBClick();
    ASSERT_TRUE(Wait());
    EXPECT_EQ(view.LoginQuestions.size(), 1u);
    EXPECT_THAT(view.Messages, ElementsAre("Unauthorized"));
    EXPECT_TRUE(controller->Report.Downloaded.empty());
    EXPECT_FALSE(controller->Report.FailedDownloads.empty());
    for (const TFailure& f : controller->Report.FailedDownloads) {
      EXPECT_EQ(f.Reason, "401 Unauthorized") << f.Address;
    }
    EXPECT_TRUE(SaveDirNames(root / "save").empty()) << "no file, no partial file";
    EXPECT_EQ(controller->QueueIndex, -1);
    EXPECT_FALSE(view.Enabled["Dog"]);

    view.LoginAnswers.assign({{mrOk, "anna", "secret"}});
    controller->GetSelectedFilesSBClick();
    ASSERT_TRUE(Wait());
    EXPECT_EQ(view.LoginQuestions.size(), 2u) << "asked again by the next command";
    for (const std::string& n : names) EXPECT_EQ(ReadBytes(SavePath(n)), Body(n)) << n;
  }
}

// Several at once, a file's first request is a GET whose headers are read first: a "Location"
// or a challenge makes it the header pass (its body is dropped, the document pass follows),
// anything else makes it the document pass. One at a time keeps the two passes.
struct FirstRequestCase {
  const char* name;
  int atOnce;
  enum { kPlain, kRedirect, kChallenge } reply;
  std::vector<std::string> requests;  // for /dir/a.zip and where it leads
};

TEST_F(ParallelTest, AFilesFirstRequestIsItsHeaderPassOnlyWhenItsReplySaysSo) {
  const std::string login = kAnnaLogin;
  const FirstRequestCase cases[] = {
      {"plain, one at a time", 1, FirstRequestCase::kPlain, {"HEAD /dir/a.zip", "GET /dir/a.zip"}},
      {"plain, two at once", 2, FirstRequestCase::kPlain, {"GET /dir/a.zip"}},
      {"redirect, two at once",
       2,
       FirstRequestCase::kRedirect,
       {"GET /dir/a.zip", "GET /dir/moved/a.zip"}},
      {"challenge, two at once",
       2,
       FirstRequestCase::kChallenge,
       {"GET /dir/a.zip", "GET /dir/a.zip auth=" + login}},
  };
  for (const FirstRequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(root / "save");
    std::filesystem::create_directories(root / "save");
    saveTo.Rescan();
    settings.DownloadsAtOnce = c.atOnce;
    settings.ForgetRealm(TBrivvIni::SiteOfOrigin(OriginOf(server.Url("/"))), "\"Members\"");
    view.LoginAnswers.assign({{mrOk, "anna", "secret"}});
    view.LoginQuestions.clear();
    const auto reply = c.reply;
    server.On("/dir/index.html",
              [](const HttpRequest&) { return HttpResponse::Text(Listing({"a.zip"})); });
    server.On("/dir/moved/a.zip",
              [](const HttpRequest&) { return HttpResponse::Text(Body("moved")); });
    server.On("/dir/a.zip", [reply, login](const HttpRequest& r) {
      if (reply == FirstRequestCase::kRedirect) {
        HttpResponse moved = HttpResponse::Text(std::string(3000, 'm'), 301, "Moved");
        moved.headers.push_back({"Location", "/dir/moved/a.zip"});
        return moved;
      }
      if (reply == FirstRequestCase::kChallenge && r.Header("Authorization") != login) {
        HttpResponse challenge = HttpResponse::Text(std::string(3000, 'u'), 401, "Unauthorized");
        challenge.headers.push_back({"WWW-Authenticate", "Basic realm=\"Members\""});
        return challenge;
      }
      return HttpResponse::Text(Body("a.zip"));
    });
    Go(server.Url("/dir/index.html"));
    const std::size_t before = server.Requests().size();
    controller->GetAllFilesSBClick();
    ASSERT_TRUE(Wait());
    const std::vector<std::string> lines = RequestLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(before), lines.end()),
              c.requests);
    EXPECT_EQ(ReadBytes(SavePath("a.zip")),
              Body(c.reply == FirstRequestCase::kRedirect ? "moved" : "a.zip"));
    EXPECT_THAT(SaveDirNames(root / "save"), ElementsAre("a.zip")) << "no partial file left";
    EXPECT_EQ(view.LoginQuestions.size(), c.reply == FirstRequestCase::kChallenge ? 1u : 0u);
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_TRUE(controller->Report.FailedDownloads.empty());
  }
}

TEST_F(ParallelTest, TheSettingIsReadWhenTheQueueStarts) {
  settings.DownloadsAtOnce = 2;
  ServeFiles(Names(5), [](const std::string&, HttpResponse& r) { r.holdBeforeHeaders = true; });
  StartHeld(2);
  loop.RunUntil([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(server.Stalled(), 2);
  server.Release();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(controller->Report.Downloaded.size(), 5u);
}

// -------------------------------------------------------------------------------------------
// Busy servers and the pause between requests

struct BusyCase {
  const char* name;
  int status;
  const char* retryAfter;  // nullptr: no header
  int busyReplies;         // GETs answered busy before the file comes
  bool arrives;
  int gets;  // GETs of the file in all
};

TEST_F(ParallelTest, ABusyServersRetryAfterIsWaitedForAtMostThreeTimes) {
  const BusyCase cases[] = {
      {"503, Retry-After: 1", 503, "1", 1, true, 2},
      {"429, Retry-After as a date in the past", 429, "Wed, 21 Oct 2015 07:28:00 GMT", 1, true, 2},
      {"503 four times", 503, "0", 4, false, 4},
      {"429 without Retry-After", 429, nullptr, 1, false, 1},
      {"503, Retry-After over the cap", 503, "121", 1, false, 1},
      {"503, Retry-After unreadable", 503, "soon", 1, false, 1},
  };
  for (const BusyCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(root / "save");
    std::filesystem::create_directories(root / "save");
    saveTo.Rescan();
    controller->Report = {};
    view.Messages.clear();
    view.Calls.clear();
    auto gets = std::make_shared<int>(0);
    server.On("/dir/index.html",
              [](const HttpRequest&) { return HttpResponse::Text(Listing({"a.zip"})); });
    server.On("/dir/a.zip", [c, gets](const HttpRequest& r) {
      if (r.method == "GET" && ++*gets <= c.busyReplies) {
        HttpResponse busy = HttpResponse::Text(
            "busy", c.status, c.status == 429 ? "Too Many Requests" : "Service Unavailable");
        if (c.retryAfter) busy.headers.push_back({"Retry-After", c.retryAfter});
        return busy;
      }
      return HttpResponse::Text(Body("a.zip"));
    });
    Go(server.Url("/dir/index.html"));
    controller->GetAllFilesSBClick();
    ASSERT_TRUE(Wait());
    EXPECT_EQ(*gets, c.gets);
    EXPECT_EQ(Exists(SavePath("a.zip")), c.arrives);
    EXPECT_EQ(controller->Report.FailedDownloads.size(), c.arrives ? 0u : 1u);
    EXPECT_EQ(view.Messages.size(), c.arrives ? 0u : 1u) << "an error as any other code";
    const auto waits = view.StatusTexts(0);
    const auto waiting = std::count_if(waits.begin(), waits.end(), [](const std::string& t) {
      return t.rfind("Waiting ", 0) == 0 && t.find(" s (server busy)...") != std::string::npos;
    });
    EXPECT_EQ(waiting, c.gets - 1);
    if (c.arrives && c.status == 503) {
      EXPECT_THAT(waits, ::testing::Contains("Waiting 1 s (server busy)..."));
    }
    EXPECT_EQ(SaveDirNames(root / "save").size(), c.arrives ? 1u : 0u) << "no partial file";
  }
}

TEST_F(ParallelTest, APauseBetweenRequestsSpacesTheRequestsToAHost) {
  auto times = std::make_shared<std::vector<std::chrono::steady_clock::time_point>>();
  auto mutex = std::make_shared<std::mutex>();
  server.On("/dir/index.html", [](const HttpRequest&) {
    return HttpResponse::Text(Listing({"a.zip", "b.zip", "c.zip"}));
  });
  server.SetDefault([times, mutex](const HttpRequest& r) {
    std::lock_guard<std::mutex> lock(*mutex);
    times->push_back(std::chrono::steady_clock::now());
    return HttpResponse::Text(Body(r.Path().substr(5)));
  });
  Go(server.Url("/dir/index.html"));
  settings.WaitSeconds = 1;
  settings.DownloadsAtOnce = 2;
  controller->GetAllFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(ReadBytes(SavePath("a.zip")), Body("a.zip"));
  EXPECT_EQ(ReadBytes(SavePath("b.zip")), Body("b.zip"));
  EXPECT_EQ(ReadBytes(SavePath("c.zip")), Body("c.zip"));
  std::lock_guard<std::mutex> lock(*mutex);
  ASSERT_EQ(times->size(), 3u) << "one request a file";
  for (std::size_t i = 1; i < times->size(); ++i) {
    EXPECT_GE((*times)[i] - (*times)[i - 1], std::chrono::milliseconds(950)) << i;
  }
}

TEST_F(ParallelTest, CancelStopsAWaitForABusyServer) {
  server.On("/dir/index.html",
            [](const HttpRequest&) { return HttpResponse::Text(Listing({"a.zip"})); });
  server.On("/dir/a.zip", [](const HttpRequest& r) {
    HttpResponse busy = HttpResponse::Text("busy", 503, "Service Unavailable");
    if (r.method == "GET") busy.headers.push_back({"Retry-After", "100"});
    return busy;
  });
  Go(server.Url("/dir/index.html"));
  controller->GetAllFilesSBClick();
  ASSERT_TRUE(RunUntil([&] { return view.Status[0] == "Waiting 100 s (server busy)..."; }));
  loop.RunUntil([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_TRUE(view.Enabled["Cancel"]) << "the wait can be cancelled";
  EXPECT_FALSE(controller->Idle());
  controller->CancelBtnClick();
  ASSERT_TRUE(Wait(std::chrono::seconds(2)));
  EXPECT_EQ(view.Status[0], "Canceled.");
  EXPECT_FALSE(view.Enabled["Cancel"]);
  EXPECT_EQ(controller->Report.FailedDownloads.size(), 1u);
  EXPECT_TRUE(SaveDirNames(root / "save").empty());
}

// -------------------------------------------------------------------------------------------
// Following links: the next pages are fetched ahead, and handled one at a time in list order

// Serves /dir/index.html linking `count` pages p100.html ..., each linking its own file
// f<N>.zip; `shape` shapes a page's GET reply (its number from 0).
class FollowAheadTest : public ParallelTest {
 protected:
  std::string Page(int i) const { return "p" + std::to_string(100 + i) + ".html"; }
  std::string PageFile(int i) const { return "f" + std::to_string(100 + i) + ".zip"; }
  void ServePages(int count, std::function<void(int, HttpResponse&)> shape = {}) {
    std::vector<std::string> pages;
    for (int i = 0; i < count; ++i) pages.push_back(Page(i));
    server.On("/dir/index.html",
              [pages](const HttpRequest&) { return HttpResponse::Text(Listing(pages)); });
    for (int i = 0; i < count; ++i) {
      server.On("/dir/" + Page(i), [this, i, shape](const HttpRequest& r) {
        HttpResponse response =
            HttpResponse::Text("page " + std::to_string(i) + " " + Listing({PageFile(i)}));
        if (shape && r.method == "GET") shape(i, response);
        return response;
      });
    }
    Go(server.Url("/dir/index.html"));
  }
  // The files of the pages the chain has handled, sorted.
  std::vector<std::string> GatheredFiles() const {
    std::vector<std::string> names;
    const TEntryList& files = controller->Lists.FileView;
    for (std::size_t i = 0; i < files.Count(); ++i) names.push_back(files[i].Caption);
    std::sort(names.begin(), names.end());
    return names;
  }
  int Count(const std::string& requestLine) const {
    const std::vector<std::string> lines = RequestLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), requestLine));
  }
  bool AnyPageAhead() const {
    for (std::size_t i = 0; i < controller->SlotCount(); ++i) {
      if (controller->Slot(i).Page.Ahead) return true;
    }
    return false;
  }
};

TEST_F(FollowAheadTest, FourPagesAtOnceAreEachFetchedOnceAndHandledInListOrder) {
  // The first page comes last: the others wait for their turn.
  ServePages(10, [](int i, HttpResponse& r) {
    if (i == 0) r.delayBeforeHeaders = std::chrono::milliseconds(300);
  });
  view.Calls.clear();
  controller->FollowAllLinksSBClick();
  ASSERT_TRUE(Wait());

  std::vector<std::string> expectedFiles;
  std::vector<std::string> history = {server.Url("/dir/index.html")};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(Page(i));
    EXPECT_EQ(Count("HEAD /dir/" + Page(i)), 1);
    EXPECT_EQ(Count("GET /dir/" + Page(i)), 1);
    expectedFiles.push_back(PageFile(i));
    history.push_back(server.Url("/dir/" + Page(i)));
  }
  EXPECT_EQ(GatheredFiles(), expectedFiles);
  EXPECT_THAT(std::vector<std::string>(view.UrlItems.end() - 11, view.UrlItems.end()),
              ::testing::ElementsAreArray(history))
      << "each page entered the address list in its turn";
  EXPECT_EQ(view.Address, server.Url("/dir/" + Page(9)));
  EXPECT_NE(view.Memo.find("page 9"), std::string::npos) << view.Memo;
  EXPECT_EQ(controller->Lists.LinkView.SelectedCount(), 0u);
  EXPECT_FALSE(controller->FollowingLinks);
  EXPECT_FALSE(AnyPageAhead());
  EXPECT_EQ(view.Title, "Brivv! - [100%]");
  EXPECT_EQ(view.Status[0], "Done.");
  EXPECT_FALSE(view.Enabled["Dog"]);
  EXPECT_THAT(view.Calls, ::testing::Contains("bark").Times(1)) << "the done actions, once";
  // The title's percentage only rises.
  int last = -1;
  for (const std::string& t : view.Titles()) {
    if (t.find('[') == std::string::npos) continue;
    const int percent = std::stoi(t.substr(t.find('[') + 1));
    EXPECT_GE(percent, last) << t;
    last = percent;
  }
}

TEST_F(FollowAheadTest, NoMoreThanTheSettingRunAtOnce) {
  ServePages(7, [](int, HttpResponse& r) { r.holdBeforeHeaders = true; });
  controller->FollowAllLinksSBClick();
  ASSERT_TRUE(RunUntil([&] { return server.Stalled() >= 4; }));
  loop.RunUntil([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(server.Stalled(), 4);
  EXPECT_EQ(view.Address, server.Url("/dir/" + Page(0))) << "the chain is at its first page";
  server.Release();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(GatheredFiles().size(), 7u);
  EXPECT_LE(server.ConnectionsAccepted(), 1 + 4) << "each slot keeps its connection";
}

// What ends a page fetched ahead (a code other than 200, a broken connection, a time-out the
// user skips) is handled when the chain reaches that page, exactly as one at a time.
struct AheadEndCase {
  const char* name;
  enum { kNotFound, kReset, kSkipped } end;
  bool chainGoesOn;
};

TEST_F(FollowAheadTest, HowAPageAheadEndedIsToldInItsTurn) {
  const AheadEndCase cases[] = {
      {"404", AheadEndCase::kNotFound, false},
      {"reset mid-body", AheadEndCase::kReset, false},
      {"time-out, skipped", AheadEndCase::kSkipped, true},
  };
  for (const AheadEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    controller->Report = {};
    view.Messages.clear();
    view.TimeoutQuestions = 0;
    // A time-out of two units: only the stalled page reaches it, however slow the machine.
    controller->HTTP1.SetTimeoutUnit(std::chrono::milliseconds(1000));
    ServePages(6, [&c](int i, HttpResponse& r) {
      if (i == 0) r.delayBeforeHeaders = std::chrono::milliseconds(300);  // ends after page 2
      if (i != 2) return;
      if (c.end == AheadEndCase::kNotFound) r = HttpResponse::Text("gone", 404, "Not Found");
      if (c.end == AheadEndCase::kReset) {
        r.body = std::string(5000, 'r');
        r.resetAfterBodyBytes = 100;
      }
      if (c.end == AheadEndCase::kSkipped) r.delayBeforeHeaders = std::chrono::seconds(6);
    });
    view.TimeoutAnswers.assign({mrIgnore});
    controller->FollowAllLinksSBClick();
    ASSERT_TRUE(Wait());

    const std::string failed = server.Url("/dir/" + Page(2));
    ASSERT_EQ(controller->Report.FailedPages.size(), 1u);
    EXPECT_EQ(controller->Report.FailedPages[0].Address, failed);
    std::vector<std::string> expected = {PageFile(0), PageFile(1)};
    if (c.chainGoesOn) {
      EXPECT_EQ(view.TimeoutQuestions, 1);
      EXPECT_TRUE(view.Messages.empty());
      for (int i = 3; i < 6; ++i) expected.push_back(PageFile(i));
      EXPECT_EQ(view.Address, server.Url("/dir/" + Page(5)));
    } else {
      ASSERT_EQ(view.Messages.size(), 1u);
      if (c.end == AheadEndCase::kNotFound) {
        EXPECT_EQ(view.Messages[0], "Not Found");
      }
      EXPECT_EQ(controller->Report.Errors, c.end == AheadEndCase::kReset ? 1 : 0);
      EXPECT_EQ(view.Address, failed) << "the chain stopped at that page";
    }
    EXPECT_EQ(GatheredFiles(), expected);
    EXPECT_EQ(controller->QueueIndex, -1) << "the chain is over";
    EXPECT_FALSE(AnyPageAhead());
    EXPECT_FALSE(view.Enabled["Dog"]);
    EXPECT_FALSE(view.Enabled["Cancel"]);
    server.Release();
    server.Rearm();
  }
}

TEST_F(FollowAheadTest, ALoginAskedForPagesAheadIsAskedOnce) {
  ServeBehindLogin({Page(0), Page(1), Page(2), Page(3), Page(4)},
                   [](const std::string& page) { return Listing({page + ".zip"}); });
  controller->FollowAllLinksSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(view.LoginQuestions.size(), 1u);
  EXPECT_EQ(GatheredFiles().size(), 5u);
  EXPECT_TRUE(controller->Report.FailedPages.empty());
}

TEST_F(FollowAheadTest, CancelStopsThePagesAheadAndAsksNothing) {
  ServePages(8, [](int, HttpResponse& r) { r.holdBeforeHeaders = true; });
  view.Messages.clear();
  controller->FollowAllLinksSBClick();
  ASSERT_TRUE(RunUntil([&] { return server.Stalled() >= 4; }));
  const std::size_t requests = server.Requests().size();
  controller->CancelBtnClick();
  server.Release();
  ASSERT_TRUE(Wait());
  loop.RunUntil([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(server.Requests().size(), requests) << "nothing new starts";
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_TRUE(GatheredFiles().empty());
  EXPECT_FALSE(controller->FollowingLinks);
  EXPECT_FALSE(AnyPageAhead());
  EXPECT_EQ(view.Status[0], "Canceled.");
  EXPECT_EQ(view.FileLabel, "(Cancelled)");
  EXPECT_FALSE(view.Enabled["Cancel"]);
}

TEST_F(FollowAheadTest, TheHeadersOfEachPageAreShownInItsTurn) {
  ServePages(4, [](int i, HttpResponse& r) {
    if (i == 0) r.delayBeforeHeaders = std::chrono::milliseconds(300);
    r.headers.push_back({"X-Page", std::to_string(i)});
  });
  settings.ShowHeaderInfo = true;
  view.Messages.clear();
  controller->FollowAllLinksSBClick();
  ASSERT_TRUE(Wait());
  ASSERT_EQ(view.Messages.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(view.Messages[i].find("X-Page: " + std::to_string(i) + "\r\n"), std::string::npos)
        << view.Messages[i];
  }
}

// A page redirected at its document pass leaves the chain waiting (the terminal front end then
// steps on); the page fetched ahead meanwhile is taken up, not fetched again. A page the user
// asks for meanwhile drops what was fetched ahead.
TEST_F(FollowAheadTest, APageAheadWaitsOutARedirectedPage) {
  ServePages(3, [this](int i, HttpResponse& r) {
    if (i != 0) return;
    r = HttpResponse::Text("", 302, "Found");
    r.headers.push_back({"Location", "/dir/elsewhere.html"});
  });
  controller->FollowAllLinksSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_TRUE(controller->FollowingLinks);
  EXPECT_TRUE(GatheredFiles().empty());
  EXPECT_EQ(Count("GET /dir/" + Page(1)), 1) << "fetched ahead";
  controller->PostMessage(WM_NEXTLINK);
  ASSERT_TRUE(Wait());
  EXPECT_THAT(GatheredFiles(), ElementsAre(PageFile(1), PageFile(2)));
  EXPECT_EQ(Count("GET /dir/" + Page(1)), 1);
  EXPECT_EQ(Count("GET /dir/" + Page(2)), 1);
  EXPECT_FALSE(controller->FollowingLinks);
}

}  // namespace
}  // namespace brivv::test

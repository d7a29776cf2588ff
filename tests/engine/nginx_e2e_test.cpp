// The whole engine against a real nginx: a directory listing, a password-protected location, a
// redirect, and a download batch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/engine_fixture.h"
#include "fixtures/nginx_server.h"

namespace brivv::test {
namespace {

// The constructor fills the temporary site before SetUp starts nginx on it, so every file exists
// when the first request arrives.
class NginxTest : public EngineFixture {
 protected:
  NginxTest() {
    for (const char* name : {"one.zip", "two.zip", "three.zip", "notes.txt", "logo.png"}) {
      WriteBytes(site / (std::string("pub/") + name), std::string("body of ") + name);
    }
    WriteBytes(site / "private/secret.zip", "secret body");
    // The redirect test asks for /old/page.html, but only this copy under new/ exists, so the page
    // can only be reached through the server's redirect.
    WriteBytes(site / "new/page.html", "<a href=\"moved.zip\">moved</a>");
    WriteBytes(site / "new/moved.zip", "moved body");
  }
  void SetUp() override {
    // Skips rather than fails on machines without nginx.
    if (!NginxServer::Available()) GTEST_SKIP() << "nginx is not installed";
    NginxServer::Options options;
    options.root = site.path();
    nginx = std::make_unique<NginxServer>(options);
    ASSERT_TRUE(nginx->Running()) << nginx->Error();
  }

  TempDir site;
  std::unique_ptr<NginxServer> nginx;
};

TEST_F(NginxTest, ListsADirectoryAndDownloadsItsNewFiles) {
  Go(nginx->Url("/pub/"));
  const TEntryList& files = controller->Lists.FileView;
  ASSERT_EQ(files.Count(), 4u) << "zip and txt are file types; png is a link";
  EXPECT_EQ(controller->Lists.LinkView.Count(), 2u) << "../ and logo.png";

  // A file of the same name is already in the save folder and is rescanned so the engine knows it;
  // the batch must leave it alone and fetch only the other three.
  WriteBytes(SavePath("two.zip"), "mine");
  saveTo.Rescan();
  controller->DirectoryListBoxChange();
  controller->GetNewFilesSBClick();
  ASSERT_TRUE(Wait());
  for (const char* name : {"one.zip", "three.zip", "notes.txt"}) {
    EXPECT_EQ(ReadBytes(SavePath(name)), std::string("body of ") + name);
  }
  EXPECT_EQ(ReadBytes(SavePath("two.zip")), "mine");
  EXPECT_EQ(controller->Report.Downloaded.size(), 3u);
  // After the batch all four files are on disk, so none of them counts as new.
  EXPECT_EQ(view.FileCaption, "Files (Total: 4, Selected: 0, New: 0):");
}

TEST_F(NginxTest, APasswordProtectedLocationAsksOnceAndThenServes) {
  // There is one queued answer, and the question count stays at one after the download, so the
  // file's own challenge reuses these credentials.
  view.LoginAnswers.push_back({mrOk, "alice", "secret"});
  Go(nginx->Url("/private/"));
  EXPECT_EQ(view.LoginQuestions.size(), 1u);
  ASSERT_EQ(controller->Lists.FileView.Count(), 1u);
  controller->GetNewFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(ReadBytes(SavePath("secret.zip")), "secret body");
  EXPECT_EQ(view.LoginQuestions.size(), 1u) << "the file's challenge is answered from the store";
}

TEST_F(NginxTest, ARewriteRedirectIsFollowedByTheDocumentPass) {
  Go(nginx->Url("/old/page.html"));
  ASSERT_EQ(controller->Lists.FileView.Count(), 1u);
  // References resolve against the address that was asked for.
  EXPECT_EQ(controller->Lists.FileView[0].URL, nginx->Url("/old/moved.zip"));
  controller->GetNewFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(ReadBytes(SavePath("moved.zip")), "moved body");
}

}  // namespace
}  // namespace brivv::test

// Go with its header pass and document pass, authentication and the lists, against a real
// server on 127.0.0.1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/text.h"
#include "fixtures/engine_fixture.h"

namespace brivv::test {
namespace {

using ::testing::ElementsAre;

// Upper-case tags and CRLF line ends. The page holds one ZIP link, one directory link and one
// image.
const char kPage[] =
    "<HTML><HEAD><TITLE>Demo</TITLE></HEAD>\r\n<BODY>\r\n<P>Files:\r\n"
    "<A HREF=\"a.zip\">Archive</A><BR>\r\n<A HREF=\"sub/\">More</A>\r\n"
    "<IMG SRC=\"logo.gif\" ALT=\"Logo\">\r\n</BODY></HTML>\r\n";

using GoTest = EngineFixture;

TEST_F(GoTest, PlainPageIsRetrievedWithAHeaderPassThenADocumentPass) {
  server.On("/dir/page.html", [](const HttpRequest&) { return HttpResponse::Text(kPage); });
  Go(server.Url("/dir/page.html"));

  // Go first sends a HEAD, then a GET for the body of the same path.
  EXPECT_THAT(RequestLines(), ElementsAre("HEAD /dir/page.html", "GET /dir/page.html"));
  // Panel 0 runs through "Beginning Transfer..." and "Receiving Header..." once for each pass
  // before the data and HTML steps.
  EXPECT_THAT(view.StatusTexts(0),
              ElementsAre("Beginning Transfer...", "Receiving Header...", "Beginning Transfer...",
                          "Receiving Header...", "Receiving Data...", "Processing HTML...",
                          "Done."));
  // sizeof counts the literal's closing NUL, so 1 is taken off to get the body length.
  const std::string size = std::to_string(sizeof kPage - 1);
  EXPECT_EQ(view.StatusTexts(1).front(), "Bytes: 0");
  // Once the length is known, the byte count is shown as received/total.
  EXPECT_EQ(view.StatusTexts(1).back(), "Bytes: " + size + "/" + size);
  EXPECT_EQ(view.Status[2], server.Url("/dir/page.html"));
  // Tags are dropped, each text run starts with a space, and blocks are joined by CRLF. The
  // image's ALT text does not reach the memo.
  EXPECT_EQ(view.Memo, " Demo\r\n\r\n Files: Archive\r\n More");

  // a.zip and logo.gif are files. sub/ becomes a link, resolved against /dir/.
  const TEntryList& files = controller->Lists.FileView;
  ASSERT_EQ(files.Count(), 2u);
  EXPECT_EQ(files[0].Caption, "a.zip");
  EXPECT_EQ(files[0].Description, "Archive");
  EXPECT_EQ(files[0].State, fsNew);
  EXPECT_EQ(files[1].Caption, "logo.gif");
  ASSERT_EQ(controller->Lists.LinkView.Count(), 1u);
  EXPECT_EQ(controller->Lists.LinkView[0].URL, server.Url("/dir/sub/"));
  // Both files are new and none is selected, and the captions report these counts.
  EXPECT_EQ(view.FileCaption, "Files (Total: 2, Selected: 0, New: 2):");
  EXPECT_EQ(view.LinkCaption, "Links (Total: 1, Selected: 0):");
  // These are the button states after a finished Go.
  EXPECT_TRUE(view.Enabled["GetNew"]);
  EXPECT_FALSE(view.Enabled["GetAll"]);
  EXPECT_TRUE(view.Enabled["FollowAll"]);
  EXPECT_TRUE(view.Enabled["Go"]);
  EXPECT_FALSE(view.Enabled["Cancel"]);
}

TEST_F(GoTest, AnAddressWithoutSchemeIsCompletedBeforeTheRequest) {
  server.On("/p.html", [](const HttpRequest&) { return HttpResponse::Text("hi"); });
  const std::string typed = "127.0.0.1:" + std::to_string(server.Port()) + "/p.html";
  Go(typed);
  EXPECT_EQ(view.Address, "http://" + typed);
  const auto firstAddress =
      std::find_if(view.Calls.begin(), view.Calls.end(),
                   [](const std::string& c) { return c.rfind("address ", 0) == 0; });
  ASSERT_NE(firstAddress, view.Calls.end());
  EXPECT_EQ(*firstAddress, "address http://" + typed);
  EXPECT_THAT(controller->UrlList, ::testing::Contains("http://" + typed));
  EXPECT_EQ(view.Memo, " hi");
}

// The HEAD is answered with a 302 whose header name is lower case. The GET goes to the new path,
// but the file address is resolved against the typed /old/ address, so x.zip becomes /old/x.zip.
TEST_F(GoTest, RedirectAtHeaderPassIsRetrievedFromTheNewAddressAndResolvedAgainstTheTyped) {
  server.On("/old/page.html", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text("", 302, "Found");
    r.headers.push_back({"location", "/new/page.html"});  // other letter case
    return r;
  });
  server.On("/new/page.html",
            [](const HttpRequest&) { return HttpResponse::Text("<a href=\"x.zip\">x</a>"); });
  Go(server.Url("/old/page.html"));
  EXPECT_THAT(RequestLines(), ElementsAre("HEAD /old/page.html", "GET /new/page.html"));
  EXPECT_EQ(view.Address, server.Url("/old/page.html"));
  ASSERT_EQ(controller->Lists.FileView.Count(), 1u);
  EXPECT_EQ(controller->Lists.FileView[0].URL, server.Url("/old/x.zip"));
}

// HEAD gets 200 and GET gets 302. No message is shown, no text or file is taken from the
// redirect's body, and the status stays at "Receiving Data...".
TEST_F(GoTest, RedirectAtDocumentPassOfAPageEndsQuietly) {
  server.On("/p.html", [](const HttpRequest& r) {
    if (r.method == "HEAD") return HttpResponse::Text("");
    HttpResponse moved = HttpResponse::Text("<a href=a.zip>a</a>", 302, "Found");
    moved.headers.push_back({"Location", "/elsewhere.html"});
    return moved;
  });
  Go(server.Url("/p.html"));
  EXPECT_THAT(RequestLines(), ElementsAre("HEAD /p.html", "GET /p.html"));
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_EQ(view.Memo, "");
  EXPECT_EQ(controller->Lists.FileView.Count(), 0u);
  EXPECT_EQ(view.StatusTexts(0).back(), "Receiving Data...");
}

TEST_F(GoTest, NotFoundShowsTheStatusTextThenExtractsTheErrorPage) {
  server.SetDefault([](const HttpRequest&) {
    return HttpResponse::Text("Sorry <a href=\"/index.html\">home</a>", 404, "Not Found");
  });
  Go(server.Url("/missing.html"));
  EXPECT_THAT(view.Messages, ElementsAre("Not Found"));
  // Two spaces: the text token "Sorry " keeps its trailing space, and the link text adds its own
  // leading space.
  EXPECT_EQ(view.Memo, " Sorry  home");  // the text token keeps its trailing space
  ASSERT_EQ(controller->Lists.LinkView.Count(), 1u);
  EXPECT_EQ(controller->Report.LastPageCode, 404);
}

// Exactly one message holds the headers, so the HEAD pass's headers are not shown.
TEST_F(GoTest, ShowHeaderInfoShowsTheDocumentPassHeadersOnly) {
  settings.ShowHeaderInfo = true;
  server.On("/p.html", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text("x");
    r.headers.push_back({"X-Test", "yes"});
    return r;
  });
  Go(server.Url("/p.html"));
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_NE(view.Messages[0].find("X-Test: yes"), std::string::npos);
}

// The length 30 is passed so the embedded NUL stays in the body: "before" is 6 bytes, then the
// NUL, then 23 bytes of link.
TEST_F(GoTest, PageBodyWithNulBytesEndsTheTextAtTheNul) {
  server.On("/p.html", [](const HttpRequest&) {
    return HttpResponse::Text(std::string("before\0<a href=after.zip>x</a>", 30));
  });
  Go(server.Url("/p.html"));
  EXPECT_EQ(view.Memo, " before");
  EXPECT_EQ(controller->Lists.FileView.Count(), 0u);
}

// Chunked framing sends no Content-Length, so the count has no total.
TEST_F(GoTest, ChunkedPageWithoutLengthShowsTheCountAlone) {
  server.On("/p.html", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text(std::string(10000, 'x'));
    r.framing = HttpResponse::Framing::kChunked;
    return r;
  });
  Go(server.Url("/p.html"));
  EXPECT_EQ(view.StatusTexts(1).back(), "Bytes: 10000");
}

// The controller is rebuilt with smaller limits and gets FormCreate before its first Go. A
// 5000-byte page must then end with a message, an empty PageBody and an empty memo.
TEST_F(GoTest, APageLargerThanTheCapEndsWithAClearError) {
  controller.reset();
  controller = std::make_unique<TBrivvController>(loop, settings, saveTo, view,
                                                  TControllerLimits{1000, 20});
  controller->FormCreate();
  server.On("/big.html",
            [](const HttpRequest&) { return HttpResponse::Text(std::string(5000, 'x')); });
  Go(server.Url("/big.html"));
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_NE(view.Messages[0].find("larger than"), std::string::npos) << view.Messages[0];
  EXPECT_TRUE(controller->PageBody.empty());
  EXPECT_EQ(view.Memo, "");
}

// -------------------------------------------------------------------------------------------
// Accumulating lists

TEST_F(GoTest, ListsAccumulateForTheSameHostOnlyWhenAskedIgnoringLetterCase) {
  server.On("/a.html", [](const HttpRequest&) { return HttpResponse::Text("<a href=a.zip>a</a>"); });
  server.On("/b.html", [](const HttpRequest&) { return HttpResponse::Text("<a href=b.zip>b</a>"); });

  // Accumulation is off, so the second Go replaces the first list.
  Go(server.Url("/a.html", "localhost"));
  Go(server.Url("/b.html", "localhost"));
  EXPECT_EQ(controller->Lists.FileView.Count(), 1u) << "off: every Go starts afresh";

  settings.AccumulateLinksAndFiles = true;
  // LOCALHOST counts as the same host as localhost, so a.zip joins the b.zip left over from
  // before.
  Go(server.Url("/a.html", "LOCALHOST"));
  EXPECT_EQ(controller->Lists.FileView.Count(), 2u) << "same host in other letter case";
  Go(server.Url("/a.html", "127.0.0.1"));
  EXPECT_EQ(controller->Lists.FileView.Count(), 1u) << "another host starts afresh";
}

// -------------------------------------------------------------------------------------------
// Authentication

HttpResponse Challenge(const std::string& realmHeader) {
  // The 401 carries the given header text as its only challenge.
  HttpResponse r = HttpResponse::Text("Unauthorized", 401, "Unauthorized");
  r.headers.push_back({"WWW-Authenticate", realmHeader});
  return r;
}

// anna:secret in base64
const char kAnnaCredential[] = "Basic YW5uYTpzZWNyZXQ=";

class AuthTest : public EngineFixture {
 protected:
  // The page answers "welcome" only when Authorization equals expected exactly. A missing or
  // different header gets the "Members" challenge, on HEAD too.
  void Protect(const std::string& expected) {
    server.On("/secret.html", [expected](const HttpRequest& r) {
      if (r.Header("Authorization") == expected) return HttpResponse::Text("welcome");
      return Challenge("Basic realm=\"Members\"");
    });
  }
  // This is the host:port key under which logins are asked for and stored for the plain http
  // server.
  std::string Host() const { return "127.0.0.1:" + std::to_string(server.Port()); }
};

TEST_F(AuthTest, ChallengeAsksOnceStoresAndSendsTheCredential) {
  Protect(kAnnaCredential);
  view.LoginAnswers.push_back({mrOk, "anna", "secret"});
  Go(server.Url("/secret.html"));
  // A question reads as the realm, a bar, then the host.
  EXPECT_THAT(view.LoginQuestions, ElementsAre("\"Members\"|" + Host()));
  // The HEAD's 401 leads to the question. Only the GET carries the credential.
  EXPECT_THAT(RequestLines(), ElementsAre("HEAD /secret.html",
                                          std::string("GET /secret.html auth=") + kAnnaCredential));
  EXPECT_EQ(view.Memo, " welcome");
  const TRealmInfo* stored = settings.FindRealm(Host(), "\"Members\"");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->UserName, "anna");

  // The second Go finds the stored login for the realm and asks nothing.
  Go(server.Url("/secret.html"));
  EXPECT_EQ(view.LoginQuestions.size(), 1u) << "the stored credentials answer the next time";
  EXPECT_EQ(view.Memo, " welcome");
}

TEST_F(AuthTest, WrongCredentialsAreForgottenAndAskedForAgainNextTime) {
  Protect("Basic never");
  view.LoginAnswers.push_back({mrOk, "anna", "wrong"});
  // The HEAD's challenge asks and stores the login. The GET sends it and gets 401 again, which
  // shows "Unauthorized" and removes the stored realm.
  Go(server.Url("/secret.html"));
  EXPECT_EQ(view.LoginQuestions.size(), 1u) << "the document pass is answered from the store";
  EXPECT_THAT(view.Messages, ElementsAre("Unauthorized"));
  EXPECT_EQ(settings.FindRealm(Host(), "\"Members\""), nullptr);

  view.LoginAnswers.push_back({mrOk, "anna", "wrong again"});
  Go(server.Url("/secret.html"));
  EXPECT_EQ(view.LoginQuestions.size(), 2u);
}

// A cancelled question stores nothing and no request carries a credential.
TEST_F(AuthTest, CancelledLoginSendsNoCredential) {
  Protect(kAnnaCredential);
  view.LoginAnswers.push_back({mrCancel, "", ""});
  Go(server.Url("/secret.html"));
  for (const std::string& line : RequestLines()) EXPECT_EQ(line.find("auth="), std::string::npos);
  EXPECT_THAT(view.Messages, ElementsAre("Unauthorized"));
  EXPECT_TRUE(settings.RealmList.empty());
}

// Each WWW-Authenticate header asks its own question, in header order.
TEST_F(AuthTest, TwoChallengeHeadersAskTwoQuestions) {
  server.On("/two.html", [](const HttpRequest&) {
    HttpResponse r = Challenge("Basic realm=\"One\"");
    r.headers.push_back({"WWW-Authenticate", "Basic realm=\"Two\""});
    return r;
  });
  view.LoginAnswers.push_back({mrOk, "a", "1"});
  view.LoginAnswers.push_back({mrOk, "b", "2"});
  Go(server.Url("/two.html"));
  EXPECT_THAT(view.LoginQuestions,
              ElementsAre("\"One\"|" + Host(), "\"Two\"|" + Host()));
}

// The login is stored for 127.0.0.1. localhost is another origin, so its requests show no auth=
// part.
TEST_F(AuthTest, ACredentialIsNeverSentToAnotherHost) {
  Protect(kAnnaCredential);
  view.LoginAnswers.push_back({mrOk, "anna", "secret"});
  Go(server.Url("/secret.html"));
  server.On("/page.html", [](const HttpRequest&) { return HttpResponse::Text("x"); });
  Go(server.Url("/page.html", "localhost"));
  const auto lines = RequestLines();
  EXPECT_EQ(lines.back(), "GET /page.html");
  EXPECT_EQ(lines[lines.size() - 2], "HEAD /page.html");
}

// Three origins: two ports on 127.0.0.1 and the name localhost. A login stored for the first is
// sent to none of the others, whatever realm they name.
TEST_F(AuthTest, ALoginIsSentToItsOwnOriginOnly) {
  Protect(kAnnaCredential);
  view.LoginAnswers.push_back({mrOk, "anna", "secret"});
  Go(server.Url("/secret.html"));
  ASSERT_EQ(view.Memo, " welcome");

  HttpServer other;
  const std::string port = std::to_string(server.Port());
  // The second realm begins with the first server's port and a colon. Neither form may match the
  // login stored for the first server.
  for (const std::string& realm : {std::string("\"Members\""), port + ":\"Members\""}) {
    other.On("/x.html", [realm](const HttpRequest&) { return Challenge("Basic realm=" + realm); });
    Go(other.Url("/x.html"));
  }
  server.On("/l.html", [](const HttpRequest&) { return Challenge("Basic realm=\"Members\""); });
  Go(server.Url("/l.html", "localhost"));
  // A set is used because only the presence of each question is checked, not order or repeats.
  const std::set<std::string> asked(view.LoginQuestions.begin(), view.LoginQuestions.end());
  const std::string otherHost = "127.0.0.1:" + std::to_string(other.Port());
  EXPECT_TRUE(asked.count("\"Members\"|" + otherHost));
  EXPECT_TRUE(asked.count(port + ":\"Members\"|" + otherHost));
  EXPECT_TRUE(asked.count("\"Members\"|localhost:" + port));
  for (const HttpRequest& r : other.Requests()) EXPECT_FALSE(r.Header("Authorization"));
  for (const HttpRequest& r : server.Requests()) {
    if (r.Path() == "/l.html") {
      EXPECT_FALSE(r.Header("Authorization"));
    }
  }
  // The questions elsewhere went unanswered, so nothing there touched the first origin's login.
  ASSERT_NE(settings.FindRealm(Host(), "\"Members\""), nullptr) << "cancelled elsewhere, kept here";
}

TEST_F(AuthTest, ALoginStoredForHttpsIsNotSentOverHttp) {
  Protect(kAnnaCredential);
  // The login is stored for the https origin on the same host and port. The http request must
  // neither use it nor skip the question.
  settings.StoreRealm("https://127.0.0.1:" + std::to_string(server.Port()), "\"Members\"", "anna",
                      "secret");
  Go(server.Url("/secret.html"));
  EXPECT_FALSE(view.LoginQuestions.empty()) << "asked, as for a site never seen";
  for (const std::string& line : RequestLines()) EXPECT_EQ(line.find("auth="), std::string::npos);
}

TEST_F(AuthTest, AFinal401ForgetsOnlyTheLoginOfItsOwnRequest) {
  Protect(kAnnaCredential);
  view.LoginAnswers.push_back({mrOk, "anna", "secret"});
  Go(server.Url("/secret.html"));
  server.On("/plain401.html",
            [](const HttpRequest&) { return HttpResponse::Text("no", 401, "Unauthorized"); });
  // A 401 from localhost is another origin's, and the plain 401 carries no challenge. Neither
  // removes the stored login, and neither asks a question.
  Go(server.Url("/plain401.html", "localhost"));
  EXPECT_NE(settings.FindRealm(Host(), "\"Members\""), nullptr) << "another origin's 401";
  Go(server.Url("/plain401.html"));
  EXPECT_NE(settings.FindRealm(Host(), "\"Members\""), nullptr) << "a 401 that asked for nothing";
  EXPECT_THAT(view.Messages, ElementsAre("Unauthorized", "Unauthorized"));
  EXPECT_EQ(view.LoginQuestions.size(), 1u);
}

// The server refuses a stored login (the password changed): the login is forgotten, and the
// refused credential goes to that origin with no later request.
TEST_F(AuthTest, ARefusedCredentialIsNotSentAgain) {
  Protect("Basic bmV3OnBhc3M=");  // another login than the stored one
  // The login is stored for this origin before any request, so the first Go sends it unasked.
  settings.StoreRealm(Host(), "\"Members\"", "anna", "secret");
  server.On("/public.html", [](const HttpRequest&) { return HttpResponse::Text("open"); });
  Go(server.Url("/secret.html"));
  EXPECT_EQ(settings.FindRealm(Host(), "\"Members\""), nullptr) << "forgotten";
  // Requests after the refusal are counted from here. The public page must get none with a
  // credential.
  const std::size_t before = server.Requests().size();
  Go(server.Url("/public.html"));
  const std::vector<HttpRequest> requests = server.Requests();
  ASSERT_GT(requests.size(), before);
  for (std::size_t i = before; i < requests.size(); ++i) {
    EXPECT_FALSE(requests[i].Header("Authorization")) << requests[i].target;
  }
}

TEST_F(AuthTest, TypedCredentialsAreCutBetweenCharacters) {
  // 49 bytes and a two-byte letter: the letter does not fit into 50 and is left out whole.
  const std::string user = std::string(49, 'u') + "\xc3\xa9";
  // 29 bytes plus a three-byte character: the character would cross the password's limit and is
  // dropped whole.
  const std::string password = std::string(29, 'p') + "\xe2\x82\xac";
  view.LoginAnswers.push_back({mrOk, user, password});
  server.On("/c.html", [](const HttpRequest& r) {
    return r.Header("Authorization") ? HttpResponse::Text("in") : Challenge("Basic realm=\"C\"");
  });
  Go(server.Url("/c.html"));
  const TRealmInfo* stored = settings.FindRealm(Host(), "\"C\"");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->UserName, std::string(49, 'u'));
  EXPECT_EQ(stored->Password, std::string(29, 'p'));
}

// Only the lower-case "realm=" matches. Everything after it is kept, quotes and further parameters
// included, and no match gives "(Unknown Realm)".
TEST(ParseRealm, TakesEverythingBehindTheLowerCaseWord) {
  EXPECT_EQ(TBrivvController::ParseRealm("Basic realm=\"Members\""), "\"Members\"");
  EXPECT_EQ(TBrivvController::ParseRealm("Basic Realm=\"Members\""), "(Unknown Realm)");
  EXPECT_EQ(TBrivvController::ParseRealm("Basic realm=x, charset=\"UTF-8\""),
            "x, charset=\"UTF-8\"");
  EXPECT_EQ(TBrivvController::ParseRealm(""), "(Unknown Realm)");
}

// -------------------------------------------------------------------------------------------
// History

TEST_F(GoTest, HistoryBackAndForwardWalkTheRingAndGoAgain) {
  server.SetDefault([](const HttpRequest&) { return HttpResponse::Text("x"); });
  // After three pages, two Backs reach A, the oldest entry, where Back is disabled.
  for (const char* page : {"/A", "/B", "/C"}) Go(server.Url(page));
  controller->HistoryBackSBClick();
  ASSERT_TRUE(Wait());
  controller->HistoryBackSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(view.Address, server.Url("/A"));
  EXPECT_FALSE(view.Enabled["Back"]);
  EXPECT_TRUE(view.Enabled["Forward"]);
  // A new Go from the middle of the ring drops the entries ahead of it, so Forward is disabled.
  Go(server.Url("/D"));
  EXPECT_FALSE(view.Enabled["Forward"]);
  controller->HistoryBackSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(view.Address, server.Url("/A")) << "B and C were discarded by D";
}

// The 5000-byte bodies keep C's transfer running when SpeedButton1Click comes, since GoButtonClick
// does not wait.
TEST_F(GoTest, ClearAllUrlsDuringATransferKeepsBackAndForwardDisabled) {
  server.SetDefault([](const HttpRequest&) { return HttpResponse::Text(std::string(5000, 'x')); });
  for (const char* page : {"/A", "/B"}) Go(server.Url(page));
  view.Address = server.Url("/C");
  controller->GoButtonClick();
  // The answer is queued before the click so the confirmation receives mrYes.
  view.MessageAnswers.push_back(mrYes);
  controller->SpeedButton1Click();  // while C's transfer runs
  ASSERT_TRUE(Wait());
  EXPECT_EQ(view.Messages.back(), "Clear All URLs?");
  EXPECT_TRUE(controller->History.Empty());
  EXPECT_TRUE(controller->UrlList.empty());
  EXPECT_TRUE(view.UrlItems.empty());
  EXPECT_EQ(view.Address, server.Url("/C")) << "the address box keeps its text";
  EXPECT_FALSE(view.Enabled["Back"]);
  EXPECT_FALSE(view.Enabled["Forward"]);
  // With the history empty, the first menu entry is hidden.
  EXPECT_FALSE(controller->HistoryMenu.Entries[0].Visible);
}

TEST_F(GoTest, ClearCommandsChangeNothingUnlessConfirmed) {
  server.SetDefault([](const HttpRequest&) { return HttpResponse::Text("x"); });
  for (const char* page : {"/A", "/B"}) Go(server.Url(page));
  // Answers are used in order: mrCancel for the history, mrNo for the URL list. Neither question
  // changes anything.
  view.MessageAnswers = {mrCancel, mrNo};
  controller->MIClearHistoryClick();
  controller->SpeedButton1Click();
  EXPECT_EQ(view.Messages, (std::vector<std::string>{"Clear History?", "Clear All URLs?"}));
  EXPECT_EQ(controller->UrlList.size(), 3u) << "the default entry, A and B";
  EXPECT_TRUE(view.Enabled["Back"]);
  // mrOk also confirms, and only the history is cleared.
  view.MessageAnswers = {mrOk};
  controller->MIClearHistoryClick();
  EXPECT_TRUE(controller->History.Empty());
  EXPECT_FALSE(view.Enabled["Back"]);
  EXPECT_EQ(controller->UrlList.size(), 3u) << "Clear History keeps the address list";
}

TEST_F(GoTest, AHistoryEntryBecomesCurrentAndIsRetrievedAgain) {
  server.SetDefault([](const HttpRequest&) { return HttpResponse::Text("x"); });
  for (const char* page : {"/A", "/B", "/C"}) Go(server.Url(page));
  // The menu lists the newest entry first, so entry 2 is A, and its Tag is A's slot in the ring.
  const int ringOfA = controller->HistoryMenu.Entries[2].Tag;
  controller->HistoryMenuClick(ringOfA);
  ASSERT_TRUE(Wait());
  EXPECT_EQ(view.Address, server.Url("/A"));
  EXPECT_EQ(controller->History.Current(), ringOfA);
  // Choosing an old entry moves Current back, while Newest stays at C, two slots on.
  EXPECT_EQ(controller->History.Newest(), ringOfA + 2) << "the newer entries stay for Forward";
  EXPECT_TRUE(view.Enabled["Forward"]);
  EXPECT_TRUE(controller->HistoryMenu.Entries[0].Checked);
  // The checked first entry carries the accelerator "&1" and A's address.
  EXPECT_EQ(controller->HistoryMenu.Entries[0].Caption, "&1 " + server.Url("/A"));
  EXPECT_EQ(server.Requests().back().target, "/A");
}

}  // namespace
}  // namespace brivv::test

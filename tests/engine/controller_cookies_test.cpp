// The settings' cookies file and rate limit as the controller applies them to every request.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fixtures/engine_fixture.h"

namespace brivv::test {
namespace {

using ::testing::HasSubstr;

class ControllerCookiesTest : public EngineFixture {
 protected:
  ControllerCookiesTest() {
    server.SetDefault([](const HttpRequest&) {
      HttpResponse page = HttpResponse::Text("<a href=\"a.zip\">a</a>");
      page.headers = {{"Set-Cookie", "srv=1; Path=/"}};
      return page;
    });
  }
  // The Cookie header of the last request, "" when none came.
  std::string LastCookie() const {
    const std::vector<HttpRequest> requests = server.Requests();
    return requests.empty() ? "" : requests.back().Header("Cookie").value_or("");
  }
  std::string file = root / "cookies.txt";
};

// The file is read when first needed and again only when it changed; its warning comes once;
// what the server set stays until another file (or none) is named.
TEST_F(ControllerCookiesTest, TheFileIsReadWhenItChangesAndItsWarningComesOnce) {
  WriteBytes(file, "127.0.0.1\tFALSE\t/\tFALSE\t0\tuser\tann\nnot a cookie\n");
  settings.CookiesFile = file;
  Go(server.Url("/page.html"));
  ASSERT_EQ(view.Warnings.size(), 1u);
  EXPECT_THAT(view.Warnings[0], HasSubstr("\"" + file + "\""));
  EXPECT_THAT(view.Warnings[0], HasSubstr("line 2: 1 fields separated by tabs"));
  EXPECT_EQ(LastCookie(), "user=ann; srv=1");

  Go(server.Url("/page.html"));
  EXPECT_EQ(view.Warnings.size(), 1u) << "an unchanged file is not read again";

  WriteBytes(file, "127.0.0.1\tFALSE\t/\tFALSE\t0\tuser\tbarbara\n");
  Go(server.Url("/page.html"));
  EXPECT_EQ(LastCookie(), "user=barbara; srv=1") << "the file's cookie replaces its old value";
  EXPECT_EQ(view.Warnings.size(), 1u);

  settings.CookiesFile.clear();
  Go(server.Url("/page.html"));
  EXPECT_EQ(LastCookie(), "") << "no file: no cookies";
  const std::string other = root / "other.txt";
  WriteBytes(other, "127.0.0.1\tFALSE\t/\tFALSE\t0\tk\tv\n");
  settings.CookiesFile = other;
  Go(server.Url("/page.html"));
  EXPECT_EQ(LastCookie(), "srv=1; k=v") << "the old jar went with its file";

  // A file that cannot be read: one warning, and the page is fetched all the same.
  settings.CookiesFile = root / "missing.txt";
  const std::size_t requests = server.Requests().size();
  Go(server.Url("/page.html"));
  Go(server.Url("/page.html"));
  ASSERT_EQ(view.Warnings.size(), 2u);
  EXPECT_THAT(view.Warnings[1], HasSubstr("could not be read"));
  EXPECT_EQ(server.Requests().size(), requests + 4);
}

TEST_F(ControllerCookiesTest, TheRateLimitOfTheSettingsGoesWithEveryRequest) {
  settings.LimitRate = 123456;
  Go(server.Url("/page.html"));
  EXPECT_EQ(controller->HTTP1.RateLimit, 123456);
  settings.LimitRate = 0;
  Go(server.Url("/page.html"));
  EXPECT_EQ(controller->HTTP1.RateLimit, 0);
  EXPECT_FALSE(controller->HTTP1.Cookies);
}

}  // namespace
}  // namespace brivv::test

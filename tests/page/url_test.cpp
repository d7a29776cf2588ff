/*
 * Pins down the URL helpers with tables of input and expected output: ResolveURL joins a reference
 * to a base page, RedirectURL joins a redirect target, CompleteURL adds a missing scheme,
 * SplitURL, URLFileName and URLLastSegment take addresses apart, and RequestURL escapes bytes a
 * request line cannot carry. The expectations follow plain text rules, for example a "//"
 * reference stays part of the path, and the tables include degenerate inputs so their results stay
 * as recorded.
 */
#include "page/url.h"

#include <gtest/gtest.h>

#include <string>

namespace brivv {
namespace {

struct Pair {
  // Input, second input and expected result; single-argument helpers leave b empty.
  std::string a, b, expected;
};

TEST(ResolveURL, References) {
  const Pair cases[] = {
      {"http://host/dir/page.html", "a.gif", "http://host/dir/a.gif"},
      {"http://host/dir/page.html", "sub/a.gif", "http://host/dir/sub/a.gif"},
      {"http://host/dir/page.html", "./a.gif", "http://host/dir/a.gif"},
      {"http://host/dir/page.html", "../a.gif", "http://host/a.gif"},
      {"http://host/dir/page.html", ".././a.gif", "http://host/a.gif"},
      {"http://host/dir/page.html", "..//a.gif", "http://host/a.gif"},
      {"http://host/dir/page.html", ".//a.gif", "http://host/dir/a.gif"},
      {"http://host/dir/page.html", "/img/a.gif", "http://host/img/a.gif"},
      {"http://host/dir/page.html", "//other/a.gif", "http://host//other/a.gif"},
      {"http://host/dir/page.html", "HTTP://other/x.zip", "HTTP://other/x.zip"},
      {"http://host/dir/page.html", "ftp://other/x.zip", "ftp://other/x.zip"},
      {"http://host/dir/page.html", "Https:x", "Https:x"},
      {"http://host/dir/page.html", "?q=1", "http://host/dir/?q=1"},
      {"http://host/dir/page.html", "#top", "http://host/dir/#top"},
      {"http://host/dir/page.html", "news:group", "http://host/dir/news:group"},
      {"http://host/dir/", "a.gif", "http://host/dir/a.gif"},
      {"http://host", "a.gif", "http://host/a.gif"},
      {"http://host", "./a.gif", "http://host/a.gif"},
      {"http://host", "../a.gif", "http://host/../a.gif"},
      {"http://host:8080/d/p.html", "/x.gif", "http://host:8080/x.gif"},
      {"http://host/cgi/prog?x=a/b", "y.gif", "http://host/cgi/prog?x=a/y.gif"},
      {"host/dir/page.html", "a.gif", "http://host/dir/a.gif"},
      {"host", "a.gif", "http://"},
  };
  for (const Pair& c : cases) EXPECT_EQ(ResolveURL(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

// "../" stops at the site root, and a "//" inside the path is two plain slashes.
TEST(ResolveURL, BrowserLikeBeyondTheRootAndDoubleSlashes) {
  // Leading "../" steps fold only at the start of the reference, so "../../x/../a.gif" keeps its
  // inner "..".
  const Pair cases[] = {
      {"http://host/dir/page.html", "../../a.gif", "http://host/a.gif"},
      {"http://host/dir/page.html", "../../../.././a.gif", "http://host/a.gif"},
      {"http://host/page.html", "../a.gif", "http://host/a.gif"},
      {"http://host/", "../a.gif", "http://host/a.gif"},
      {"http://host/page.html", "../../x/../a.gif", "http://host/x/../a.gif"},
      {"http://host/a//b.html", "x.gif", "http://host/a//x.gif"},
      {"http://host/a//b.html", "../x.gif", "http://host/a/x.gif"},
      {"http://host//b.html", "x.gif", "http://host//x.gif"},
      {"host/dir/page.html", "../../a.gif", "http://host/a.gif"},
  };
  for (const Pair& c : cases) EXPECT_EQ(ResolveURL(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

TEST(ResolveURL, EmptyReferenceGivesTheBase) {
  // An empty reference returns the base unchanged, even an empty base.
  EXPECT_EQ(ResolveURL("http://host/dir/page.html", ""), "http://host/dir/page.html");
  EXPECT_EQ(ResolveURL("", ""), "");
}

TEST(ResolveURL, DegenerateInputsEndWithoutFault) {
  EXPECT_EQ(ResolveURL("", "a.gif"), "http://");
  EXPECT_EQ(ResolveURL("/", "a.gif"), "http:///a.gif");
  EXPECT_EQ(ResolveURL("//", "../../a"), "http://///../../a");
  EXPECT_EQ(ResolveURL("/", "../../a"), "http:///a");
  EXPECT_EQ(ResolveURL("", "/x"), "http:///x");
  EXPECT_EQ(ResolveURL("host/dir/p.html", "/x"), "http://host/x");
  EXPECT_EQ(ResolveURL("http://host?q=/y", "/x"), "http://host?q=/x");
  EXPECT_EQ(ResolveURL("http://host/d/", "./././"), "http://host/d/");
}

TEST(RedirectURL, Targets) {
  // Unlike ResolveURL, the base is cut before its '?', so a slash in the query does not count; an
  // empty target keeps a base without a query and otherwise drops the program name.
  const Pair cases[] = {
      {"http://host/dir/page.html", "new.html", "http://host/dir/new.html"},
      {"http://host/dir/page.html", "/root.html", "http://host/root.html"},
      {"http://host/dir/page.html", "http://other/x", "http://other/x"},
      {"http://host/cgi/prog?a=1/2", "next.html", "http://host/cgi/next.html"},
      {"http://host/x?y", "z.html", "http://host/z.html"},
      {"http://host/a/~/b/c.html", "d.html", "http://host/d.html"},
      {"?x", "a.html", "http://"},
      {"http://host/dir/page.html", "", "http://host/dir/page.html"},
      {"http://host/cgi/prog?a=1", "", "http://host/cgi/"},
  };
  for (const Pair& c : cases) EXPECT_EQ(RedirectURL(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

TEST(CompleteURL, ExactLowerCaseTestAnywhere) {
  const Pair cases[] = {
      {"host/page.html", "", "http://host/page.html"},
      {"HTTP://host/", "", "http://HTTP://host/"},
      {"host/p?u=http:x", "", "host/p?u=http:x"},
      {"mailto:x", "", "http://mailto:x"},
      {"ftp://h/f", "", "ftp://h/f"},
      {"https://h/", "", "https://h/"},
      {"", "", "http://"},
  };
  for (const Pair& c : cases) EXPECT_EQ(CompleteURL(c.a), c.expected) << c.a;
}

TEST(SplitURL, SchemeHostSite) {
  struct Case {
    std::string address, scheme, host, site;
  } cases[] = {
      {"http://host/dir/page.html", "http://", "host", "http://host"},
      {"host/dir/page.html", "http://", "host", "http://host"},
      {"http://host:8080/x", "http://", "host:8080", "http://host:8080"},
      {"http://host?x=/y", "http://", "host?x=", "http://host?x="},
      {"ftp://user@h", "ftp://", "user@h", "ftp://user@h"},
      {"", "http://", "", "http://"},
  };
  for (const Case& c : cases) {
    const URLParts p = SplitURL(c.address);
    EXPECT_EQ(p.Scheme, c.scheme) << c.address;
    EXPECT_EQ(p.Host, c.host) << c.address;
    EXPECT_EQ(p.Site, c.site) << c.address;
  }
}

TEST(URLFileName, BehindTheLastSlashOrQuestionMark) {
  // The name follows whichever of the last '/' or '?' comes later, and is empty when the address
  // ends in one.
  const Pair cases[] = {
      {"http://host/dir/a.zip", "", "a.zip"},
      {"http://host/get.cgi?file=a.zip", "", "file=a.zip"},
      {"http://host/p?x=1/2", "", "2"},
      {"http://host/dir/", "", ""},
      {"http://host/cgi?", "", ""},
      {"http://host", "", "host"},
      {"plain", "", "plain"},
  };
  for (const Pair& c : cases) EXPECT_EQ(URLFileName(c.a), c.expected) << c.a;
}

TEST(URLLastSegment, FinalSlashKept) {
  // The trailing '/' or '?' is kept, so a directory address gives "dir/" rather than an empty
  // name.
  const Pair cases[] = {
      {"http://host/dir/", "", "dir/"},
      {"http://host/", "", "host/"},
      {"http://host/cgi?", "", "cgi?"},
      {"http://host/a/b/", "", "b/"},
      {"/", "", "/"},
      {"a", "", "a"},
      {"", "", ""},
  };
  for (const Pair& c : cases) EXPECT_EQ(URLLastSegment(c.a), c.expected) << c.a;
}

TEST(RequestURL, EncodesWhatARequestLineCannotCarry) {
  // Spaces, control bytes, DEL and bytes above 127 in the path and query become upper-case %XX
  // escapes; existing escapes are not encoded again and the host is left as it is.
  const Pair cases[] = {
      {"http://h/my file.zip", "", "http://h/my%20file.zip"},
      {"http://h/a\tb\x7f", "", "http://h/a%09b%7F"},
      {"http://h/caf\xc3\xa9.zip?q=\xe9", "", "http://h/caf%C3%A9.zip?q=%E9"},
      {"http://h/already%20done/", "", "http://h/already%20done/"},
      {"http://h\xc3\xa9.example/x y", "", "http://h\xc3\xa9.example/x%20y"},
      {"http://h", "", "http://h"},
  };
  for (const Pair& c : cases) EXPECT_EQ(RequestURL(c.a), c.expected) << c.a;
}

}  // namespace
}  // namespace brivv

/*
 * Checks THTTP, an HTTP client driven by the event loop, against an in-process HttpServer and,
 * when installed, nginx. A request reports through handlers: OnBusy brackets it, OnDocOutput gives
 * its stages (doc2 carries the headers, each doc3 a block of data, doc5 ends a reply), and
 * OnError, OnTimeout and OnCancel report other outcomes. Recorder stores these in order and notes
 * whether a handler was entered while another was still running. The fixture's fetch starts a
 * request and runs the loop until the idle count rises. Tests cover framing, headers, output
 * files, connection reuse, per-origin request headers, failures, time-outs, cookies, the rate
 * limit, cancellation and one-handler-at-a-time delivery.
 */
#include "engine/http.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/poll_event_loop.h"
#include "fixtures/http_server.h"
#include "fixtures/nginx_server.h"

namespace brivv {
namespace {

using namespace std::chrono_literals;
using test::HttpRequest;
using test::HttpResponse;
using test::HttpServer;
using test::NginxServer;
namespace fs = std::filesystem;

// Everything the component reports, in order, and whether a handler was ever entered while
// another one was running.
struct Recorder {
  // Each handler first opens an Enter guard, so any nesting is recorded before the event itself.
  explicit Recorder(THTTP& http) {
    http.OnDocOutput = [this](const TDocOutput& d) {
      Enter e(*this);
      events.push_back("doc" + std::to_string(d.DocState));
      docs.push_back(d);
      // When the body goes to an output file, no data reaches this handler, so body stays empty.
      body += d.ReadData();
      if (onDoc) onDoc(d);
    };
    http.OnBusy = [this](bool busy) {
      Enter e(*this);
      events.push_back(busy ? "busy" : "idle");
      if (!busy) ++idles;
    };
    http.OnError = [this](int number, const std::string& description) {
      Enter e(*this);
      events.push_back("error");
      errorNumber = number;
      errorText = description;
    };
    // These tests only arm time-out event 2, so any other number is a failure.
    http.OnTimeout = [this](int event, bool& Continue) {
      Enter e(*this);
      events.push_back("timeout");
      EXPECT_EQ(event, 2);
      ++timeouts;
      // onTimeout may set Continue; if it does not, the value the component passed in stays.
      if (onTimeout) onTimeout(Continue);
    };
    http.OnCancel = [this] {
      Enter e(*this);
      events.push_back("cancel");
    };
  }

  // The counters and error fields are kept, so waits that compare against idles still work after a
  // Clear.
  void Clear() {
    events.clear();
    docs.clear();
    body.clear();
  }

  // The event names with runs of "doc3" shown once, e.g. "busy doc1 doc2 doc3 doc5 idle".
  std::string Sequence() const {
    std::string out;
    std::string last;
    for (const std::string& e : events) {
      // How many data blocks arrive depends on timing, so a run of doc3 is shown once to keep the
      // expected sequences fixed.
      if (e == "doc3" && last == "doc3") continue;
      if (!out.empty()) out += ' ';
      out += e;
      last = e;
    }
    return out;
  }

  // Depth counter for a handler's scope; a depth above zero on entry means a handler was called
  // while another was on the stack, for example from a nested loop.
  struct Enter {
    Recorder& r;
    explicit Enter(Recorder& rec) : r(rec) {
      if (r.depth > 0) r.reentered = true;
      ++r.depth;
    }
    ~Enter() { --r.depth; }
  };

  std::vector<std::string> events;
  std::vector<TDocOutput> docs;
  std::string body;
  int idles = 0;
  int timeouts = 0;
  int errorNumber = 0;
  std::string errorText;
  int depth = 0;
  bool reentered = false;
  std::function<void(const TDocOutput&)> onDoc;
  std::function<void(bool&)> onTimeout;
};

std::string randomBytes(std::size_t size, unsigned seed) {
  // A fixed seed gives the same bytes on every run, and the mask covers all 256 byte values, NUL
  // included.
  std::mt19937 rng(seed);
  std::string s(size, '\0');
  for (char& c : s) c = static_cast<char>(rng() & 0xff);
  return s;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

double cpuMs() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 +
         (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
}

class HttpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Requests to 127.0.0.1 must reach the test server, not a proxy of the environment.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                             "ALL_PROXY", "ftp_proxy", "FTP_PROXY"}) {
      unsetenv(name);
    }
  }

  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so dir holds the created name.
    char dir[] = "/tmp/brivv-http-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    m_dir = dir;
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // Starts a request and runs the loop until the component is idle again.
  bool fetch(const std::string& url, int method = THTTP::kMethodGet,
             const std::string& outputFile = {}) {
    // The idle count is taken before the request starts, so only this request's idle ends the
    // wait; the result is false if 20 s pass first.
    const int idles = m_rec.idles;
    m_http.Method = method;
    EXPECT_TRUE(m_http.RequestDocument(url, "", outputFile).ok());
    return runUntilIdle(idles);
  }
  bool runUntilIdle(int idlesBefore) {
    return m_loop.RunUntil([&] { return m_rec.idles > idlesBefore; }, 20s);
  }

  fs::path m_dir;
  TPollEventLoop m_loop;
  HttpServer m_server;
  // Declaration order matters: the loop is built before the component that takes it, and the
  // component before the Recorder that installs handlers on it.
  THTTP m_http{m_loop};
  Recorder m_rec{m_http};
};

// ---- a reply's course ----

TEST_F(HttpTest, GetReportsEveryStateWithSizes) {
  struct Case {
    const char* name;
    HttpResponse::Framing framing;
    bool sizeKnown;
  };
  // 200 KiB arrives in several data blocks, which exercises the running BytesDone.
  const std::string body = randomBytes(200 * 1024, 1);
  for (const Case& c : {Case{"content-length", HttpResponse::Framing::kContentLength, true},
                        Case{"chunked", HttpResponse::Framing::kChunked, false},
                        Case{"until-close", HttpResponse::Framing::kClose, false}}) {
    SCOPED_TRACE(c.name);
    m_server.On("/page", [&](const HttpRequest&) {
      HttpResponse r = HttpResponse::Text(body);
      r.framing = c.framing;
      return r;
    });
    m_rec.Clear();
    ASSERT_TRUE(fetch(m_server.Url("/page")));
    EXPECT_EQ(m_rec.Sequence(), "busy doc1 doc2 doc3 doc5 idle");
    EXPECT_EQ(m_rec.body, body);
    const TDocOutput& end = m_rec.docs.back();
    EXPECT_EQ(end.BytesDone, static_cast<std::int64_t>(body.size()));
    // BytesTotal is 0 when the reply announces no length, as with chunked or until-close framing.
    EXPECT_EQ(end.BytesTotal, c.sizeKnown ? static_cast<std::int64_t>(body.size()) : 0);
    std::int64_t previous = 0;
    // Each data block's length must equal its rise in BytesDone, so BytesDone is cumulative and no
    // block is counted twice.
    for (const TDocOutput& d : m_rec.docs) {
      if (d.DocState != THTTP::kDocData) continue;
      EXPECT_GT(d.BytesDone, previous);
      EXPECT_EQ(d.BytesDone - previous, static_cast<std::int64_t>(d.ReadData().size()));
      previous = d.BytesDone;
    }
    EXPECT_EQ(m_http.StatusCode(), 200);
    EXPECT_EQ(m_http.StatusText(), "OK");
    EXPECT_EQ(m_http.URL(), m_server.Url("/page"));
    EXPECT_FALSE(m_http.BusyFlag());
    EXPECT_EQ(m_http.ConnectState(), THTTP::kConnectIdle);
    EXPECT_FALSE(m_rec.reentered);
  }
}

TEST_F(HttpTest, HeadGivesHeadersWithoutBody) {
  m_server.On("/file.zip", [](const HttpRequest&) { return HttpResponse::Text("0123456789"); });
  ASSERT_TRUE(fetch(m_server.Url("/file.zip"), THTTP::kMethodHead));
  // HEAD gives no doc3, yet BytesTotal still comes from the Content-Length header.
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 doc2 doc5 idle");
  EXPECT_EQ(m_server.Requests().back().method, "HEAD");
  EXPECT_EQ(m_rec.docs.back().BytesDone, 0);
  EXPECT_EQ(m_rec.docs.back().BytesTotal, 10);
}

TEST_F(HttpTest, HeaderListKeepsOrderCaseAndDuplicates) {
  m_server.On("/h", [](const HttpRequest&) {
    HttpResponse r;
    r.headers = {
        {"X-First", "a"}, {"location", "/lower"}, {"X-Dup", "1"}, {"X-DUP", "2"}, {"X-Empty", ""}};
    return r;
  });
  ASSERT_TRUE(fetch(m_server.Url("/h")));
  ASSERT_GE(m_rec.docs.size(), 2u);
  // The list is indexed from 1; index 0 and indexes past the end give an empty name instead of
  // failing.
  const THeaderList& list = m_rec.docs[1].HeaderList;
  ASSERT_EQ(m_rec.docs[1].DocState, THTTP::kDocHeaders);
  ASSERT_EQ(list.HeaderCount(), 6);  // and the server's Content-Length
  EXPECT_EQ(list.Item(1).Name, "X-First");
  EXPECT_EQ(list.Item(1).Value, "a");
  EXPECT_EQ(list.Item(2).Name, "location");
  EXPECT_EQ(list.Item(3).Name, "X-Dup");
  EXPECT_EQ(list.Item(4).Name, "X-DUP");
  EXPECT_EQ(list.Item(4).Value, "2");
  EXPECT_EQ(list.Item(5).Value, "");
  EXPECT_EQ(list.Item(0).Name, "");
  EXPECT_EQ(list.Item(7).Name, "");
  EXPECT_EQ(list.AllText(),
            "X-First: a\r\nlocation: /lower\r\nX-Dup: 1\r\nX-DUP: 2\r\nX-Empty: \r\n"
            "Content-Length: 0\r\n");
  // The end report still carries the headers, while the first report has none yet.
  EXPECT_EQ(m_rec.docs.back().HeaderList.HeaderCount(), 6);
  EXPECT_EQ(m_rec.docs[0].HeaderList.HeaderCount(), 0);
}

TEST_F(HttpTest, StatusTextIsTheReasonPhrase) {
  struct Case {
    int code;
    const char* reason;
    const char* expected;
  } cases[] = {
      {404, "Not Found", "Not Found"},
      {200, "Fine Thanks", "Fine Thanks"},
      {500, "Oops: it broke", "Oops: it broke"},
      {503, "", "Service Unavailable"},  // no phrase sent: the standard one
      {299, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    m_server.On("/s",
                [&](const HttpRequest&) { return HttpResponse::Text("x", c.code, c.reason); });
    ASSERT_TRUE(fetch(m_server.Url("/s")));
    EXPECT_EQ(m_http.StatusCode(), c.code);
    EXPECT_EQ(m_http.StatusText(), c.expected);
  }
}

TEST_F(HttpTest, RedirectIsReportedNotFollowed) {
  m_server.On("/old", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text("moved", 302, "Found");
    r.headers.emplace_back("Location", "/new");
    return r;
  });
  m_server.On("/new", [](const HttpRequest&) { return HttpResponse::Text("new"); });
  ASSERT_TRUE(fetch(m_server.Url("/old")));
  EXPECT_EQ(m_http.StatusCode(), 302);
  EXPECT_EQ(m_rec.body, "moved");
  EXPECT_NE(m_rec.docs.back().HeaderList.AllText().find("Location: /new\r\n"), std::string::npos);
  // The server saw only /old, so the 302 was handed over as it came and not followed.
  ASSERT_EQ(m_server.Requests().size(), 1u);
}

// ---- bodies ----

TEST_F(HttpTest, BinaryBodyWithNulBytesArrivesIntact) {
  std::string body = randomBytes(300 * 1024, 2);
  // NUL at both ends catches any handling that stops at a NUL byte.
  body[0] = '\0';
  body[body.size() - 1] = '\0';
  m_server.On("/bin", [&](const HttpRequest&) { return HttpResponse::Text(body); });
  ASSERT_TRUE(fetch(m_server.Url("/bin")));
  EXPECT_EQ(m_rec.body.size(), body.size());
  EXPECT_TRUE(m_rec.body == body);
}

TEST_F(HttpTest, OutputFileGetsTheBodyCompleteAtTheEnd) {
  const std::string body = randomBytes(5 * 1024 * 1024 + 17, 3);
  m_server.On("/big.zip", [&](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text(body);
    r.framing = HttpResponse::Framing::kChunked;
    // 5 MiB + 17 bytes in 100 KiB chunks ends with a short chunk.
    r.chunkSize = 100 * 1024;
    return r;
  });
  const fs::path path = m_dir / "big.zip";
  std::uintmax_t sizeAtEnd = 0;
  m_rec.onDoc = [&](const TDocOutput& d) {
    // Taking the size when doc5 arrives proves every byte was written out before the end was
    // reported.
    if (d.DocState == THTTP::kDocEnd) sizeAtEnd = fs::file_size(path);
  };
  ASSERT_TRUE(fetch(m_server.Url("/big.zip"), THTTP::kMethodGet, path.string()));
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 doc2 doc3 doc5 idle");
  EXPECT_EQ(sizeAtEnd, body.size());
  EXPECT_TRUE(readFile(path) == body);
  EXPECT_TRUE(m_rec.body.empty());  // blocks go to the file, not to the handler
  EXPECT_EQ(m_rec.docs.back().BytesDone, static_cast<std::int64_t>(body.size()));
}

TEST_F(HttpTest, OutputDescriptorOpenedByTheCaller) {
  m_server.On("/a.txt", [](const HttpRequest&) { return HttpResponse::Text("alpha"); });
  const fs::path path = m_dir / "a.txt";
  // O_EXCL makes this a fresh file; the component takes over the descriptor.
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  const int idles = m_rec.idles;
  ASSERT_TRUE(m_http.RequestDocumentToFd(m_server.Url("/a.txt"), "", fd).ok());
  ASSERT_TRUE(runUntilIdle(idles));
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 doc2 doc3 doc5 idle");
  EXPECT_EQ(readFile(path), "alpha");
  // F_GETFD fails on a closed descriptor, so -1 shows the component closed it.
  EXPECT_EQ(fcntl(fd, F_GETFD), -1);  // closed by the component
}

TEST_F(HttpTest, OutputFileThatCannotBeCreatedIsAnError) {
  m_server.On("/a.txt", [](const HttpRequest&) { return HttpResponse::Text("alpha"); });
  const fs::path path = m_dir / "missing-dir" / "a.txt";
  ASSERT_TRUE(fetch(m_server.Url("/a.txt"), THTTP::kMethodGet, path.string()));
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 error idle");
  EXPECT_NE(m_rec.errorText.find(path.string()), std::string::npos);
  EXPECT_NE(m_rec.errorText.find("No such file or directory"), std::string::npos);
  // The output file is opened before connecting, so its failure means no request is sent.
  EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(HttpTest, OutputFileWriteFailureIsAnError) {
  // /dev/full takes the open and refuses every write, at the end or on the way.
  struct Case {
    const char* name;
    std::size_t size;
  };
  // The small body fails on the write at the end and the 3 MiB one on a write along the way; both
  // must give the same error.
  for (const Case& c : {Case{"small body, written at the end", 1000},
                        Case{"big body, written on the way", 3 * 1024 * 1024}}) {
    SCOPED_TRACE(c.name);
    m_server.On("/f",
                [&](const HttpRequest&) { return HttpResponse::Text(std::string(c.size, 'f')); });
    m_rec.Clear();
    ASSERT_TRUE(fetch(m_server.Url("/f"), THTTP::kMethodGet, "/dev/full"));
    const std::string sequence = m_rec.Sequence();
    // The last 10 characters must be exactly "error idle", whatever data came before.
    EXPECT_EQ(sequence.substr(sequence.size() - 10), "error idle");
    EXPECT_EQ(sequence.find("doc5"), std::string::npos);
    EXPECT_EQ(m_rec.errorText, "Cannot write \"/dev/full\": No space left on device");
  }
}

// ---- connections and request headers ----

TEST_F(HttpTest, KeepAliveConnectionIsReused) {
  m_server.SetDefault([](const HttpRequest&) { return HttpResponse::Text("page"); });
  ASSERT_TRUE(fetch(m_server.Url("/one")));
  // A HEAD between two GETs must leave the connection reusable.
  ASSERT_TRUE(fetch(m_server.Url("/two"), THTTP::kMethodHead));
  ASSERT_TRUE(fetch(m_server.Url("/three")));
  EXPECT_EQ(m_server.Requests().size(), 3u);
  EXPECT_EQ(m_server.ConnectionsAccepted(), 1);
}

TEST_F(HttpTest, RequestHeaderGoesOnlyToTheHostItWasAddedFor) {
  m_server.SetDefault([](const HttpRequest&) { return HttpResponse::Text("page"); });
  // Added while a request to 127.0.0.1 is being answered, as a challenge's answer is.
  m_rec.onDoc = [&](const TDocOutput& d) {
    if (d.DocState == THTTP::kDocHeaders) {
      EXPECT_TRUE(m_http.GetDocInput()->HeaderList.Add("Authorization", "Basic b2xkOm9sZA=="));
    }
  };
  ASSERT_TRUE(fetch(m_server.Url("/first")));
  m_rec.onDoc = nullptr;
  // The same name again for the same host replaces the value.
  EXPECT_TRUE(m_http.GetDocInput()->HeaderList.Add("authorization", "Basic YWxpY2U6c2VjcmV0"));
  EXPECT_TRUE(m_http.GetDocInput()->HeaderList.Add("X-Empty", ""));
  ASSERT_TRUE(fetch(m_server.Url("/second")));
  // Same server reached through another host name, which is another origin.
  ASSERT_TRUE(fetch(m_server.Url("/other", "localhost")));
  ASSERT_TRUE(fetch(m_server.Url("/third", "127.0.0.1")));

  const std::vector<HttpRequest> requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_FALSE(requests[0].Header("Authorization"));
  auto countAuth = [](const HttpRequest& r) {
    int n = 0;
    for (const auto& [name, value] : r.headers) n += strcasecmp(name.c_str(), "authorization") == 0;
    return n;
  };
  EXPECT_EQ(requests[1].Header("Authorization").value_or(""), "Basic YWxpY2U6c2VjcmV0");
  EXPECT_EQ(countAuth(requests[1]), 1);
  // A header with an empty value is still sent.
  EXPECT_EQ(requests[1].Header("X-Empty").value_or("absent"), "");
  EXPECT_FALSE(requests[2].Header("Authorization"));  // another host name, same server
  EXPECT_FALSE(requests[2].Header("X-Empty"));
  EXPECT_EQ(requests[3].Header("Authorization").value_or(""), "Basic YWxpY2U6c2VjcmV0");
}

TEST_F(HttpTest, RequestHeaderGoesToItsOwnPortOnly) {
  HttpServer other;
  m_server.SetDefault([](const HttpRequest&) { return HttpResponse::Text("page"); });
  other.SetDefault([](const HttpRequest&) { return HttpResponse::Text("page"); });
  ASSERT_TRUE(fetch(m_server.Url("/first")));
  EXPECT_TRUE(m_http.GetDocInput()->HeaderList.Add("Authorization", "Basic YWxpY2U6c2VjcmV0"));
  ASSERT_TRUE(fetch(other.Url("/other-port")));
  ASSERT_TRUE(fetch(m_server.Url("/again")));
  ASSERT_EQ(other.Requests().size(), 1u);
  EXPECT_FALSE(other.Requests()[0].Header("Authorization"));
  ASSERT_EQ(m_server.Requests().size(), 2u);
  EXPECT_TRUE(m_server.Requests()[1].Header("Authorization"));
}

// Lowercases scheme and host, adds the scheme's default port, assumes http when no scheme is
// given, drops user info and path, keeps IPv6 brackets, and yields an empty string for text it
// cannot parse.
TEST(OriginOf, SchemeHostAndAlwaysThePort) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://Example.ORG/a", "http://example.org:80"},
      {"HTTPS://example.org/", "https://example.org:443"},
      {"https://example.org:443/x", "https://example.org:443"},
      {"http://example.org:8080", "http://example.org:8080"},
      {"ftp://files.example.org/f.zip", "ftp://files.example.org:21"},
      {"example.org/page", "http://example.org:80"},
      {"http://user:pw@127.0.0.1:18091/", "http://127.0.0.1:18091"},
      {"http://[::1]:8080/", "http://[::1]:8080"},
      {"http://[FE80::1%25eth0]/", "http://[fe80::1%25eth0]:80"},
      {"not a url at all", ""},
      {"", ""},
  };
  for (const auto& [url, origin] : cases) EXPECT_EQ(OriginOf(url), origin) << url;
}

TEST_F(HttpTest, RequestHeaderThatWouldInjectIsRefused) {
  m_server.SetDefault([](const HttpRequest&) { return HttpResponse::Text("page"); });
  ASSERT_TRUE(fetch(m_server.Url("/")));
  TDocInputHeaderList& headers = m_http.GetDocInput()->HeaderList;
  // Each of these is refused: a CR LF in the value, a NUL in the value, a space in the name, a
  // colon in the name, and an empty name.
  EXPECT_FALSE(headers.Add("X-A", "1\r\nX-Injected: yes"));
  EXPECT_FALSE(headers.Add("X-B", std::string("1\0X", 3)));
  EXPECT_FALSE(headers.Add("Bad Name", "1"));
  EXPECT_FALSE(headers.Add("X-C:", "1"));
  EXPECT_FALSE(headers.Add("", "1"));
  ASSERT_TRUE(fetch(m_server.Url("/")));
  const HttpRequest last = m_server.Requests().back();
  EXPECT_FALSE(last.Header("X-Injected"));
  EXPECT_FALSE(last.Header("X-A"));
  EXPECT_FALSE(last.Header("X-B"));
}

// ---- failures ----

int closedPort() {
  // probe closes its listener when destroyed at the end of this function, so connecting to the
  // port is refused.
  HttpServer probe;  // a port that was just in use and now has no listener
  return probe.Port();
}

TEST_F(HttpTest, FailuresComeAsErrorsWithLibcurlsText) {
  m_server.On("/reset", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text(std::string(100000, 'r'));
    r.resetAfterBodyBytes = 1000;
    return r;
  });
  m_server.On("/short", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text(std::string(1000, 's'));
    r.headers.emplace_back("Content-Length", "5000");  // promises more than it sends
    r.framing = HttpResponse::Framing::kClose;
    return r;
  });
  m_server.On("/huge-headers", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text("x");
    // 300 headers of 1000 bytes each.
    for (int i = 0; i < 300; ++i)
      r.headers.emplace_back("X-Filler-" + std::to_string(i), std::string(1000, 'f'));
    return r;
  });
  struct Case {
    const char* name;
    std::string url;
    int number;
    const char* textPart;
  };
  const Case cases[] = {
      {"endless headers", m_server.Url("/huge-headers"), CURLE_WRITE_ERROR, "reply headers"},
      {"empty address", "", CURLE_URL_MALFORMAT, "URL"},
      {"refused", "http://127.0.0.1:" + std::to_string(closedPort()) + "/", CURLE_COULDNT_CONNECT,
       "onnect"},
      {"reset mid-body", m_server.Url("/reset"), CURLE_RECV_ERROR, "reset"},
      {"body cut short", m_server.Url("/short"), CURLE_PARTIAL_FILE, "bytes remaining"},
      {"local file", "file:///etc/passwd", CURLE_UNSUPPORTED_PROTOCOL, "file"},
      {"local file, capitals", "FILE:///etc/hostname", CURLE_UNSUPPORTED_PROTOCOL, "not supported"},
      {"gopher", "gopher://127.0.0.1:" + std::to_string(m_server.Port()) + "/",
       CURLE_UNSUPPORTED_PROTOCOL, "gopher"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_rec.Clear();
    m_rec.errorText.clear();
    ASSERT_TRUE(fetch(c.url));
    const std::string sequence = m_rec.Sequence();
    // Every failure still starts busy doc1 and ends error idle, never with doc5.
    EXPECT_EQ(sequence.substr(0, 9), "busy doc1");
    EXPECT_EQ(sequence.substr(sequence.size() - 10), "error idle");
    EXPECT_EQ(sequence.find("doc5"), std::string::npos);
    EXPECT_EQ(m_rec.errorNumber, c.number);
    EXPECT_NE(m_rec.errorText.find(c.textPart), std::string::npos) << m_rec.errorText;
    EXPECT_FALSE(m_http.BusyFlag());
  }
  // Neither a local file nor the gopher request reached anything.
  EXPECT_EQ(m_rec.body.find("root:"), std::string::npos);
  // No request for "/" reached the server, so the gopher URL was refused before connecting.
  for (const HttpRequest& r : m_server.Requests()) EXPECT_NE(r.Path(), "/");
}

TEST_F(HttpTest, BusyComponentRefusesASecondRequest) {
  m_server.On("/slow", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text("slow");
    r.holdBeforeHeaders = true;
    return r;
  });
  // The held reply keeps the component busy after RequestDocument returns.
  ASSERT_TRUE(m_http.RequestDocument(m_server.Url("/slow"), "", "").ok());
  EXPECT_TRUE(m_http.BusyFlag());
  // The second request is refused while the first goes on untouched.
  EXPECT_FALSE(m_http.RequestDocument(m_server.Url("/other"), "", "").ok());
  m_server.Release();
  // The fixture was idle 0 times so far, so this waits for the first request to finish.
  ASSERT_TRUE(runUntilIdle(0));
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 doc2 doc3 doc5 idle");
  EXPECT_EQ(m_rec.body, "slow");
}

// ---- time-outs ----

class HttpTimeoutTest : public HttpTest {
 protected:
  void SetUp() override {
    HttpTest::SetUp();
    // Event 2 times out after 2 units of 50 ms, that is 100 ms of silence.
    m_http.SetTimeoutUnit(50ms);
    m_http.SetEventTimeout(2, 2);
    m_http.SetEventTimerEnabled(2, true);
    m_server.On("/stall", [](const HttpRequest&) {
      HttpResponse r = HttpResponse::Text("late answer");
      r.holdBeforeHeaders = true;
      return r;
    });
  }
};

TEST_F(HttpTimeoutTest, ContinueKeepsWaitingUntilTheServerAnswers) {
  // The first answer waits again; the second lets the server go on and keeps waiting, now
  // long enough for any server.
  m_rec.onTimeout = [&](bool& Continue) {
    // Continue comes in false at every time-out.
    EXPECT_FALSE(Continue);
    Continue = true;
    if (m_rec.timeouts == 2) {
      // 1000 units of 50 ms is 50 s, so once the server is released no further time-out comes.
      m_http.SetEventTimeout(2, 1000);
      m_server.Release();
    }
  };
  ASSERT_TRUE(fetch(m_server.Url("/stall")));
  EXPECT_EQ(m_rec.timeouts, 2);
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 timeout timeout doc2 doc3 doc5 idle");
  EXPECT_EQ(m_rec.body, "late answer");
}

TEST_F(HttpTimeoutTest, LeftFalseGivesTheRequestUpQuietly) {
  ASSERT_TRUE(fetch(m_server.Url("/stall")));
  // Leaving Continue false ends the request with neither an error nor a cancel.
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 timeout idle");
  EXPECT_FALSE(m_http.BusyFlag());
  // Whatever the server sends now belongs to nobody.
  m_server.Release();
  m_loop.RunUntil([] { return false; }, 200ms);
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 timeout idle");
  // The next request works.
  m_server.On("/ok", [](const HttpRequest&) { return HttpResponse::Text("ok"); });
  ASSERT_TRUE(fetch(m_server.Url("/ok")));
  EXPECT_EQ(m_rec.body, "ok");
}

TEST_F(HttpTimeoutTest, HandlerThatAbortsGetsCancelAndNothingElse) {
  m_rec.onTimeout = [&](bool& Continue) {
    // Aborting inside the handler delivers cancel and idle at once, and setting Continue
    // afterwards has no effect.
    m_http.AbortTransfer();
    EXPECT_FALSE(m_http.BusyFlag());
    Continue = true;  // too late: the request is gone
  };
  ASSERT_TRUE(fetch(m_server.Url("/stall")));
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 timeout cancel idle");
  m_server.Release();
  m_loop.RunUntil([] { return false; }, 200ms);
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 timeout cancel idle");
}

TEST_F(HttpTimeoutTest, EveryByteRestartsTheCount) {
  // Two silences, each shorter than the time-out, together longer: no time-out.
  m_http.SetTimeoutUnit(250ms);
  m_server.On("/pauses", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text(std::string(5000, 'p'));
    r.delayBeforeHeaders = 180ms;
    r.pauseAfterBodyBytes = 2000;
    r.pauseFor = 180ms;
    return r;
  });
  ASSERT_TRUE(fetch(m_server.Url("/pauses")));
  EXPECT_EQ(m_rec.timeouts, 0);
  EXPECT_EQ(m_rec.body.size(), 5000u);
}

TEST_F(HttpTimeoutTest, SilenceMidBodyTimesOut) {
  m_server.On("/hold", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text(std::string(5000, 'h'));
    r.pauseAfterBodyBytes = 2000;
    r.holdMidBody = true;
    return r;
  });
  ASSERT_TRUE(fetch(m_server.Url("/hold")));
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 doc2 doc3 timeout idle");
  // Only the 2000 bytes sent before the hold arrive, then silence times the request out.
  EXPECT_EQ(m_rec.body.size(), 2000u);
}

TEST_F(HttpTimeoutTest, SwitchedOffRaisesNothing) {
  m_http.SetEventTimerEnabled(2, false);
  ASSERT_TRUE(m_http.RequestDocument(m_server.Url("/stall"), "", "").ok());
  m_loop.RunUntil([] { return false; }, 300ms);
  // With the timer off, 300 ms of silence raises nothing, and the request finishes once released.
  EXPECT_EQ(m_rec.Sequence(), "busy doc1");
  m_server.Release();
  ASSERT_TRUE(runUntilIdle(0));
  EXPECT_EQ(m_rec.timeouts, 0);
}

// ---- cookies ----

// The jar is shared by the components that share connections; libcurl's rules decide where a
// cookie goes. "a.localhost" is another site on this machine (libcurl resolves *.localhost to
// loopback itself) that, unlike 127.0.0.1 and localhost, does not count as secure over http.
TEST_F(HttpTest, CookiesGoOnlyWhereTheyBelongAndOnlyWhenOn) {
  // Only /set sends cookies: one for the host, one with Domain=localhost and one with
  // Domain=a.localhost.
  m_server.SetDefault([](const HttpRequest& r) {
    HttpResponse reply = HttpResponse::Text("page");
    if (r.Path() == "/set") {
      reply.headers = {{"Set-Cookie", "fresh=2; Path=/"},
                       {"Set-Cookie", "wide=1; Domain=localhost"},
                       {"Set-Cookie", "other=1; Domain=a.localhost"}};
    }
    return reply;
  });
  THTTP second(m_loop);
  Recorder secondRec(second);
  // The second component shares connections, and with them the cookie jar.
  second.ShareConnections(m_http);
  m_http.AddCookie("127.0.0.1\tFALSE\t/\tFALSE\t0\tsid\tabc");
  m_http.AddCookie("#HttpOnly_127.0.0.1\tFALSE\t/\tFALSE\t0\thid\tdef");
  m_http.AddCookie("a.localhost\tFALSE\t/\tTRUE\t0\tsec\tsecret");
  m_http.AddCookie("a.localhost\tFALSE\t/\tFALSE\t0\tplain\t1");
  m_http.AddCookie("127.0.0.1\tFALSE\t/\tFALSE\t1\told\tgone");  // expired in 1970

  // Off (the default): no cookie goes, none is taken.
  ASSERT_TRUE(fetch(m_server.Url("/set")));
  m_http.Cookies = true;
  ASSERT_TRUE(fetch(m_server.Url("/set")));
  second.Cookies = true;
  const int idles = secondRec.idles;
  ASSERT_TRUE(second.RequestDocument(m_server.Url("/second"), "", "").ok());
  ASSERT_TRUE(m_loop.RunUntil([&] { return secondRec.idles > idles; }, 20s));
  ASSERT_TRUE(fetch(m_server.Url("/x", "a.localhost")));
  ASSERT_TRUE(fetch(m_server.Url("/x", "localhost")));
  m_http.Cookies = false;
  ASSERT_TRUE(fetch(m_server.Url("/off")));

  const std::vector<HttpRequest> requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 6u);
  // The cookies of a request's Cookie header, in any order.
  const auto cookies = [&](std::size_t i) {
    std::vector<std::string> pairs;
    const std::string text = requests[i].Header("Cookie").value_or("");
    std::string_view header = text;
    while (!header.empty()) {
      // Splits the header on "; " into name=value pairs.
      const std::size_t end = header.find("; ");
      pairs.emplace_back(header.substr(0, end));
      header.remove_prefix(end == std::string_view::npos ? header.size() : end + 2);
    }
    // Sorted because the order of cookies in the header is not fixed.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
  };
  using Pairs = std::vector<std::string>;
  EXPECT_EQ(cookies(0), Pairs{});
  // The expired cookie and the a.localhost ones are not sent to 127.0.0.1.
  EXPECT_EQ(cookies(1), (Pairs{"hid=def", "sid=abc"}));
  // fresh was stored by the second /set, made by the other component.
  EXPECT_EQ(cookies(2), (Pairs{"fresh=2", "hid=def", "sid=abc"})) << "the jar is shared";
  EXPECT_EQ(cookies(3), Pairs{"plain=1"}) << "neither another site's nor a Secure one over http";
  EXPECT_EQ(cookies(4), Pairs{});
  EXPECT_EQ(cookies(5), Pairs{});

  // The listing has neither the expired cookie nor the wide and other cookies, whose Domain
  // attributes were not stored.
  std::vector<std::string> jar = m_http.CookieList();
  std::sort(jar.begin(), jar.end());
  EXPECT_EQ(jar, (std::vector<std::string>{
                     "#HttpOnly_127.0.0.1\tFALSE\t/\tFALSE\t0\thid\tdef",
                     "127.0.0.1\tFALSE\t/\tFALSE\t0\tfresh\t2",
                     "127.0.0.1\tFALSE\t/\tFALSE\t0\tsid\tabc",
                     "a.localhost\tFALSE\t/\tFALSE\t0\tplain\t1",
                     "a.localhost\tFALSE\t/\tTRUE\t0\tsec\tsecret",
                 }));
  m_http.ClearCookies();
  EXPECT_TRUE(m_http.CookieList().empty());
}

// ---- the rate limit ----

// Two transfers at once share the limit: at every moment the bytes taken stay within the rate
// times the time since the start (a block delivered later than it arrived only helps), and
// together they take as long as the rate demands.
TEST_F(HttpTest, RateLimitHoldsForAllTransfersTogether) {
  constexpr std::int64_t kRate = 512 * 1024;
  const std::string body = randomBytes(512 * 1024, 8);
  m_server.SetDefault([&](const HttpRequest&) { return HttpResponse::Text(body); });
  THTTP second(m_loop);
  Recorder secondRec(second);
  second.ShareConnections(m_http);
  std::int64_t taken = 0;
  // The largest excess of bytes taken over rate times elapsed; it starts at -kRate so the first
  // block always replaces it.
  std::int64_t worst = -kRate;  // the largest excess over rate * elapsed seen
  const auto start = std::chrono::steady_clock::now();
  const auto note = [&](const TDocOutput& d) {
    if (d.DocState != THTTP::kDocData) return;
    taken += static_cast<std::int64_t>(d.ReadData().size());
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, taken - static_cast<std::int64_t>(elapsed * kRate));
  };
  m_rec.onDoc = note;
  secondRec.onDoc = note;
  m_http.RateLimit = kRate;
  second.RateLimit = kRate;
  ASSERT_TRUE(m_http.RequestDocument(m_server.Url("/a"), "", "").ok());
  ASSERT_TRUE(second.RequestDocument(m_server.Url("/b"), "", "").ok());
  // Each component started with no idles, so one idle each means both transfers ended.
  ASSERT_TRUE(m_loop.RunUntil([&] { return m_rec.idles == 1 && secondRec.idles == 1; }, 30s));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(m_rec.body == body);
  EXPECT_TRUE(secondRec.body == body);
  // One receive buffer (rate / 16) of slack for the clock's grain.
  EXPECT_LE(worst, kRate / 16);
  // Two bodies of 512 KiB at 512 KiB/s need 2 s; 1.8 s leaves room for timer grain.
  EXPECT_GE(seconds, 1.8);  // 1 MiB at 512 KiB/s: 2 s
}

// A transfer held back by the limit is not a silent server: no time-out while it waits.
TEST_F(HttpTest, WaitingForTheRateIsNoSilence) {
  m_server.SetDefault(
      [](const HttpRequest&) { return HttpResponse::Text(std::string(2048, 'r')); });
  m_http.SetTimeoutUnit(250ms);
  m_http.SetEventTimeout(THTTP::kTimeoutNoAnswer, 2);
  m_http.SetEventTimerEnabled(THTTP::kTimeoutNoAnswer, true);
  // 2048 bytes at 1024 bytes a second wait about 2 s in all, far longer than the 500 ms time-out.
  m_http.RateLimit = 1024;  // a block of 1 KiB a second
  ASSERT_TRUE(fetch(m_server.Url("/slow")));
  EXPECT_EQ(m_rec.timeouts, 0);
  EXPECT_EQ(m_rec.body.size(), 2048u);
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 doc2 doc3 doc5 idle");
}

// ---- cancellation ----

TEST_F(HttpTest, AbortRaisesCancelBeforeReturningAndDropsTheRest) {
  const std::string body = randomBytes(400 * 1024, 4);
  m_server.On("/big", [&](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text(body);
    r.pauseAfterBodyBytes = 100 * 1024;
    r.holdMidBody = true;
    return r;
  });
  ASSERT_TRUE(m_http.RequestDocument(m_server.Url("/big"), "", "").ok());
  ASSERT_TRUE(m_loop.RunUntil([&] { return m_rec.body.size() >= 100 * 1024; }, 10s));
  // The server is now holding the rest, so the connection is open and idle when the abort comes.
  ASSERT_TRUE(m_server.WaitStalled(1));
  EXPECT_EQ(m_http.ConnectState(), THTTP::kConnected);
  // AbortTransfer is synchronous: cancel and idle are recorded before it returns, with no loop
  // turn in between.
  m_http.AbortTransfer();
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 doc2 doc3 cancel idle");
  EXPECT_FALSE(m_http.BusyFlag());
  EXPECT_EQ(m_http.ConnectState(), THTTP::kConnectIdle);
  m_server.Release();
  m_loop.RunUntil([] { return false; }, 200ms);
  EXPECT_EQ(m_rec.Sequence(), "busy doc1 doc2 doc3 cancel idle");
}

TEST_F(HttpTest, AbortWithQueuedNotificationsDeliversNoneOfThem) {
  m_server.On("/p", [](const HttpRequest&) { return HttpResponse::Text("page"); });
  ASSERT_TRUE(m_http.RequestDocument(m_server.Url("/p"), "", "").ok());
  // Busy and DocState 1 are queued, not yet delivered.
  m_http.AbortTransfer();
  m_loop.RunUntil([] { return false; }, 100ms);
  EXPECT_EQ(m_rec.Sequence(), "cancel idle");
}

TEST_F(HttpTest, AbortWhenIdleStillRaisesCancel) {
  // With nothing running, cancel still comes, but no idle follows it.
  m_http.AbortTransfer();
  EXPECT_EQ(m_rec.Sequence(), "cancel");
}

// ---- one handler at a time ----

TEST_F(HttpTest, HandlerRunningANestedLoopGetsNothingUntilItReturns) {
  // Far more than the component holds back: the transfer must pause meanwhile.
  const std::string body = randomBytes(8 * 1024 * 1024, 5);
  m_server.On("/big", [&](const HttpRequest&) { return HttpResponse::Text(body); });
  std::size_t eventsDuringModal = 0;
  m_rec.onDoc = [&](const TDocOutput& d) {
    // Only the headers report opens the nested loop, which keeps serving I/O for 400 ms meanwhile.
    if (d.DocState != THTTP::kDocHeaders) return;
    const std::size_t before = m_rec.events.size();
    // A modal question: the loop runs on inside the handler.
    m_loop.RunUntil([] { return false; }, 400ms);
    eventsDuringModal = m_rec.events.size() - before;
  };
  ASSERT_TRUE(fetch(m_server.Url("/big")));
  EXPECT_EQ(eventsDuringModal, 0u);
  EXPECT_FALSE(m_rec.reentered);
  EXPECT_TRUE(m_rec.body == body);
  // What waited while the handler ran came as one block, no bigger than the hold-back bound
  // plus one receive buffer: the transfer was paused, not buffered without end.
  ASSERT_GE(m_rec.docs.size(), 3u);
  // docs[2] is the first data block, holding what arrived while the handler ran.
  EXPECT_EQ(m_rec.docs[2].DocState, THTTP::kDocData);
  EXPECT_GT(m_rec.docs[2].ReadData().size(), 0u);
  EXPECT_LE(m_rec.docs[2].ReadData().size(), THTTP::kMaxQueuedBytes + 256 * 1024);
}

TEST_F(HttpTest, WaitingOnASilentServerUsesNoCpu) {
  m_server.On("/silent", [](const HttpRequest&) {
    HttpResponse r = HttpResponse::Text("x");
    r.holdBeforeHeaders = true;
    return r;
  });
  ASSERT_TRUE(m_http.RequestDocument(m_server.Url("/silent"), "", "").ok());
  // Stalled() == 1 means the server has the request and is holding its reply.
  ASSERT_TRUE(m_loop.RunUntil([&] { return m_server.Stalled() == 1; }, 10s));
  // Without headers yet, the state is still kConnecting.
  EXPECT_EQ(m_http.ConnectState(), THTTP::kConnecting);
  const double before = cpuMs();
  m_loop.RunUntil([] { return false; }, 1500ms);
  EXPECT_LT(cpuMs() - before, 50.0);
  m_http.AbortTransfer();
}

// ---- a real server ----

TEST(NginxSmokeTest, ListingChallengeAndRewrite) {
  // Skipped, not failed, where nginx is missing.
  if (!NginxServer::Available()) GTEST_SKIP() << NginxServer::kBinary << " is not installed";
  char dir[] = "/tmp/brivv-nginx-root-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const fs::path root = dir;
  fs::create_directories(root / "files");
  fs::create_directories(root / "private");
  fs::create_directories(root / "new");
  std::ofstream(root / "files" / "a.zip") << "zip";
  std::ofstream(root / "private" / "secret.txt") << "the secret";
  std::ofstream(root / "new" / "target.html") << "<p>target</p>";
  NginxServer::Options options;
  options.root = root.string();
  NginxServer nginx(options);
  ASSERT_TRUE(nginx.Running()) << nginx.Error();

  TPollEventLoop loop;
  THTTP http(loop);
  Recorder rec(http);
  // Same as the fixture's fetch, for a component built locally.
  auto fetch = [&](const std::string& path) {
    rec.Clear();
    const int idles = rec.idles;
    EXPECT_TRUE(http.RequestDocument(nginx.Url(path), "", "").ok());
    return loop.RunUntil([&] { return rec.idles > idles; }, 20s);
  };
  // Case-insensitive search of the last report's headers from index 1; an empty string when
  // absent.
  auto header = [&](const char* name) {
    const THeaderList& list = rec.docs.back().HeaderList;
    for (int i = 1; i <= list.HeaderCount(); ++i) {
      if (strcasecmp(list.Item(i).Name.c_str(), name) == 0) return list.Item(i).Value;
    }
    return std::string();
  };

  ASSERT_TRUE(fetch("/files/"));
  EXPECT_EQ(http.StatusCode(), 200);
  EXPECT_NE(rec.body.find("<a href=\"a.zip\">a.zip</a>"), std::string::npos) << rec.body;

  ASSERT_TRUE(fetch("/private/secret.txt"));
  EXPECT_EQ(http.StatusCode(), 401);
  EXPECT_EQ(http.StatusText(), "Unauthorized");
  EXPECT_EQ(header("WWW-Authenticate"), "Basic realm=\"Brivv Test\"");
  // The credentials are added after the 401 and sent when the same path is fetched again.
  EXPECT_TRUE(http.GetDocInput()->HeaderList.Add("Authorization", "Basic YWxpY2U6c2VjcmV0"));
  ASSERT_TRUE(fetch("/private/secret.txt"));
  EXPECT_EQ(http.StatusCode(), 200);
  EXPECT_EQ(rec.body, "the secret");

  ASSERT_TRUE(fetch("/old/target.html"));
  EXPECT_EQ(http.StatusCode(), 302);
  EXPECT_EQ(http.StatusText(), "Moved Temporarily");
  const std::string location = header("Location");
  // Only the 16-character path suffix is compared, since nginx may put a full address in Location.
  EXPECT_EQ(location.substr(location.size() - 16), "/new/target.html") << location;
  EXPECT_EQ(rec.Sequence(), "busy doc1 doc2 doc3 doc5 idle");

  fs::remove_all(root);
}

}  // namespace
}  // namespace brivv

// brivv-cli over https against nginx with a throw-away CA: certificates checked as the user
// asks, many transfers as streams of one HTTP/2 connection, at most 8 connections to a server
// that speaks only HTTP/1.1, and a login sent to its own origin only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "fixtures/http_server.h"
#include "fixtures/nginx_server.h"
#include "fixtures/process.h"
#include "fixtures/temp_dir.h"

namespace brivv::test {
namespace {

using ::testing::HasSubstr;

// One line of the access log: "CONNECTION PROTOCOL STATUS METHOD PATH VERSION".
struct LogLine {
  std::string connection, protocol, status, method, path;
};

// Each call reads the whole log again, so a test sees every request since the server started. A
// missing file gives an empty vector, and every line, even a blank one, gives an entry whose
// unread fields stay empty.
std::vector<LogLine> ReadLog(const std::string& file) {
  std::vector<LogLine> lines;
  std::ifstream in(file);
  std::string text;
  while (std::getline(in, text)) {
    std::istringstream fields(text);
    LogLine l;
    // Fields are split on whitespace, and reading stops after the path, so the log's version word
    // is never stored.
    fields >> l.connection >> l.protocol >> l.status >> l.method >> l.path;
    lines.push_back(l);
  }
  return lines;
}

class CliTlsTest : public ::testing::Test {
 protected:
  // The fixture serves 200 numbered ZIP files of 8192 bytes under files/, an index page linking
  // each of them, and a private index that only has to be listed. All of it lives under the
  // temporary home.
  void SetUp() override {
    // Every test starts its own nginx, so skipping here spares each test the check.
    if (!NginxServer::Available()) GTEST_SKIP() << "nginx is not installed";
    std::filesystem::create_directories(root + "/files");
    std::filesystem::create_directories(root + "/private");
    std::filesystem::create_directories(save);
    std::string index;
    for (int i = 0; i < kFiles; ++i) {
      // With i below 200, the names run from f1000.zip to f1199.zip. CheckEveryFileOnce selects
      // them by the "/files/f" prefix, which leaves index.html out.
      const std::string name = "f" + std::to_string(1000 + i) + ".zip";
      std::string body(8192, '\0');
      // Each byte depends on its position and on the file number, so no two files are alike. For
      // example, byte 1 is (31+0)>>2 = 7 in file 0 and (31+1)>>2 = 8 in file 1.
      for (std::size_t b = 0; b < body.size(); ++b) body[b] = static_cast<char>((b * 31 + i) >> 2);
      WriteBytes(root + "/files/" + name, body);
      bodies[name] = body;
      index += "<a href=\"" + name + "\">" + name + "</a>\n";
    }
    WriteBytes(root + "/files/index.html", index);
    WriteBytes(root + "/private/index.html", "<a href=\"p.zip\">p</a>");
  }
  // HOME and the XDG folders point into the temporary home, so settings and stored logins stay
  // inside the test. The password, certificate and proxy variables are overridden with empty
  // values, and only certificate rows set them to something. LC_ALL=C pins the language of the
  // messages that HasSubstr matches.
  std::map<std::string, std::string> Env() const {
    return {{"HOME", home.path()},
            {"XDG_CONFIG_HOME", home.path() + "/config"},
            {"XDG_DATA_HOME", home.path() + "/data"},
            {"BRIVV_PASSWORD", ""},
            {"SSL_CERT_FILE", ""},
            {"SSL_CERT_DIR", ""},
            {"https_proxy", ""},
            {"http_proxy", ""},
            {"LC_ALL", "C"}};
  }
  // Entries in extra replace those of Env key by key. This is how the certificate rows set
  // SSL_CERT_FILE or SSL_CERT_DIR.
  ProcessResult Cli(std::vector<std::string> args, std::map<std::string, std::string> extra = {}) {
    args.insert(args.begin(), CliPath());
    std::map<std::string, std::string> env = Env();
    for (auto& [k, v] : extra) env[k] = v;
    return RunProcess(args, env);
  }
  // Every file arrived once, byte for byte; the connections the files came over.
  std::set<std::string> CheckEveryFileOnce(const NginxServer& nginx, const char* protocol) {
    // The map counts the GETs of each path, and the set collects the log's connection ids.
    std::map<std::string, int> gets;
    std::set<std::string> connections;
    for (const LogLine& l : ReadLog(nginx.AccessLog())) {
      // rfind(prefix, 0) is a prefix test. HEAD requests and the index page are skipped, so only
      // the numbered files are counted.
      if (l.method != "GET" || l.path.rfind("/files/f", 0) != 0) continue;
      ++gets[l.path];
      connections.insert(l.connection);
      EXPECT_EQ(l.protocol, protocol) << l.path;
    }
    // One path per body, each counted once, and each saved file equal to its body: every file was
    // fetched exactly once and saved whole.
    EXPECT_EQ(gets.size(), bodies.size());
    for (const auto& [path, count] : gets) EXPECT_EQ(count, 1) << path;
    for (const auto& [name, body] : bodies) {
      // Comparing with == keeps a failure message to the file name rather than two 8192-byte
      // dumps.
      EXPECT_TRUE(ReadBytes(save + "/" + name) == body) << name;
    }
    return connections;
  }

  // 200 files of 8192 bytes make 1,638,400 bytes. That is the 1.6 MiB the rate test relies on.
  static constexpr int kFiles = 200;
  TempDir home;
  // Members are initialised in declaration order, so home exists before root and save use its
  // path.
  std::string root = home.path() + "/www";
  std::string save = home.path() + "/save";
  std::map<std::string, std::string> bodies;
};

TEST_F(CliTlsTest, SixtyFourAtOnceGoAsStreamsOfOneHttp2Connection) {
  NginxServer nginx({.root = root, .tls = true});
  ASSERT_TRUE(nginx.Running()) << nginx.Error();
  // 64 transfers are asked for at once. Over HTTP/2 the log must show them all under a single
  // connection id.
  const ProcessResult r = Cli({"get", "--types", "ZIP", "--parallel", "64", "-d", save,
                               "--ca-certificate", nginx.CaFile(), nginx.Url("/files/index.html")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::set<std::string> connections = CheckEveryFileOnce(nginx, "HTTP/2.0");
  EXPECT_EQ(connections.size(), 1u) << "one connection for all";
}

TEST_F(CliTlsTest, AServerOfHttp11OnlyGetsAtMostEightConnections) {
  // With http2 off, nginx offers only HTTP/1.1, so each transfer needs a connection of its own.
  NginxServer nginx({.root = root, .tls = true, .http2 = false});
  ASSERT_TRUE(nginx.Running()) << nginx.Error();
  const ProcessResult r = Cli({"get", "--types", "ZIP", "--parallel", "64", "-d", save,
                               "--ca-certificate", nginx.CaFile(), nginx.Url("/files/index.html")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::set<std::string> connections = CheckEveryFileOnce(nginx, "HTTP/1.1");
  // The program keeps to at most 8 connections although 64 transfers are asked for. More than one
  // shows that the transfers still ran side by side.
  EXPECT_LE(connections.size(), 8u);
  EXPECT_GT(connections.size(), 1u) << "side by side all the same";
}

// The rate limit over streams of one HTTP/2 connection: a paused stream goes on when its bytes
// are due, and all of them together keep to the rate (1.6 MiB at 1 MiB/s: 1.6 s).
TEST_F(CliTlsTest, RateLimitedStreamsOfOneConnectionAllArrive) {
  NginxServer nginx({.root = root, .tls = true});
  ASSERT_TRUE(nginx.Running()) << nginx.Error();
  // The clock covers the whole process, startup included, so only a lower bound is checked.
  const auto start = std::chrono::steady_clock::now();
  const ProcessResult r =
      Cli({"get", "--types", "ZIP", "--parallel", "16", "--limit-rate", "1M", "-d", save,
           "--ca-certificate", nginx.CaFile(), nginx.Url("/files/index.html")});
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::set<std::string> connections = CheckEveryFileOnce(nginx, "HTTP/2.0");
  EXPECT_EQ(connections.size(), 1u);
  // 1,638,400 bytes at 1,048,576 bytes per second take about 1.56 s. The bound of 1.4 s leaves
  // slack for timing at the edges.
  EXPECT_GE(seconds, 1.4);
}

// Which certificates are trusted, as the user says: the system's store does not know the
// test CA; an option, the setting or the OpenSSL variables name it; --insecure takes any.
TEST_F(CliTlsTest, CertificatesAreTrustedAsTheUserSays) {
  NginxServer nginx({.root = root, .tls = true});
  ASSERT_TRUE(nginx.Running()) << nginx.Error();
  // A copy of the test CA goes into a folder of its own. openssl rehash adds the hash-named links
  // that directory lookup needs, and the assertion stops the test if the tool fails.
  const std::string hashed = home.path() + "/certs";
  std::filesystem::create_directories(hashed);
  std::filesystem::copy_file(nginx.CaFile(), hashed + "/test-ca.pem");
  ASSERT_EQ(std::system(("openssl rehash " + hashed + " >/dev/null 2>&1").c_str()), 0);
  const std::string page = nginx.Url("/files/index.html");
  // accepted means the listing succeeds. warns means the --insecure warning must appear on stderr.
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    bool accepted;
    bool warns;
  } rows[] = {
      {"the system's store", {}, {}, false, false},
      {"--ca-certificate", {"--ca-certificate", nginx.CaFile()}, {}, true, false},
      {"--ca-directory", {"--ca-directory", hashed}, {}, true, false},
      {"SSL_CERT_FILE", {}, {{"SSL_CERT_FILE", nginx.CaFile()}}, true, false},
      {"SSL_CERT_DIR", {}, {{"SSL_CERT_DIR", hashed}}, true, false},
      {"--ca-certificate of another CA",
       {"--ca-certificate", "/etc/ssl/certs/ca-certificates.crt"},
       {{"SSL_CERT_FILE", nginx.CaFile()}},
       false,
       false},
      {"--insecure", {"--insecure"}, {}, true, true},
  };
  // Each row builds its own arguments on "list" plus the page address, and its own environment on
  // top of Env.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> args = {"list"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    args.push_back(page);
    const ProcessResult r = Cli(args, row.env);
    if (row.accepted) {
      EXPECT_EQ(r.exitCode, 0) << r.err;
      EXPECT_THAT(r.out, HasSubstr("f1000.zip"));
    } else {
      EXPECT_EQ(r.exitCode, 3) << r.err;
      EXPECT_THAT(r.err, HasSubstr("TLS with 127.0.0.1:" + std::to_string(nginx.Port())));
      EXPECT_THAT(r.err, HasSubstr("certificate"));
    }
    // The warning is checked in both directions, so only the --insecure row may print it.
    EXPECT_EQ(r.err.find("--insecure: certificates are not checked") != std::string::npos,
              row.warns)
        << r.err;
  }
  // The setting does the same, and --insecure is never stored.
  std::filesystem::create_directories(home.path() + "/config/brivv");
  // The file goes under XDG_CONFIG_HOME from Env, so the program reads it on the next run.
  WriteBytes(home.path() + "/config/brivv/brivv.ini",
             "[Brivv]\nCACertificateFile=" + nginx.CaFile() + "\n");
  // The --insecure run comes first. The run after it must succeed on the setting alone, and the
  // file is checked for "nsecure" so that either letter case of the first letter is caught.
  EXPECT_EQ(Cli({"list", "--insecure", page}).exitCode, 0);
  const ProcessResult r = Cli({"list", page});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_THAT(ReadBytes(home.path() + "/config/brivv/brivv.ini"),
              ::testing::Not(HasSubstr("nsecure")));
}

// A login given for the https server is sent there over HTTP/2, and to no other origin with
// the same realm.
TEST_F(CliTlsTest, ALoginForTheTlsServerGoesThereOnly) {
  NginxServer nginx({.root = root, .tls = true});
  ASSERT_TRUE(nginx.Running()) << nginx.Error();
  WriteBytes(home.path() + "/pw", "secret\n");
  ProcessResult r = Cli({"list", "--user", "alice", "--password-file", home.path() + "/pw",
                         "--ca-certificate", nginx.CaFile(), nginx.Url("/private/")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("p.zip"));
  bool authorised = false;
  for (const LogLine& l : ReadLog(nginx.AccessLog())) {
    // The last 200 line for /private/ decides the result, and it must have come over HTTP/2.
    if (l.path == "/private/" && l.status == "200") authorised = l.protocol == "HTTP/2.0";
  }
  EXPECT_TRUE(authorised);
  // The stored login is used again without --user.
  r = Cli({"list", "--ca-certificate", nginx.CaFile(), nginx.Url("/private/")});
  EXPECT_EQ(r.exitCode, 0) << r.err;

  // The plain server refuses every request with a Basic challenge of the same realm. A login that
  // leaked would show up as an Authorization header in its requests.
  HttpServer plain;
  plain.SetDefault([](const HttpRequest&) {
    HttpResponse resp = HttpResponse::Text("no", 401, "Unauthorized");
    resp.headers.push_back({"WWW-Authenticate", "Basic realm=\"Brivv Test\""});
    return resp;
  });
  // The two host names reach the same server as two different origins, and neither of them is the
  // TLS server's.
  for (const char* host : {"127.0.0.1", "localhost"}) {
    r = Cli({"list", plain.Url("/private/", host)});
    EXPECT_NE(r.exitCode, 0);
  }
  for (const HttpRequest& req : plain.Requests()) {
    EXPECT_FALSE(req.Header("Authorization")) << req.target;
  }
}

}  // namespace
}  // namespace brivv::test

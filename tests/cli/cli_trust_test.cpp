// brivv-cli against servers and folders that do not play fair: stored logins asked for by
// another origin, resumed files whose server changed its file, partial files planted by someone
// else, names at the length limit, and partial files kept across runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fixtures/http_server.h"
#include "fixtures/process.h"
#include "fixtures/temp_dir.h"
#include "saveto/partial_file.h"
#include "settings/brivv_ini.h"

namespace brivv::test {
namespace {

using ::testing::HasSubstr;

class CliTrustTest : public ::testing::Test {
 protected:
  CliTrustTest() { std::filesystem::create_directories(save); }

  std::map<std::string, std::string> Env() const {
    return {{"HOME", home.path()},
            {"XDG_CONFIG_HOME", home.path() + "/config"},
            {"XDG_DATA_HOME", home.path() + "/data"},
            {"BRIVV_PASSWORD", ""},
            {"http_proxy", ""},
            {"LC_ALL", "C"}};
  }
  // brivv-cli get of every ZIP of /files/ into the save folder, with the extra arguments.
  ProcessResult Get(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {CliPath(), "get", "--types", "ZIP", "-d", save};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(server.Url("/files/"));
    return RunProcess(args, Env());
  }
  std::string Save(const std::string& name) const { return save + "/" + name; }
  bool Attributes() {
    const std::string probe = Save("probe");
    WriteBytes(probe, "");
    const bool ok = WritePartialRecord(probe, {"http://h/p", "p", "", 0});
    std::filesystem::remove(probe);
    return ok;
  }
  void ServeIndex(const std::string& links) {
    server.On("/files/", [links](const HttpRequest&) { return HttpResponse::Text(links); });
  }
  void Serve(const std::string& path, const ServedFile& file) {
    server.On(path, [file](const HttpRequest& r) { return file.Answer(r); });
  }
  // The Range headers ("-" for none) of the GETs of path from request number `from` on.
  std::vector<std::string> Ranges(const std::string& path, std::size_t from) const {
    std::vector<std::string> out;
    const std::vector<HttpRequest> requests = server.Requests();
    for (std::size_t i = from; i < requests.size(); ++i) {
      if (requests[i].method == "GET" && requests[i].Path() == path) {
        out.push_back(requests[i].Header("Range").value_or("-"));
      }
    }
    return out;
  }

  TempDir home;
  std::string save = home.path() + "/save";
  HttpServer server;
};

// -------------------------------------------------------------------------------------------
// A stored login answers its own origin only: an entry of the current form is never read as
// one an earlier version wrote ("HOST:REALM"), whatever realm another server sends.

TEST_F(CliTrustTest, AStoredLoginNeverAnswersAnotherOriginWhateverItsRealm) {
  // The asking server is "http://https/" (port 80), reached through a proxy on 127.0.0.1: a
  // search domain, LLMNR or a proxy can make any name point anywhere.
  HttpServer proxy;
  const std::string port = std::to_string(server.Port());
  struct Row {
    std::string storedSite;  // where the login was given
    std::string askingHost;  // the http host that asks
    std::string realm;       // what that host sends as its realm
  };
  const Row rows[] = {
      {"https://127.0.0.1:" + port, "https", "//127.0.0.1:" + port + ":\"R\""},
      {"https://[::1]:8443", "https", "//[::1]:8443:\"R\""},
      {"ftp://127.0.0.1:21", "ftp", "//127.0.0.1:21:\"R\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.storedSite);
    std::filesystem::remove_all(home.path() + "/config");
    TBrivvIni stored({home.path() + "/config/brivv", home.path() + "/data/brivv"});
    stored.StoreRealm(row.storedSite, "\"R\"", "anna", "secret");
    ASSERT_TRUE(stored.Save().ok());

    proxy.SetDefault([realm = row.realm](const HttpRequest&) {
      HttpResponse r = HttpResponse::Text("no", 401, "Unauthorized");
      r.headers.push_back({"WWW-Authenticate", "Basic realm=" + realm});
      return r;
    });
    const std::size_t before = proxy.Requests().size();
    std::map<std::string, std::string> env = Env();
    env["http_proxy"] = proxy.Url("/");
    env["no_proxy"] = "";
    const ProcessResult r =
        RunProcess({CliPath(), "list", "http://" + row.askingHost + "/dir/"}, env);
    EXPECT_NE(r.exitCode, 0) << r.err;
    const std::vector<HttpRequest> requests = proxy.Requests();
    ASSERT_GT(requests.size(), before) << "the request went through the proxy";
    for (std::size_t i = before; i < requests.size(); ++i) {
      EXPECT_FALSE(requests[i].Header("Authorization")) << "the login went to " << row.askingHost;
    }
    TBrivvIni after({home.path() + "/config/brivv", home.path() + "/data/brivv"});
    ASSERT_TRUE(after.Load().ok());
    const TRealmInfo* kept = after.FindRealm(row.storedSite, "\"R\"");
    ASSERT_TRUE(kept) << "the stored login is still its site's";
    EXPECT_EQ(kept->Password, "secret");
  }
}

// -------------------------------------------------------------------------------------------
// Kept partial files across runs

constexpr std::size_t kSize = 1000000;

ServedFile Version(unsigned seed, std::string etag, std::string lastModified = {}) {
  ServedFile f;
  f.body = FileBytes(kSize, seed);
  f.etag = std::move(etag);
  f.lastModified = std::move(lastModified);
  if (!f.lastModified.empty()) f.date = "Tue, 15 Dec 2026 10:00:00 GMT";
  return f;
}

ServedFile CutAt(ServedFile f, std::size_t byte) {
  f.cutAtByte = byte;
  return f;
}

ServedFile IgnoringIfRange(ServedFile f) {
  f.ignoreIfRange = true;
  return f;
}

struct KeptCase {
  const char* name;
  // Each run: what the server serves, the extra arguments, the exit status.
  struct Run {
    ServedFile file;
    std::vector<std::string> args;
    int exitCode;
    bool partialAfter;  // data.zip.part is there after the run
    // The run's first request for the file: "-" without a Range, kRest asking for the rest of
    // what the partial file held.
    const char* firstRange;
  };
  std::vector<Run> runs;
};

constexpr const char* kRest = "rest";
const char kMay[] = "Fri, 01 May 2026 10:00:00 GMT";
const char kJune[] = "Mon, 01 Jun 2026 10:00:00 GMT";

std::vector<KeptCase> KeptCases() {
  const ServedFile v1 = Version(1, "\"v1\"");
  const ServedFile v2 = Version(2, "\"v2\"");
  const ServedFile m1 = Version(3, "", kMay);
  const ServedFile m2 = Version(4, "", kJune);
  const ServedFile bare = Version(5, "");
  return {
      // The server has another version and answers the rest with 206 though If-Range names
      // the old one: nothing of the old version stays in the file.
      {"AnotherETagDespiteA206IsFetchedWhole",
       {{CutAt(v1, 400000), {"--keep-partial"}, 4, true, "-"},
        {IgnoringIfRange(v2), {}, 0, false, kRest}}},
      {"AnotherDateDespiteA206IsFetchedWhole",
       {{CutAt(m1, 400000), {"--keep-partial"}, 4, true, "-"},
        {IgnoringIfRange(m2), {}, 0, false, kRest}}},
      // Kept before, resumed and cut again by a run without --keep-partial: the file stays
      // with what arrived, and the third run asks for the rest after that.
      {"AFileKeptBeforeStaysKeptWhateverTheRunSays",
       {{CutAt(v1, 300000), {"--keep-partial"}, 4, true, "-"},
        {CutAt(v1, 700000), {}, 4, true, kRest},
        {v1, {}, 0, false, kRest}}},
      // The same with --no-resume: the kept file is fetched whole, and what arrived stays.
      {"AFileKeptBeforeStaysKeptWithNoResumeToo",
       {{CutAt(v1, 300000), {"--keep-partial"}, 4, true, "-"},
        {CutAt(v1, 500000), {"--no-resume"}, 4, true, "-"},
        {v1, {}, 0, false, kRest}}},
      // --keep-partial keeps what arrived even when it cannot be continued; the next run
      // fetches the file whole into the same partial file.
      {"KeepPartialKeepsAFileWithoutAValidator",
       {{CutAt(bare, 300000), {"--keep-partial"}, 4, true, "-"}, {bare, {}, 0, false, "-"}}},
      {"WithoutKeepPartialAFreshFileGoes", {{CutAt(v1, 300000), {}, 4, false, "-"}}},
  };
}

class CliKeptTest : public CliTrustTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(CliKeptTest, TheFileIsTheServersAndKeptBytesAreNeverLost) {
  if (!Attributes()) GTEST_SKIP() << "this file system keeps no user attributes";
  ServeIndex("<a href=data.zip>d</a>");
  const std::string partial = Save("data.zip.part");
  int number = 0;
  for (const KeptCase::Run& run : GetParam().runs) {
    SCOPED_TRACE("run " + std::to_string(++number));
    Serve("/files/data.zip", run.file);
    const std::string before = Exists(partial) ? ReadBytes(partial) : std::string();
    const std::size_t requests = server.Requests().size();
    const ProcessResult r = Get(run.args);
    EXPECT_EQ(r.exitCode, run.exitCode) << r.err;
    EXPECT_EQ(Exists(partial), run.partialAfter);
    const std::vector<std::string> ranges = Ranges("/files/data.zip", requests);
    ASSERT_FALSE(ranges.empty());
    EXPECT_EQ(ranges.front(), run.firstRange == std::string(kRest)
                                  ? "bytes=" + std::to_string(before.size()) + "-"
                                  : std::string(run.firstRange));
    if (run.partialAfter) {
      const std::string now = ReadBytes(partial);
      EXPECT_TRUE(now == run.file.body.substr(0, now.size())) << "the head of the server's file";
      EXPECT_TRUE(ReadPartialRecord(partial)) << "kept with its record";
    }
    if (run.exitCode == 0) {
      EXPECT_TRUE(ReadBytes(Save("data.zip")) == run.file.body) << "byte for byte";
    } else {
      EXPECT_FALSE(Exists(Save("data.zip")));
    }
  }
  for (const auto& e : std::filesystem::directory_iterator(save)) {
    const std::string name = e.path().filename();
    EXPECT_TRUE(name == "data.zip" || name == "data.zip.part") << "left behind: " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CliKeptTest, ::testing::ValuesIn(KeptCases()),
                         [](const auto& row) { return std::string(row.param.name); });

// A user whose umask lets the group write: the partial file is still the user's alone, so it
// is continued next time, and the complete file gets the mode the umask gives.
TEST_F(CliTrustTest, UnderAGroupWritableUmaskKeptFilesAreContinuedAndFilesEndAsTheUmaskSays) {
  if (!Attributes()) GTEST_SKIP() << "this file system keeps no user attributes";
  ServeIndex("<a href=data.zip>d</a>");
  const ServedFile v1 = Version(6, "\"v6\"");
  auto run = [this](const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"/bin/sh", "-c", "umask 002; exec \"$@\"", "sh",
                                     CliPath(), "get", "--types", "ZIP", "-d", save};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(server.Url("/files/"));
    return RunProcess(args, Env());
  };
  Serve("/files/data.zip", CutAt(v1, 300000));
  EXPECT_EQ(run({"--keep-partial"}).exitCode, 4);
  struct stat st {};
  ASSERT_EQ(::stat(Save("data.zip.part").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u) << "a partial file is writable by its owner only";
  const auto had = std::filesystem::file_size(Save("data.zip.part"));
  Serve("/files/data.zip", v1);
  const std::size_t before = server.Requests().size();
  const ProcessResult r = run({});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Ranges("/files/data.zip", before),
            std::vector<std::string>{"bytes=" + std::to_string(had) + "-"});
  EXPECT_TRUE(ReadBytes(Save("data.zip")) == v1.body);
  ASSERT_EQ(::stat(Save("data.zip").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0664u);
}

// -------------------------------------------------------------------------------------------
// A partial file that is not surely the user's own, with a record forged to name our address,
// is never continued nor touched: the download goes under another temporary name.

struct PlantedCase {
  const char* name;
  bool needsRoot;  // made by another user: only root can give a file away
  std::function<void(const std::string& planted, const std::string& folder)> plant;
};

TEST_F(CliTrustTest, APlantedPartialFileIsNeverContinuedNorTouched) {
  if (!Attributes()) GTEST_SKIP() << "this file system keeps no user attributes";
  ServeIndex("<a href=r.zip>r</a>");
  const ServedFile file = Version(7, "\"r1\"");
  Serve("/files/r.zip", file);
  const std::string planted = Save("r.zip.part");
  const std::string forged = "attacker's bytes, 24000 of them";
  const PlantedCase cases[] = {
      {"OwnedByAnotherUser", true,
       [](const std::string& p, const std::string&) {
         ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
         ::chmod(p.c_str(), 0644);
       }},
      {"WritableByOthers", false,
       [](const std::string& p, const std::string&) { ::chmod(p.c_str(), 0666); }},
      {"WritableByTheGroup", false,
       [](const std::string& p, const std::string&) { ::chmod(p.c_str(), 0664); }},
      {"WithASecondName", false,
       [](const std::string& p, const std::string& folder) {
         ASSERT_EQ(::link(p.c_str(), (folder + "/elsewhere").c_str()), 0);
       }},
  };
  for (const PlantedCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && ::geteuid() != 0) {
      std::cout << "[ SKIPPED  ] " << c.name << ": needs root to make a file another user's\n";
      continue;
    }
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    ::chmod(save.c_str(), 0777);  // a shared folder
    WriteBytes(planted, forged);
    ::chmod(planted.c_str(), 0644);
    ASSERT_TRUE(WritePartialRecord(planted, {server.Url("/files/r.zip"), "r.zip", file.etag,
                                             static_cast<std::int64_t>(kSize)}));
    c.plant(planted, save);
    struct stat plantedBefore {};
    ASSERT_EQ(::stat(planted.c_str(), &plantedBefore), 0);

    const std::size_t before = server.Requests().size();
    const ProcessResult r = Get();
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Ranges("/files/r.zip", before), std::vector<std::string>{"-"}) << "no Range sent";
    EXPECT_TRUE(ReadBytes(Save("r.zip")) == file.body);
    struct stat st {};
    ASSERT_EQ(::stat(Save("r.zip").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 022, 0u) << "writable by nobody else";
    EXPECT_EQ(ReadBytes(planted), forged) << "the planted file is left alone";
    struct stat plantedAfter {};
    ASSERT_EQ(::stat(planted.c_str(), &plantedAfter), 0);
    EXPECT_EQ(plantedAfter.st_mode, plantedBefore.st_mode);
    EXPECT_EQ(plantedAfter.st_uid, plantedBefore.st_uid);
  }
}

// -------------------------------------------------------------------------------------------
// Names at the length limit: the temporary name is shortened, the file arrives under its own
// name, and a kept one is found again by the next run.

TEST_F(CliTrustTest, NamesUpToTheLimitArriveUnderTheirOwnNameAndResume) {
  if (!Attributes()) GTEST_SKIP() << "this file system keeps no user attributes";
  const std::string umlaut = "\xC3\xA4";  // two bytes
  // 251, 255, and 255 bytes with two-byte characters across every cut (the one cut short: it
  // comes last, since an error ends the queue); two that begin alike.
  const std::string a = std::string(247, 'a') + ".zip";
  const std::string b = std::string(251, 'b') + ".zip";
  std::string c;
  while (c.size() < 250) c += umlaut;
  c = c.substr(0, 250) + "c.zip";
  const std::string d = std::string(240, 'b') + std::string(11, 'd') + ".zip";
  ASSERT_EQ(a.size(), 251u);
  ASSERT_EQ(b.size(), 255u);
  ASSERT_EQ(c.size(), 255u);
  ASSERT_EQ(d.size(), 255u);
  std::string links;
  std::vector<std::pair<std::string, ServedFile>> files;
  unsigned seed = 10;
  for (const std::string& name : {a, b, c, d}) {
    links += "<a href=\"" + name + "\">x</a>\n";
    ++seed;
    ServedFile f = Version(seed, "\"" + std::to_string(seed) + "\"");
    f.body.resize(300000);
    files.emplace_back(name, f);
  }
  ServeIndex(links);
  // The request carries a non-ASCII name percent-encoded.
  const auto encoded = [](const std::string& name) {
    std::string out;
    for (const unsigned char ch : name) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", ch);
      out += ch < 0x80 ? std::string(1, static_cast<char>(ch)) : std::string(hex);
    }
    return out;
  };
  for (const auto& [name, f] : files) {
    Serve("/files/" + encoded(name), name == c ? CutAt(f, 100000) : f);
  }

  ProcessResult r = Get({"--keep-partial"});
  EXPECT_EQ(r.exitCode, 4) << r.err;
  EXPECT_THAT(r.err, ::testing::Not(HasSubstr("too long")));
  for (const auto& [name, f] : files) {
    if (name != c) {
      EXPECT_TRUE(ReadBytes(Save(name)) == f.body) << name.size();
    }
  }
  EXPECT_FALSE(Exists(Save(c)));
  const std::string keptName = PartialNameFor(c);
  EXPECT_LE(keptName.size(), 255u);
  ASSERT_TRUE(Exists(Save(keptName)));
  EXPECT_EQ(ReadPartialRecord(Save(keptName))->FinalName, c) << "the record keeps the name";

  const auto had = std::filesystem::file_size(Save(keptName));
  ASSERT_GT(had, 0u);
  Serve("/files/" + encoded(c), files[2].second);
  const std::size_t before = server.Requests().size();
  r = Get();
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Ranges("/files/" + encoded(c), before),
            std::vector<std::string>{"bytes=" + std::to_string(had) + "-"});
  EXPECT_TRUE(ReadBytes(Save(c)) == files[2].second.body);
  EXPECT_FALSE(Exists(Save(keptName)));
}

TEST(PartialNameTest, ShortensOnlyWhatWouldNotFit) {
  EXPECT_EQ(PartialNameFor("a.zip"), "a.zip.part");
  const std::string fits(250, 'x');
  EXPECT_EQ(PartialNameFor(fits), fits + ".part");
  const std::string longer(251, 'x');
  const std::string shortened = PartialNameFor(longer);
  EXPECT_LE(shortened.size() + 5, 255u) << "room for a number when the name is taken";
  EXPECT_THAT(shortened, ::testing::EndsWith(".part"));
  EXPECT_NE(PartialNameFor(longer + "y"), PartialNameFor(longer + "z"));
  EXPECT_EQ(PartialNameFor(longer), shortened) << "the same name every run";
  std::string wide;
  while (wide.size() < 300) wide += "\xE2\x82\xAC";  // three-byte characters
  const std::string cut = PartialNameFor(wide);
  const std::string head = cut.substr(0, cut.find('~'));
  EXPECT_EQ(head.size() % 3, 0u) << "cut at a character's start";
}

}  // namespace
}  // namespace brivv::test

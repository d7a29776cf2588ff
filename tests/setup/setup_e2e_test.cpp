// The built brivv-setup's payload installed into a temporary home as a user would have it:
// the installed programs run, man finds their pages, the menu folder, entries and icons are
// there, and the installed uninstaller, run once per installation, leaves the home as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "fake_system_libs.h"
#include "fixtures/http_server.h"
#include "fixtures/process.h"
#include "fixtures/temp_dir.h"
#include "setup/installer.h"
#include "setup/payload.h"

namespace brivv::setup {
namespace {

using test::Exists;
using ::testing::HasSubstr;

// Reads BRIVV_BINARY_DIR and falls back to "." when it is unset, so the build paths below are then
// taken relative to the working directory.
std::string BinaryDir() {
  const char* dir = std::getenv("BRIVV_BINARY_DIR");
  return dir ? dir : ".";
}

// Lists every path below root with the root prefix cut off, so two snapshots of the same directory
// compare as sets. For example, root "/t" and entry "/t/home/.config" give "/home/.config".
std::set<std::string> Tree(const std::string& root) {
  std::set<std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    out.insert(e.path().string().substr(root.size()));
  }
  return out;
}

class SetupE2eTest : public ::testing::Test {
 protected:
  // The payload is read from the data appended to the built brivv-setup. The home and its .config
  // are made here, before either test takes its first snapshot, so they count as the state that
  // uninstalling must restore.
  void SetUp() override {
    const std::string setup = BinaryDir() + "/src/setup/brivv-setup";
    // GTEST_SKIP in SetUp skips the test body as well.
    if (!Exists(setup)) GTEST_SKIP() << "no brivv-setup in this build (window programs off)";
    PayloadLocation where;
    ASSERT_TRUE(FindAppendedPayload(setup, &where).ok());
    ASSERT_TRUE(payload.Load(where).ok());
    home = tmp.path() + "/home";
    std::filesystem::create_directories(home + "/.config");
    // Answers only HOME and leaves every other variable unset, so the default targets come from
    // the temporary home and not from the environment running the test.
    const auto env = [this](const char* name) -> const char* {
      return std::string(name) == "HOME" ? home.c_str() : nullptr;
    };
    targets = DefaultTargets(false, env);
    // As on a system without the HTTP component's libraries: all of them get installed.
    targets.systemLibDirs = {test::FakeSystemLibDir(payload, libs / "system")};
  }

  // The environment for every child process. PATH starts with ~/.local/bin, so the installed links
  // are found as a shell would find them. MANPATH, LD_LIBRARY_PATH and http_proxy are empty and
  // LC_ALL is C, so the host's settings and language do not change what the checks compare.
  std::map<std::string, std::string> Env() const {
    return {{"HOME", home},
            {"XDG_CONFIG_HOME", home + "/.config"},
            {"XDG_DATA_HOME", home + "/.local/share"},
            {"XDG_DOWNLOAD_DIR", home},
            {"PATH", home + "/.local/bin:/usr/bin:/bin"},
            {"MANPATH", ""},
            {"LD_LIBRARY_PATH", ""},
            {"http_proxy", ""},
            {"LC_ALL", "C"}};
  }

  test::TempDir tmp;
  // Kept in its own directory, so the fake system library directory lies outside the tree that
  // Tree(tmp.path()) snapshots.
  test::TempDir libs;
  std::string home;
  TPayload payload;
  TSetupTargets targets;
  // A default observer, passed to every Install call.
  TSetupObserver quiet;
};

TEST_F(SetupE2eTest, InstalledProgramsRunAndTheInstalledUninstallerRemovesEverything) {
  // Serves one listing page with two links, which the installed brivv-cli must report.
  test::HttpServer server;
  server.On("/files/", [](const test::HttpRequest&) {
    return test::HttpResponse::Text(
        "<html><body><a href=\"a.zip\">A</a> <a href=\"next.html\">next</a></body></html>");
  });
  // This snapshot must match the one taken after the uninstaller has run.
  const std::set<std::string> before = Tree(tmp.path());

  const TSetupResult r = Install(payload, targets, true, quiet);
  ASSERT_TRUE(r.status.ok()) << r.status.error();
  // A non-empty result confirms that the fake system directory lacks the payload's libraries, so
  // they were installed too.
  EXPECT_FALSE(LibrariesToInstall(payload, targets).empty()) << "the library group is not empty";
  EXPECT_TRUE(Exists(targets.destDir + "/lib/brivv-use-counters"));

  // Through the link in ~/.local/bin, as a user's shell finds it.
  const std::string cli = home + "/.local/bin/brivv-cli";
  test::ProcessResult v = test::RunProcess({cli, "--version"}, Env());
  EXPECT_EQ(v.exitCode, 0) << v.err;
  EXPECT_THAT(v.out, HasSubstr("brivv-cli 1.02"));
  test::ProcessResult list = test::RunProcess({cli, "list", server.Url("/files/")}, Env());
  EXPECT_EQ(list.exitCode, 0) << list.err;
  EXPECT_THAT(list.out, HasSubstr("a.zip"));
  EXPECT_THAT(list.out, HasSubstr("next.html"));

  // The validators run only when they are present at these paths; otherwise only the existence of
  // the files is checked.
  const bool validator = Exists("/usr/bin/desktop-file-validate");
  for (const char* entry : {"brivv.desktop", "brivv-help.desktop", "brivv-uninstall.desktop"}) {
    const std::string path = home + "/.local/share/applications/" + entry;
    EXPECT_TRUE(Exists(path)) << entry;
    if (validator) {
      const test::ProcessResult check =
          test::RunProcess({"/usr/bin/desktop-file-validate", path}, Env());
      EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    }
  }
  const std::string directory = home + "/.local/share/desktop-directories/brivv.directory";
  const std::string menu = home + "/.config/menus/applications-merged/brivv-setup.menu";
  EXPECT_TRUE(Exists(directory));
  EXPECT_TRUE(Exists(menu));
  if (validator) {
    const test::ProcessResult check =
        test::RunProcess({"/usr/bin/desktop-file-validate", directory}, Env());
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  }
  if (Exists("/usr/bin/xmllint")) {
    const test::ProcessResult check =
        test::RunProcess({"/usr/bin/xmllint", "--noout", "--nonet", menu}, Env());
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  }
  // man finds the pages through the links beside ~/.local/bin, which is on the user's PATH (it
  // names the file a link leads to).
  if (Exists("/usr/bin/man")) {
    for (const char* page : {"brivv", "brivv-cli"}) {
      // man -w prints the file it would show. It must be the gzipped page under destDir followed
      // by a newline, which shows that man followed the link to the installed file.
      const test::ProcessResult where = test::RunProcess({"/usr/bin/man", "-w", page}, Env());
      EXPECT_EQ(where.out, targets.destDir + "/share/man/man1/" + page + ".1.gz\n") << where.err;
    }
  }
  // Three sizes times two icons gives six files.
  for (const char* size : {"16x16", "48x48", "256x256"}) {
    for (const char* icon : {"brivv.png", "brivv-help.png"}) {
      EXPECT_TRUE(Exists(home + "/.local/share/icons/hicolor/" + size + "/apps/" + icon)) << icon;
    }
  }
  EXPECT_TRUE(Exists(targets.destDir + "/bin/brivv"));
  EXPECT_TRUE(Exists(home + "/.local/bin/brivv"));

  // The uninstaller is run from inside the installation it removes.
  test::ProcessResult u =
      test::RunProcess({targets.destDir + "/uninstall", "--uninstall", "--quiet"}, Env());
  EXPECT_EQ(u.exitCode, 0) << u.err;
  // Every file and directory the installation created, links and menu entries included, must be
  // gone.
  EXPECT_EQ(Tree(tmp.path()), before);
}

TEST_F(SetupE2eTest, TwoInstallationsTakeTwoUninstallationsAndThenNothingIsLeft) {
  const std::set<std::string> before = Tree(tmp.path());
  // Two installations into the same targets.
  ASSERT_TRUE(Install(payload, targets, true, quiet).status.ok());
  ASSERT_TRUE(Install(payload, targets, true, quiet).status.ok());
  const std::string uninstall = targets.destDir + "/uninstall";

  // Run without --uninstall, it still removes one installation and reports the one left.
  const test::ProcessResult first = test::RunProcess({uninstall, "--quiet"}, Env());
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_THAT(first.out, HasSubstr("1 more installation(s)"));
  // The remaining installation must still run through its link.
  const test::ProcessResult v =
      test::RunProcess({home + "/.local/bin/brivv-cli", "--version"}, Env());
  EXPECT_EQ(v.exitCode, 0) << "the remaining installation works: " << v.err;

  // Naming destDir removes the last installation, and the home returns to its first snapshot.
  const test::ProcessResult second =
      test::RunProcess({uninstall, "--uninstall", targets.destDir, "--quiet"}, Env());
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_THAT(second.out, HasSubstr("was removed from"));
  EXPECT_EQ(Tree(tmp.path()), before);

  // The installed uninstaller is gone by now, so brivv-setup itself is asked. It must fail with
  // exit code 1 because nothing is left to remove.
  const test::ProcessResult third = test::RunProcess(
      {BinaryDir() + "/src/setup/brivv-setup", "--uninstall", targets.destDir, "--quiet"}, Env());
  EXPECT_EQ(third.exitCode, 1);
  EXPECT_THAT(third.err, HasSubstr("no installation of Brivv! was found"));
}

}  // namespace
}  // namespace brivv::setup

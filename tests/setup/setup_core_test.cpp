// The setup program's core: the replace rule, the payload archive, and installing and
// uninstalling into temporary folders with rollback and use counters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "fixtures/temp_dir.h"
#include "setup/file_transaction.h"
#include "setup/installer.h"
#include "setup/payload.h"
#include "setup/uninstall_record.h"
#include "setup/use_counters.h"
#include "setup/version_rule.h"

namespace brivv::setup {
namespace {

using test::TempDir;
using ::testing::HasSubstr;
using ::testing::Not;

// --- the replace rule -------------------------------------------------------------------

TEST(VersionRule, ReplacesOnlyWithHigherVersionOrLaterDateAtEqualVersion) {
  // Worked cases: "1.9" against "1.10" compares 9 with 10, so it is replaced. "1.2.0" against
  // "1.2" counts as an equal version, so the later incoming date 200 decides. "1.02" against "1.2"
  // compares 2 with 2 at equal dates, so it is kept.
  struct Case {
    const char* name;
    FileStamp existing, incoming;
    bool replaces;
  } const cases[] = {
      {"older existing version is replaced", {"4.7.0", 200}, {"4.8.0", 100}, true},
      {"newer existing version is kept", {"4.9.0", 100}, {"4.8.0", 200}, false},
      {"equal version, later incoming date replaces", {"4.8.0", 100}, {"4.8.0", 200}, true},
      {"equal version, older incoming date is kept", {"4.8.0", 200}, {"4.8.0", 100}, false},
      {"equal version and date is kept", {"4.8.0", 100}, {"4.8.0", 100}, false},
      {"parts compare as numbers", {"1.9", 100}, {"1.10", 100}, true},
      {"a missing part is 0", {"1.2.0", 100}, {"1.2", 200}, true},
      {"unknown existing version is replaced", {"", 100}, {"1.0", 50}, true},
      {"leading zeros do not count", {"1.02", 100}, {"1.2", 100}, false},
  };
  // Each failure prints the case name, so one table covers every rule.
  for (const Case& c : cases) {
    EXPECT_EQ(ReplacesExisting(c.existing, c.incoming), c.replaces) << c.name;
  }
}

// --- archives made here -----------------------------------------------------------------

struct TarItem {
  // In ustar, type '0' is a regular file and '5' a directory; the defaults make a plain 0644 file
  // with a fixed modification time.
  TarItem(std::string p, std::string d, char t = '0', unsigned m = 0644,
          std::int64_t time = 1700000000)
      : path(std::move(p)), data(std::move(d)), type(t), mode(m), mtime(time) {}
  std::string path;
  std::string data;
  char type;
  unsigned mode;
  std::int64_t mtime;
};

// Writes value as width-1 zero-padded octal digits, leaving the field's last byte as the zero from
// the cleared header. For example, width 8 and mode 0644 give "0000644".
void Octal(char* field, std::size_t width, std::uint64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*llo", static_cast<int>(width - 1),
                static_cast<unsigned long long>(value));
  std::memcpy(field, text, width - 1);
}

// A gzip-compressed ustar archive of items, written to file; returns its location.
PayloadLocation WriteTarGz(const std::string& file, const std::vector<TarItem>& items) {
  std::string tar;
  for (const TarItem& item : items) {
    // The header is one zeroed 512-byte block, so unused fields and string terminators are already
    // NUL.
    char h[512] = {};
    // The ustar name field holds 100 bytes, and longer paths are cut at that length.
    std::memcpy(h, item.path.data(), std::min<std::size_t>(item.path.size(), 100));
    Octal(h + 100, 8, item.mode);
    // Owner and group ids are written as 0.
    Octal(h + 108, 8, 0);
    Octal(h + 116, 8, 0);
    // Only regular files carry data; a directory's size field is 0, so no data blocks follow it.
    Octal(h + 124, 12, item.type == '0' ? item.data.size() : 0);
    Octal(h + 136, 12, static_cast<std::uint64_t>(item.mtime));
    h[156] = item.type;
    // The magic "ustar" with its NUL, followed by version "00", fills the 8 bytes at offset 257.
    std::memcpy(h + 257,
                "ustar\0"
                "00",
                8);
    // The ustar checksum is the sum of all header bytes with the checksum field itself counted as
    // eight spaces.
    std::memset(h + 148, ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : h) sum += c;
    // Six octal digits and a NUL go into bytes 148 to 154; byte 155 keeps the space from the
    // memset, as the format expects.
    std::snprintf(h + 148, 8, "%06o", sum);
    tar.append(h, 512);
    if (item.type == '0') {
      tar += item.data;
      // Data is padded to whole blocks: 10 bytes get 502 zeros, and exactly 512 bytes get (512 -
      // 0) % 512 = 0.
      tar.append((512 - item.data.size() % 512) % 512, '\0');
    }
  }
  // Two zero blocks mark the end of the archive.
  tar.append(1024, '\0');
  gzFile gz = gzopen(file.c_str(), "wb");
  gzwrite(gz, tar.data(), static_cast<unsigned>(tar.size()));
  gzclose(gz);
  // The location covers the whole file, from offset 0 to its full size.
  return {file, 0, std::filesystem::file_size(file)};
}

// Every path under root with its kind and, for files, its content.
std::set<std::string> Tree(const std::string& root) {
  // A sorted set makes two snapshots compare equal whatever order the iterator visits entries in.
  // Tests use it to prove that uninstalling or rolling back restores the exact earlier tree.
  std::set<std::string> out;
  for (auto it = std::filesystem::recursive_directory_iterator(root);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    // The relative path keeps its leading '/', because only the root's own characters are cut off.
    const std::string rel = it->path().string().substr(root.size());
    // Links are checked first because is_directory follows a link, so a link to a folder would
    // otherwise be listed as a folder.
    if (it->is_symlink()) {
      out.insert("link " + rel + " -> " + std::filesystem::read_symlink(it->path()).string());
    } else if (it->is_directory()) {
      out.insert("dir " + rel);
    } else {
      // File contents go into the entry, so a changed file shows as a difference even when its
      // name is unchanged.
      std::ifstream in(it->path());
      out.insert("file " + rel + " " + std::string(std::istreambuf_iterator<char>(in), {}));
    }
  }
  return out;
}

std::string Read(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& text) {
  // Parent folders are created first, because ofstream does not create them.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << text;
}

TEST(Payload, ReadsItemsGroupsLibraryVersionsAndNeededLibraries) {
  TempDir dir;
  // The manifest has "need soname package" and "lib path version" lines. It is not counted as an
  // item, which leaves 4 items: bin, bin/brivv, lib and lib/libfoo.so.1. The main group's 10 bytes
  // are the length of "#!/bin/sh\n".
  const PayloadLocation where =
      WriteTarGz(dir / "p.tar.gz",
                 {{".brivv-payload",
                   "need libfoo.so.1 libfoo1\nneed libbar.so.2 -\nneed ../evil.so x\nneed short\n"
                   "lib lib/libfoo.so.1 1.4.2\n"},
                  {"bin", "", '5', 0755},
                  {"bin/brivv", "#!/bin/sh\n", '0', 0755},
                  {"lib", "", '5', 0755},
                  {"lib/libfoo.so.1", std::string(70000, 'x')}});
  TPayload payload;
  ASSERT_TRUE(payload.Load(where).ok());
  ASSERT_EQ(payload.Items().size(), 4u);
  EXPECT_EQ(payload.Items()[1].path, "bin/brivv");
  EXPECT_EQ(payload.Items()[1].mode, 0755u);
  EXPECT_EQ(payload.Items()[2].group, Group::kLibraries) << "the lib folder itself";
  EXPECT_EQ(payload.Items()[3].group, Group::kLibraries);
  EXPECT_EQ(payload.Items()[3].version, "1.4.2");
  ASSERT_EQ(payload.Needs().size(), 2u) << "a path or a line without a package is no soname";
  EXPECT_EQ(payload.Needs()[0].soname, "libfoo.so.1");
  EXPECT_EQ(payload.Needs()[0].package, "libfoo1");
  EXPECT_EQ(payload.Needs()[1].soname, "libbar.so.2");
  EXPECT_EQ(payload.Needs()[1].package, "") << "\"-\": no known package";
  EXPECT_EQ(payload.GroupSize(Group::kLibraries), 70000u);
  EXPECT_EQ(payload.GroupSize(Group::kMain), 10u);
}

TEST(Payload, RefusesUnsafeDamagedOrMissingArchives) {
  TempDir dir;
  TPayload payload;
  // Each path is rejected: it climbs out with "..", is absolute, climbs out after a folder, or has
  // an empty part.
  for (const char* path : {"../evil", "/etc/evil", "a/../../evil", "a//b"}) {
    const Status s = payload.Load(WriteTarGz(dir / "bad.tar.gz", {{path, "x"}}));
    EXPECT_THAT(s.error(), HasSubstr("unsafe path")) << path;
  }
  Write(dir / "junk", "this is not gzip");
  // Sixteen bytes of plain text are not gzip, so Load must fail.
  EXPECT_FALSE(payload.Load({dir / "junk", 0, 16}).ok());
  const PayloadLocation good = WriteTarGz(dir / "cut.tar.gz", {{"a", std::string(5000, 'y')}});
  // Half the compressed size stops the stream partway through the 5000-byte file.
  EXPECT_FALSE(payload.Load({good.file, 0, good.size / 2}).ok()) << "a cut archive";
  PayloadLocation none;
  // The junk file has no trailer, so no archive can be located in it.
  EXPECT_THAT(FindAppendedPayload(dir / "junk", &none).error(),
              HasSubstr("no installation archive"));
}

TEST(Payload, FindsTheArchiveAppendedToAProgram) {
  TempDir dir;
  const PayloadLocation archive = WriteTarGz(dir / "p.tar.gz", {{"bin/brivv", "program"}});
  // The 21-byte prefix stands in for the program; the trailer after the archive records its size,
  // from which the archive's start, offset 21, can be found.
  const std::string joined =
      "ELF-ish program bytes" + Read(archive.file) + PayloadTrailer(archive.size);
  Write(dir / "setup", joined);
  PayloadLocation where;
  ASSERT_TRUE(FindAppendedPayload(dir / "setup", &where).ok());
  EXPECT_EQ(where.offset, 21u);
  EXPECT_EQ(where.size, archive.size);
  TPayload payload;
  ASSERT_TRUE(payload.Load(where).ok());
  EXPECT_EQ(payload.Items().at(0).path, "bin/brivv");
}

// --- installing and uninstalling --------------------------------------------------------

class SetupTest : public ::testing::Test {
 protected:
  // Every target lies under root, while the system libraries live in the separate archives folder,
  // so Tree(root) snapshots never include archive or system-library files.
  SetupTest() {
    targets.destDir = root / "home/.local/opt/brivv";
    targets.binDir = root / "home/.local/bin";
    targets.dataDir = root / "home/.local/share";
    targets.manDir = root / "home/.local/share/man";
    targets.menuDir = root / "home/.config/menus/applications-merged";
    // The system has the C library and the C++ runtime; libfoo is the payload's to bring.
    Write(archives / "system-lib/libc.so.6", "libc");
    // libc and the C++ runtime are present; libfoo is not, so it must come from the payload's
    // library group.
    Write(archives / "system-lib/libstdc++.so.6", "libstdc++");
    targets.systemLibDirs = {archives / "system-lib"};
    // A file of the user's is in the tree before installing, so the before-and-after comparisons
    // also prove it is left untouched.
    Write(root / "home/.profile", "user's own file\n");
  }

  // Each call writes a new numbered archive (p1, p2 and so on), so payloads loaded earlier still
  // find their own archive file. The parameters set libfoo's version, date and contents for the
  // replace-rule tests.
  TPayload MakePayload(const std::string& libVersion = "2.0", std::int64_t libDate = 1700000000,
                       const std::string& libData = "libfoo 2.0") {
    where = WriteTarGz(archives / ("p" + std::to_string(++m_archives) + ".tar.gz"),
                       {{".brivv-payload",
                         "need libc.so.6 libc6\nneed libfoo.so.1 libfoo1\n"
                         "need libstdc++.so.6 libstdc++6\n"
                         "lib lib/libfoo.so.1 " +
                             libVersion + "\n"},
                        {"uninstall", "uninstaller", '0', 0755},
                        {"bin/brivv", "program", '0', 0755},
                        {"bin/brivv-cli", "terminal program", '0', 0755},
                        {"share/brivv/help/index.html", "<p>help</p>"},
                        {"share/icons/hicolor/48x48/apps/brivv.png", "png48"},
                        {"share/man/man1/brivv-cli.1.gz", "manual page"},
                        {"lib", "", '5', 0755},
                        {"lib/libfoo.so.1", libData, '0', 0644, libDate}});
    TPayload payload;
    EXPECT_TRUE(payload.Load(where).ok());
    return payload;
  }

  std::string Dest(const std::string& rel) const { return targets.destDir + "/" + rel; }
  // Counter reads the use-counter file in the destination's lib folder and returns one library's
  // count.
  int Counter(const std::string& name) const {
    TUseCounters counters;
    counters.Load(Dest("lib/brivv-use-counters"));
    return counters.Count(name);
  }

  TempDir root;
  TempDir archives;
  TSetupTargets targets;
  PayloadLocation where;
  TSetupObserver quiet;

 private:
  int m_archives = 0;
};

TEST_F(SetupTest, InstallsFilesLinksEntriesMenuFolderAndIconsAndUninstallLeavesNothing) {
  const std::set<std::string> before = Tree(root.path());
  const TPayload payload = MakePayload();
  // The third argument includes the library group; quiet is an observer that never asks to cancel.
  const TSetupResult r = Install(payload, targets, true, quiet);
  ASSERT_TRUE(r.status.ok()) << r.status.error();
  EXPECT_EQ(Read(Dest("bin/brivv")), "program");
  EXPECT_EQ(Read(Dest("share/brivv/help/index.html")), "<p>help</p>");
  // Reading through binDir shows that the entry there leads to the file in the destination.
  EXPECT_EQ(Read(targets.binDir + "/brivv-cli"), "terminal program") << "link into the destination";
  EXPECT_EQ(Read(targets.dataDir + "/icons/hicolor/48x48/apps/brivv.png"), "png48");
  EXPECT_THAT(Read(targets.dataDir + "/applications/brivv.desktop"), HasSubstr("Name=Brivv!\n"));
  EXPECT_THAT(Read(targets.dataDir + "/applications/brivv-help.desktop"),
              HasSubstr("Name=Brivv! Help\n"));
  EXPECT_THAT(Read(targets.dataDir + "/applications/brivv-uninstall.desktop"),
              HasSubstr("Exec=\"" + Dest("uninstall") + "\" --uninstall\n"));
  // The entry has no Categories line, so it appears only in the Brivv! menu folder.
  EXPECT_THAT(Read(targets.dataDir + "/applications/brivv.desktop"), Not(HasSubstr("Categories=")))
      << "in the folder Brivv! only";
  EXPECT_EQ(Read(targets.dataDir + "/desktop-directories/brivv.directory"), DirectoryEntry());
  const std::string menu = Read(targets.menuDir + "/brivv-setup.menu");
  for (const char* part :
       {"<Name>Applications</Name>", "<Name>Brivv!</Name>",
        "<Directory>brivv.directory</Directory>", "<Filename>brivv.desktop</Filename>",
        "<Filename>brivv-help.desktop</Filename>",
        "<Filename>brivv-uninstall.desktop</Filename>"}) {
    EXPECT_THAT(menu, HasSubstr(part));
  }
  // The manual page is linked by its absolute path inside the destination.
  EXPECT_EQ(std::filesystem::read_symlink(targets.manDir + "/man1/brivv-cli.1.gz"),
            Dest("share/man/man1/brivv-cli.1.gz"));
  EXPECT_EQ(Read(Dest("lib/libfoo.so.1")), "libfoo 2.0");
  EXPECT_EQ(Counter("libfoo.so.1"), 1);
  struct stat st {};
  ASSERT_EQ(::stat(Dest("bin/brivv").c_str(), &st), 0);
  // The 0755 mode from the archive header is kept on the installed file.
  EXPECT_EQ(st.st_mode & 0777, 0755u);

  const TSetupResult u = Uninstall(targets.destDir);
  ASSERT_TRUE(u.status.ok()) << u.status.error();
  // An equal tree means the uninstaller also removed every folder it created and kept the user's
  // own .profile.
  EXPECT_EQ(Tree(root.path()), before);
  EXPECT_THAT(Uninstall(targets.destDir).status.error(), HasSubstr("no installation"));
}

// Each installation into a destination is undone by its own uninstallation, the newest first;
// the installations that remain keep Brivv! working, and the last one leaves nothing.
TEST_F(SetupTest, EachInstallationIsUndoneByItsOwnUninstallationAndTheLastLeavesNothing) {
  struct Case {
    const char* name;
    bool firstWithLibraries, secondWithLibraries;
    // Worked cases: with both groups the count goes 2 then 1; with only the first it goes 1 and
    // stays 1; with only the second it goes 1 then 0, which removes libfoo and the emptied lib
    // folder.
    int countAfterOne;  // the library's counter once the second installation is undone
  } const cases[] = {
      {"both with the library group", true, true, 1},
      {"only the first with the library group", true, false, 1},
      {"only the second with the library group", false, true, 0},
  };
  // Without the group the system must have libfoo.
  Write(archives / "with-libfoo/libfoo.so.1", "system libfoo");
  // Each case starts from the tree the previous case restored, so each case also checks that the
  // previous one left nothing behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::set<std::string> before = Tree(root.path());
    const TPayload payload = MakePayload();
    for (const bool libraries : {c.firstWithLibraries, c.secondWithLibraries}) {
      TSetupTargets t = targets;
      // An installation without the group finds libfoo in with-libfoo, as the missing-library
      // check would otherwise refuse it.
      if (!libraries) t.systemLibDirs.push_back(archives / "with-libfoo");
      ASSERT_TRUE(Install(payload, t, libraries, quiet).status.ok());
    }
    // The counter equals the number of installations that brought the library group.
    EXPECT_EQ(Counter("libfoo.so.1"), int(c.firstWithLibraries) + int(c.secondWithLibraries));

    const TSetupResult one = Uninstall(targets.destDir);
    ASSERT_TRUE(one.status.ok()) << one.status.error();
    // remaining counts the installations still recorded in the destination.
    EXPECT_EQ(one.remaining, 1);
    EXPECT_EQ(Counter("libfoo.so.1"), c.countAfterOne);
    EXPECT_EQ(test::Exists(Dest("lib/libfoo.so.1")), c.countAfterOne > 0);
    EXPECT_EQ(test::Exists(Dest("lib")), c.countAfterOne > 0) << "no empty lib folder";
    EXPECT_EQ(Read(Dest("bin/brivv")), "program") << "the first installation remains";
    EXPECT_TRUE(test::Exists(targets.binDir + "/brivv"));
    EXPECT_TRUE(test::Exists(targets.menuDir + "/brivv-setup.menu"));

    const TSetupResult two = Uninstall(targets.destDir);
    ASSERT_TRUE(two.status.ok()) << two.status.error();
    EXPECT_EQ(two.remaining, 0);
    EXPECT_EQ(Tree(root.path()), before);
    EXPECT_THAT(Uninstall(targets.destDir).status.error(), HasSubstr("no installation"));
  }
}

// The record is the truth about which installations use a library: a counter file edited by
// hand can neither keep a library after the last uninstallation nor remove one still in use.
TEST_F(SetupTest, ACounterFileEditedByHandIsSetRightByTheRecord) {
  struct Case {
    const char* name;
    // The third case mixes a zero count, a malformed line, a negative count, a count too large for
    // any integer, and a library the record never mentions.
    const char* counters;  // written over the file after two installations; null: removed
  } const cases[] = {
      {"counter raised", "libfoo.so.1\t9\t2.0\n"},
      {"counter lowered", "libfoo.so.1\t1\t2.0\n"},
      {"counter zero, junk and a stranger",
       "libfoo.so.1\t0\t2.0\nnonsense\nlibx.so\t-4\t1\n"
       "libfoo.so.1\t99999999999999999999\t2\n"
       "libother.so.1\t3\t1.0\n"},
      {"file removed", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::set<std::string> before = Tree(root.path());
    const TPayload payload = MakePayload();
    ASSERT_TRUE(Install(payload, targets, true, quiet).status.ok());
    ASSERT_TRUE(Install(payload, targets, true, quiet).status.ok());
    if (c.counters) {
      // Overwriting after two installations means only the uninstall record can give the true
      // count of 2.
      Write(Dest("lib/brivv-use-counters"), c.counters);
    } else {
      std::filesystem::remove(Dest("lib/brivv-use-counters"));
    }
    ASSERT_TRUE(Uninstall(targets.destDir).status.ok());
    EXPECT_EQ(Read(Dest("lib/libfoo.so.1")), "libfoo 2.0") << "still used";
    // Whatever the file said, the count after one uninstallation is 1, and the untouched libfoo
    // shows it was not removed while still in use.
    EXPECT_EQ(Counter("libfoo.so.1"), 1);
    EXPECT_THAT(Read(Dest("lib/brivv-use-counters")), Not(HasSubstr("libother")));
    ASSERT_TRUE(Uninstall(targets.destDir).status.ok());
    EXPECT_EQ(Tree(root.path()), before);
  }
}

// A record written before installations had their own parts stands for one installation.
TEST_F(SetupTest, ARecordWithoutInstallationPartsIsOneInstallation) {
  const std::set<std::string> before = Tree(root.path());
  ASSERT_TRUE(Install(MakePayload(), targets, true, quiet).status.ok());
  const std::string recordFile = Dest("uninstall.record");
  std::string old;
  std::istringstream lines(Read(recordFile));
  for (std::string line; std::getline(lines, line);) {
    // Keeps every line except those starting with the 8 characters "install\t", which gives a
    // record in the older format.
    if (line.compare(0, 8, "install\t") != 0) old += line + "\n";
  }
  ASSERT_THAT(old, HasSubstr("lib\t" + Dest("lib/libfoo.so.1")));
  Write(recordFile, old);
  TUninstallRecord record;
  ASSERT_TRUE(record.Load(recordFile).ok());
  // A record with no installation parts counts as one installation, and its library line as one
  // use.
  EXPECT_EQ(record.Installations(), 1);
  EXPECT_EQ(record.Uses("libfoo.so.1"), 1);
  ASSERT_TRUE(Uninstall(targets.destDir).status.ok());
  EXPECT_EQ(Tree(root.path()), before);

  // A line whose kind is not recognised makes the uninstaller report the record as damaged.
  Write(recordFile, "file\t" + Dest("bin/brivv") + "\nwhatever\t/x\n");
  EXPECT_THAT(Uninstall(targets.destDir).status.error(), HasSubstr("is damaged"));
}

// The first installation is always 2.0 at 1700000000. A second with 2.1, or with 2.0 and a later
// date, replaces the file; 1.9, or 2.0 with an earlier date, keeps it. Either way the counter
// reaches 2.
TEST_F(SetupTest, LibraryGroupFollowsTheReplaceRuleAndCountsEvenWhenKept) {
  struct Case {
    const char* name;
    std::string version;
    std::int64_t date;
    bool replaced;
  } const cases[] = {
      {"an older installed copy is replaced", "2.1", 1700000000, true},
      {"a newer installed copy is kept", "1.9", 1700000000, false},
      {"equal version and a later date replaces", "2.0", 1700000500, true},
      {"equal version and an older date is kept", "2.0", 1600000000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::set<std::string> before = Tree(root.path());
    ASSERT_TRUE(Install(MakePayload(), targets, true, quiet).status.ok());  // 2.0, 1700000000
    const TPayload second = MakePayload(c.version, c.date, "libfoo " + c.version);
    ASSERT_TRUE(Install(second, targets, true, quiet).status.ok());
    const std::string kept = c.replaced ? "libfoo " + c.version : "libfoo 2.0";
    EXPECT_EQ(Read(Dest("lib/libfoo.so.1")), kept);
    EXPECT_EQ(Counter("libfoo.so.1"), 2);
    // Undoing the second installation leaves the copy the rule kept to the first.
    ASSERT_TRUE(Uninstall(targets.destDir).status.ok());
    // The kept copy is not put back to the first installation's version when the second
    // installation is undone.
    EXPECT_EQ(Read(Dest("lib/libfoo.so.1")), kept);
    EXPECT_EQ(Counter("libfoo.so.1"), 1);
    ASSERT_TRUE(Uninstall(targets.destDir).status.ok());
    EXPECT_EQ(Tree(root.path()), before);
  }
}

// A libfoo in a system library folder means the payload's copy is never needed.
TEST_F(SetupTest, LibraryPresentOnTheSystemIsNotInstalledAndNoLibFolderIsMade) {
  Write(archives / "system-lib/libfoo.so.1", "system copy");
  const TPayload payload = MakePayload();
  EXPECT_TRUE(LibrariesToInstall(payload, targets).empty());
  for (const bool libraries : {true, false}) {
    SCOPED_TRACE(libraries ? "group included" : "group left out");
    ASSERT_TRUE(Install(payload, targets, libraries, quiet).status.ok());
    EXPECT_TRUE(test::Exists(Dest("bin/brivv")));
    // Whether or not the group is chosen, no lib folder is made when nothing goes into it.
    EXPECT_FALSE(test::Exists(Dest("lib")));
    ASSERT_TRUE(Uninstall(targets.destDir).status.ok());
  }
}

// Before copying anything, the setup program checks that the installed programs will find
// every library they need, on the system or in the library group, and names what is missing.
TEST_F(SetupTest, MissingLibrariesAreNamedWithTheirPackagesAndNothingIsInstalled) {
  // Worked cases: without libstdc++ its package libstdc++6 is named; leaving out the group makes
  // libfoo missing and names it as brought by the group; a "-" package puts libodd under unknown
  // with no package.
  struct Case {
    const char* name;
    std::vector<std::string> systemHas;  // besides libc
    bool libraries;
    std::vector<std::string> missing, packages, unknown, libraryGroup;
  } const cases[] = {
      {"all present", {"libstdc++.so.6"}, true, {}, {}, {}, {}},
      {"one lacking", {}, true, {"libstdc++.so.6"}, {"libstdc++6"}, {}, {}},
      {"library group left out",
       {"libstdc++.so.6"},
       false,
       {"libfoo.so.1"},
       {"libfoo1"},
       {},
       {"libfoo.so.1"}},
      {"no known package", {"libstdc++.so.6"}, true, {"libodd.so.7"}, {}, {"libodd.so.7"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The system folder is rebuilt for each case so that libraries added by earlier cases do not
    // carry over.
    std::filesystem::remove_all(archives / "system-lib");
    Write(archives / "system-lib/libc.so.6", "libc");
    for (const std::string& lib : c.systemHas) Write(archives / ("system-lib/" + lib), "x");
    where =
        WriteTarGz(archives / "needs.tar.gz",
                   {{".brivv-payload",
                     std::string("need libc.so.6 libc6\n") +
                         "need libfoo.so.1 libfoo1\n"
                         "need libstdc++.so.6 libstdc++6\n" +
                         (std::string(c.name) == "no known package" ? "need libodd.so.7 -\n" : "") +
                         "lib lib/libfoo.so.1 2.0\n"},
                    {"bin/brivv", "program", '0', 0755},
                    {"lib/libfoo.so.1", "libfoo"}});
    // All cases reuse needs.tar.gz, so each loads its payload straight after writing the archive.
    TPayload payload;
    ASSERT_TRUE(payload.Load(where).ok());
    const TMissingLibraries m = MissingLibraries(payload, targets, c.libraries);
    EXPECT_EQ(m.sonames, c.missing);
    EXPECT_EQ(m.packages, c.packages);
    EXPECT_EQ(m.unknown, c.unknown);
    EXPECT_EQ(m.libraryGroup, c.libraryGroup);

    const std::set<std::string> before = Tree(root.path());
    const TSetupResult r = Install(payload, targets, c.libraries, quiet);
    // Installing succeeds exactly when the check found nothing missing.
    EXPECT_EQ(r.status.ok(), c.missing.empty()) << r.status.error();
    EXPECT_FALSE(r.cancelled);
    if (c.missing.empty()) {
      ASSERT_TRUE(Uninstall(targets.destDir).status.ok());
      continue;
    }
    // The check runs before any copying, so a refusal leaves the tree unchanged.
    EXPECT_EQ(Tree(root.path()), before) << "nothing written";
    for (const std::string& soname : c.missing) EXPECT_THAT(r.status.error(), HasSubstr(soname));
    if (!c.packages.empty()) {
      // The message gives an apt command for the first missing package, ending with a newline.
      EXPECT_THAT(r.status.error(), HasSubstr("sudo apt install " + c.packages[0] + "\n"));
    }
    if (!c.libraryGroup.empty()) {
      EXPECT_THAT(r.status.error(), HasSubstr("The group \"Libraries\" brings"));
    }
  }
}

// Asks to stop once a given number of files were started.
class CancelAfter : public TSetupObserver {
 public:
  // m_left counts down once per started file, and cancelling is asked for once it goes below zero.
  // With files 0 the first file cancels; with files 3 the fourth does.
  explicit CancelAfter(int files) : m_left(files) {}
  void FileStarted(const std::string&) override { --m_left; }
  bool CancelRequested() override { return m_left < 0; }

 private:
  int m_left;
};

TEST_F(SetupTest, CancelOrFailureRollsBackEveryChangeAndRestoresReplacedFiles) {
  const TPayload payload = MakePayload();
  // An earlier installation whose program a new one replaces, and a link of another program.
  ASSERT_TRUE(Install(payload, targets, true, quiet).status.ok());
  // Changing the earlier program's contents means a rollback must restore these exact bytes, not
  // the payload's copy.
  Write(Dest("bin/brivv"), "program of the earlier installation");
  const std::set<std::string> before = Tree(root.path());
  for (int files : {0, 1, 3, 5}) {
    CancelAfter cancel(files);
    // A new payload with libfoo 3.0 would replace both the program and the library, so rollback
    // has to undo both.
    const TSetupResult r = Install(MakePayload("3.0"), targets, true, cancel);
    EXPECT_TRUE(r.cancelled) << files;
    // Cancelling gives this exact message and sets cancelled, unlike a failure.
    EXPECT_EQ(r.status.error(), "Installation aborted by the user");
    EXPECT_EQ(Tree(root.path()), before) << "after " << files << " files";
  }

  std::filesystem::remove(targets.dataDir + "/applications/brivv-help.desktop");
  // A folder now sits where the help entry is written, so writing it fails after other files were
  // already written, and all of them must be rolled back.
  std::filesystem::create_directories(targets.dataDir + "/applications/brivv-help.desktop/x");
  const std::set<std::string> blocked = Tree(root.path());
  const TSetupResult r = Install(payload, targets, true, quiet);
  EXPECT_FALSE(r.cancelled);
  EXPECT_THAT(r.status.error(), HasSubstr("is a directory"));
  EXPECT_EQ(Tree(root.path()), blocked);
}

TEST_F(SetupTest, LinkNameTakenByAnotherFileIsLeftAloneAndNoted) {
  // Regular files, not links, already hold the link names in binDir and the manual folder.
  Write(targets.binDir + "/brivv", "someone else's brivv");
  Write(targets.manDir + "/man1/brivv-cli.1.gz", "someone else's page");
  const TSetupResult r = Install(MakePayload(), targets, true, quiet);
  ASSERT_TRUE(r.status.ok()) << r.status.error();
  EXPECT_EQ(Read(targets.binDir + "/brivv"), "someone else's brivv");
  EXPECT_EQ(Read(targets.manDir + "/man1/brivv-cli.1.gz"), "someone else's page");
  // Each taken name gives one note, and neither the install nor the uninstall touches those files.
  ASSERT_EQ(r.notes.size(), 2u);
  EXPECT_THAT(r.notes[0], HasSubstr("not a link"));
  ASSERT_TRUE(Uninstall(targets.destDir).status.ok());
  EXPECT_EQ(Read(targets.binDir + "/brivv"), "someone else's brivv");
  EXPECT_EQ(Read(targets.manDir + "/man1/brivv-cli.1.gz"), "someone else's page");
}

// Links planted where the menu files and links go point at a file of someone else's: they are
// replaced, never written through, and the file they point at stays as it was.
TEST_F(SetupTest, PlantedLinksAtTheMenuAndManualPagePathsAreNotFollowed) {
  // The victim lies outside root, so only reading it directly shows whether it was written
  // through.
  Write(archives / "victim", "precious");
  const std::vector<std::string> planted = {
      targets.menuDir + "/brivv-setup.menu",
      targets.dataDir + "/desktop-directories/brivv.directory",
      targets.dataDir + "/applications/brivv.desktop",
      targets.manDir + "/man1/brivv-cli.1.gz",
  };
  for (const std::string& path : planted) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::create_symlink(archives / "victim", path);
  }
  ASSERT_TRUE(Install(MakePayload(), targets, true, quiet).status.ok());
  EXPECT_EQ(Read(archives / "victim"), "precious");
  for (const std::string& path : planted) {
    // The manual path becomes a link again, now into the destination, while the menu and entry
    // paths become regular files.
    const bool manLink = path.find("/man1/") != std::string::npos;
    EXPECT_EQ(std::filesystem::is_symlink(path), manLink) << path;
    if (!manLink) {
      EXPECT_NE(Read(path), "precious") << path;
    }
  }
  EXPECT_EQ(std::filesystem::read_symlink(planted.back()), Dest("share/man/man1/brivv-cli.1.gz"));
  ASSERT_TRUE(Uninstall(targets.destDir).status.ok());
  EXPECT_EQ(Read(archives / "victim"), "precious");
  // The uninstaller removes the replaced links and its own files; the victim is still unchanged.
  for (const std::string& path : planted) EXPECT_FALSE(std::filesystem::is_symlink(path)) << path;
}

TEST_F(SetupTest, AFileInTheDestinationThatNoInstallationPutThereIsNotReplaced) {
  // A file that no recorded installation put there blocks the install, which writes nothing.
  Write(Dest("bin/brivv"), "a program of the user's");
  const std::set<std::string> before = Tree(root.path());
  const TSetupResult r = Install(MakePayload(), targets, true, quiet);
  EXPECT_THAT(r.status.error(), HasSubstr("was not installed by this setup program"));
  EXPECT_EQ(Tree(root.path()), before);
}

TEST(DesktopEntries, ExecQuotesTheDestination) {
  // The path is quoted because it has a space, and %u follows as the argument for the file or link
  // to open.
  EXPECT_THAT(ProgramEntry("/opt/my brivv"), HasSubstr("Exec=\"/opt/my brivv/bin/brivv\" %u\n"));
  EXPECT_THAT(HelpEntry("/a$b\\c"),
              HasSubstr("Exec=\"/a\\\\$b\\\\\\\\c/bin/brivv\" --help-viewer\n"));
  // A literal % is written as %% so that it is not read as a field code.
  EXPECT_THAT(ProgramEntry("/x%y"), HasSubstr("Exec=\"/x%%y/bin/brivv\""));
}

TEST(DefaultTargets, UserAndRootDestinations) {
  // The lambda stands in for getenv, so the defaults depend only on these values.
  const auto env = [](const char* name) -> const char* {
    if (std::strcmp(name, "HOME") == 0) return "/home/ann";
    if (std::strcmp(name, "XDG_DATA_HOME") == 0) return "/home/ann/data";
    // The trailing slash in XDG_CONFIG_HOME must not give a doubled slash in menuDir.
    if (std::strcmp(name, "XDG_CONFIG_HOME") == 0) return "/home/ann/conf/";
    return nullptr;
  };
  const TSetupTargets user = DefaultTargets(false, env);
  EXPECT_EQ(user.destDir, "/home/ann/.local/opt/brivv");
  EXPECT_EQ(user.binDir, "/home/ann/.local/bin");
  EXPECT_EQ(user.dataDir, "/home/ann/data");
  EXPECT_EQ(user.manDir, "/home/ann/.local/share/man") << "beside ~/.local/bin, where man looks";
  EXPECT_EQ(user.menuDir, "/home/ann/conf/menus/applications-merged");
  // With only HOME set, menuDir falls back to ~/.config.
  const TSetupTargets plain = DefaultTargets(false, [](const char* name) -> const char* {
    return std::strcmp(name, "HOME") == 0 ? "/home/bob" : nullptr;
  });
  EXPECT_EQ(plain.menuDir, "/home/bob/.config/menus/applications-merged");
  // With root set, the destinations are fixed system paths and the HOME and XDG values are not
  // used.
  const TSetupTargets root = DefaultTargets(true, env);
  EXPECT_EQ(root.destDir, "/opt/brivv");
  EXPECT_EQ(root.binDir, "/usr/local/bin");
  EXPECT_EQ(root.dataDir, "/usr/local/share");
  EXPECT_EQ(root.manDir, "/usr/local/share/man");
  EXPECT_EQ(root.menuDir, "/etc/xdg/menus/applications-merged");
}

}  // namespace
}  // namespace brivv::setup

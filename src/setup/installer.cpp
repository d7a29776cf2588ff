/*
 * Installs and uninstalls the program in a destination folder. Install runs one TInstallRun, which
 * checks the target paths and the shared libraries the programs need. It loads the uninstall
 * record and the library use counters, then extracts the payload and places each wanted item
 * through a TFileTransaction. Next it writes the desktop entries, the menu files and the links to
 * the programs and manual pages. The counters and the record are written last, and any error or
 * cancel undoes every change. Uninstall pops the newest installation from the record. It removes
 * the libraries no one uses any more and, when no installation remains, removes everything the
 * record lists.
 */
#include "setup/installer.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string_view>

#include "setup/file_transaction.h"
#include "setup/uninstall_record.h"
#include "setup/use_counters.h"
#include "setup/version_rule.h"

namespace brivv::setup {
namespace {

// Copy reads the payload in pieces of this size and checks for a cancel before each piece.
constexpr std::size_t kChunk = 64 * 1024;
// The manual pages in the payload; each gets a link in the same place under the man folder.
constexpr std::string_view kManPrefix = "share/man/";

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Control characters are refused. A newline in the destination, for example, would break the
// line-based Exec entry that carries it.
bool IsUsablePath(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  return std::none_of(path.begin(), path.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// "/" stays "/" because at least one character is kept; "/a//" becomes "/a".
std::string Trimmed(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// An argument of an Exec key: always quoted, with the characters that quoting leaves special
// escaped, and the backslash doubled once more for the key's string value (freedesktop
// Desktop Entry format, "The Exec key").
std::string ExecArgument(const std::string& arg) {
  std::string quoted = "\"";
  for (const char c : arg) {
    if (c == '\\') {
      quoted += "\\\\\\\\";
      continue;
    }
    if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + "\"";
}

std::string Entry(const std::string& name, const std::string& comment, const std::string& exec,
                  const std::string& icon) {
  return "[Desktop Entry]\nType=Application\nName=" + name + "\nComment=" + comment +
         "\nExec=" + exec + "\nIcon=" + icon + "\nTerminal=false\n";
}

// stat follows links, so a dangling link of that name does not count as found.
bool FoundIn(const std::vector<std::string>& dirs, const std::string& name) {
  return std::any_of(dirs.begin(), dirs.end(), [&name](const std::string& d) {
    struct stat st {};
    return ::stat((d + "/" + name).c_str(), &st) == 0;
  });
}

// {"a", "b"} with ", " gives "a, b"; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items, const char* separator) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
  return out;
}

// The counters follow the record: a library's counter is the number of installations in the
// record that use it, whatever a counter file edited by hand says. versions: the versions
// placed by this run.
void SyncCounters(const TUninstallRecord& record, TUseCounters* counters,
                  const std::map<std::string, std::string>& versions) {
  // The union of the record's names and the counter file's names means a counter for a library
  // that the record no longer lists is reset as well.
  std::set<std::string> names;
  for (const std::string& name : record.LibraryNames()) names.insert(name);
  for (const std::string& name : counters->Names()) names.insert(name);
  for (const std::string& name : names) {
    const auto v = versions.find(name);
    counters->Set(name, record.Uses(name), v == versions.end() ? std::string() : v->second);
  }
}

// readlink adds no terminator, and a result that fills the buffer may be cut short, so it counts
// as not a link into dir. The "/" after dir keeps "/opt/brivv2/x" from matching "/opt/brivv". A
// relative target never matches.
bool IsLinkInto(const std::string& link, const std::string& dir) {
  char buffer[4096];
  const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) return false;
  const std::string target(buffer, static_cast<std::size_t>(n));
  return target.compare(0, dir.size() + 1, dir + "/") == 0;
}

class TInstallRun {
 public:
  // The set of libraries to place holds payload paths. It stays empty when the library group is
  // not included, so Wanted then accepts only the main group.
  TInstallRun(const TPayload& payload, const TSetupTargets& targets, bool libraries,
              TSetupObserver& observer)
      : m_payload(payload), m_targets(targets), m_observer(observer), m_withLibraries(libraries) {
    m_dest = Trimmed(targets.destDir);
    if (libraries) {
      for (const std::string& name : LibrariesToInstall(payload, targets)) m_libraries.insert(name);
    }
  }

  // A cancel seen at any step replaces whatever error came back with the aborted message and sets
  // cancelled. The rollback happens before returning in both cases.
  TSetupResult Run() {
    TSetupResult result;
    result.status = Steps(&result);
    if (!result.status) {
      result.cancelled = m_cancelled;
      m_tx.Rollback();
      if (m_cancelled)
        result.status = Status::Error(Translate("brivv::setup::TForm1", kAbortedMessage));
    } else {
      m_tx.Commit();
    }
    return result;
  }

 private:
  bool Wanted(const PayloadItem& item) const {
    return item.group == Group::kMain || m_libraries.count(item.path) > 0;
  }

  Status CheckCancel() {
    if (m_observer.CancelRequested()) {
      m_cancelled = true;
      return Status::Error(Translate("brivv::setup::TForm1", kAbortedMessage));
    }
    return {};
  }

  // The order matters. Everything is validated before anything is written. The record and counters
  // from earlier installations are loaded before files are placed, so CheckNotForeign and
  // PlaceLibrary can consult them. The record is written last, after the transaction has made
  // every directory it will report.
  Status Steps(TSetupResult* result) {
    for (const std::string* path :
         {&m_dest, &m_targets.binDir, &m_targets.dataDir, &m_targets.manDir, &m_targets.menuDir}) {
      if (!IsUsablePath(*path))
        return Status::Error(FillArgs(
            Translate("brivv::setup::Installer", "not a usable absolute path: %1"), {*path}));
    }
    // Before anything is written: an installation whose programs cannot start is none.
    const TMissingLibraries missing = MissingLibraries(m_payload, m_targets, m_withLibraries);
    if (!missing.Empty()) return Status::Error(MissingLibrariesMessage(missing));

    const std::string recordFile = m_dest + "/" + TUninstallRecord::kFileName;
    const std::string countersFile = m_dest + "/lib/" + TUseCounters::kFileName;
    if (Status s = m_record.Load(recordFile); !s) return s;
    if (Status s = m_counters.Load(countersFile); !s) return s;
    m_record.BeginInstallation(m_dest);
    // The destination goes through the transaction, so the folders it creates are removed on
    // rollback and listed in the record.
    if (Status s = m_tx.MakeDirs(m_dest); !s) return s;

    // The total covers only the wanted items and is used for the overall progress.
    for (const PayloadItem& item : m_payload.Items()) {
      if (Wanted(item)) m_total += item.size;
    }
    if (Status s = m_payload.Extract([this](const PayloadItem& item, const TPayload::ReadFn& read) {
          return Place(item, read);
        });
        !s) {
      return s;
    }
    if (Status s = CheckCancel(); !s) return s;

    const std::string data = Trimmed(m_targets.dataDir);
    const std::string apps = data + "/applications/";
    if (Status s = PutRecorded(apps + "brivv.desktop", ProgramEntry(m_dest)); !s) return s;
    if (Status s = PutRecorded(apps + "brivv-help.desktop", HelpEntry(m_dest)); !s) return s;
    if (Status s = PutRecorded(apps + "brivv-uninstall.desktop", UninstallEntry(m_dest)); !s) {
      return s;
    }
    if (Status s =
            PutRecorded(data + "/desktop-directories/" + kDirectoryFileName, DirectoryEntry());
        !s) {
      return s;
    }
    if (Status s = PutRecorded(Trimmed(m_targets.menuDir) + "/" + kMenuFileName, MenuMergeFile());
        !s) {
      return s;
    }
    for (const char* program : {"brivv", "brivv-cli"}) {
      const std::string link = Trimmed(m_targets.binDir) + "/" + program;
      if (Status s = PutSharedLink(link, m_dest + "/bin/" + program, result); !s) return s;
    }
    for (const std::string& page : m_manPages) {
      // kManPrefix.size() - 1 is 9, which keeps the slash: "share/man/man1/brivv.1" gives
      // "/man1/brivv.1" under manDir.
      const std::string link = Trimmed(m_targets.manDir) + page.substr(kManPrefix.size() - 1);
      if (Status s = PutSharedLink(link, m_dest + "/" + page, result); !s) return s;
    }

    // Counters are recomputed after every library has been added to the record. An empty set
    // writes no file.
    SyncCounters(m_record, &m_counters, m_placedVersions);
    if (!m_counters.Empty()) {
      if (Status s = m_tx.PutText(countersFile, 0644, m_counters.Text()); !s) return s;
    }
    // CreatedDirs holds every folder this run made, including those for the desktop files and
    // links, so the uninstaller can remove them.
    for (const std::string& dir : m_tx.CreatedDirs()) m_record.Add("dir", dir);
    return m_tx.PutText(recordFile, 0644, m_record.Text());
  }

  // A link in a folder shared with other programs (their links, their manual pages): a file of
  // that name that is not a link is someone else's and stays. A link is replaced, not
  // followed.
  Status PutSharedLink(const std::string& link, const std::string& target, TSetupResult* result) {
    struct stat st {};
    if (::lstat(link.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
      result->notes.push_back(FillArgs(
          Translate("brivv::setup::Installer", "%1 exists and is not a link; left as it is"),
          {link}));
      return {};
    }
    if (Status s = m_tx.PutLink(link, target); !s) return s;
    m_record.Add("link", link);
    return {};
  }

  Status PutRecorded(const std::string& path, const std::string& text) {
    if (Status s = m_tx.PutText(path, 0644, text); !s) return s;
    m_record.Add("file", path);
    return {};
  }

  // A cancel is checked for each item. Directories and links of the payload are made through the
  // transaction. A link's target must be relative and pass IsSafeRelativePath, so it stays within
  // the installation.
  Status Place(const PayloadItem& item, const TPayload::ReadFn& read) {
    if (Status s = CheckCancel(); !s) return s;
    if (!Wanted(item)) return {};
    const std::string target = m_dest + "/" + item.path;
    if (item.type == PayloadItem::Type::kDirectory) return m_tx.MakeDirs(target);
    if (item.type == PayloadItem::Type::kSymlink) {
      if (Status s = CheckNotForeign(target); !s) return s;
      if (!IsSafeRelativePath(item.linkTarget)) {
        return Status::Error(
            FillArgs(Translate("brivv::setup::Installer",
                               "the installation archive holds an unsafe link: %1"),
                     {item.path}));
      }
      if (Status s = m_tx.PutLink(target, item.linkTarget); !s) return s;
      m_record.Add("file", target);
      return {};
    }
    m_observer.FileStarted(item.path);
    if (item.group == Group::kLibraries) return PlaceLibrary(item, target, read);

    if (Status s = CheckNotForeign(target); !s) return s;
    // Icons go also into the desktop's icon theme folder, so they are kept while written.
    const bool icon = item.path.compare(0, 12, "share/icons/") == 0;
    std::string kept;
    if (Status s =
            m_tx.PutFile(target, item.mode, item.mtime,
                         [&](int fd) { return Copy(item, read, fd, icon ? &kept : nullptr); });
        !s) {
      return s;
    }
    m_record.Add("file", target);
    if (item.path.compare(0, kManPrefix.size(), kManPrefix) == 0) m_manPages.push_back(item.path);
    // substr(6) drops "share/": "share/icons/hicolor/x.png" goes to dataDir +
    // "/icons/hicolor/x.png".
    if (icon) return PutRecorded(Trimmed(m_targets.dataDir) + "/" + item.path.substr(6), kept);
    return {};
  }

  // A file in the destination that no earlier installation there put is someone else's: it
  // is not replaced (the destination may be a folder the user chose, such as /usr/local).
  Status CheckNotForeign(const std::string& target) const {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return {};
    const auto& effects = m_record.Effects();
    const bool ours = std::any_of(effects.begin(), effects.end(), [&](const auto& e) {
      return e.kind == "file" && e.path == target;
    });
    if (ours) return {};
    return Status::Error(
        FillArgs(Translate("brivv::setup::Installer",
                           "%1 exists and was not installed by this setup program; "
                           "choose another destination or remove it"),
                 {target}));
  }

  // A library that is already there is replaced only when ReplacesExisting prefers the payload's
  // version and time over the counted version and the file's mtime. A library that is kept still
  // advances m_done by its size, so the progress reaches the total. Libraries skip
  // CheckNotForeign.
  Status PlaceLibrary(const PayloadItem& item, const std::string& target,
                      const TPayload::ReadFn& read) {
    const std::string name = BaseName(item.path);
    struct stat st {};
    bool replace = true;
    if (::stat(target.c_str(), &st) == 0) {
      replace =
          ReplacesExisting({m_counters.Version(name), st.st_mtime}, {item.version, item.mtime});
    }
    if (replace) {
      if (Status s = m_tx.PutFile(target, item.mode, item.mtime,
                                  [&](int fd) { return Copy(item, read, fd, nullptr); });
          !s) {
        return s;
      }
    } else {
      m_done += item.size;
    }
    // Counted whether replaced or kept: this installation uses the library either way. As with
    // shared system libraries, every installation raises the counter and its uninstallation
    // lowers it.
    if (replace) m_placedVersions[name] = item.version;
    m_record.AddLibrary(target);
    return {};
  }

  // The loop ends when read returns no bytes. Progress is reported after each piece, both for the
  // file and for the whole run.
  Status Copy(const PayloadItem& item, const TPayload::ReadFn& read, int fd, std::string* kept) {
    std::string buffer(kChunk, '\0');
    std::uint64_t fileDone = 0;
    for (;;) {
      if (Status s = CheckCancel(); !s) return s;
      std::size_t got = 0;
      if (Status s = read(buffer.data(), buffer.size(), &got); !s) return s;
      if (got == 0) return {};
      if (Status s = WriteAll(fd, buffer.data(), got); !s) return s;
      if (kept) kept->append(buffer.data(), got);
      fileDone += got;
      m_done += got;
      m_observer.Progress(fileDone, item.size, m_done, m_total);
    }
  }

  const TPayload& m_payload;
  TSetupTargets m_targets;
  TSetupObserver& m_observer;
  std::string m_dest;
  bool m_withLibraries;
  std::set<std::string> m_libraries;
  std::vector<std::string> m_manPages;                  // payload paths
  std::map<std::string, std::string> m_placedVersions;  // library name: version placed
  TFileTransaction m_tx;
  TUninstallRecord m_record;
  TUseCounters m_counters;
  std::uint64_t m_total = 0;
  std::uint64_t m_done = 0;
  bool m_cancelled = false;
};

}  // namespace

// For HOME "/home/u/", h is "/home/u" and dest is "/home/u/.local/opt/brivv". An unset or relative
// HOME gives an empty base, so dest is "/.local/opt/brivv". Relative XDG values are ignored.
TSetupTargets DefaultTargets(bool root, const EnvFn& env) {
  TSetupTargets t;
  if (root) {
    t.destDir = "/opt/brivv";
    t.binDir = "/usr/local/bin";
    t.dataDir = "/usr/local/share";
    t.manDir = "/usr/local/share/man";
    t.menuDir = "/etc/xdg/menus/applications-merged";
  } else {
    const char* home = env("HOME");
    const std::string h = home && home[0] == '/' ? Trimmed(home) : std::string("/");
    const std::string base = h == "/" ? std::string() : h;
    t.destDir = base + "/.local/opt/brivv";
    t.binDir = base + "/.local/bin";
    const char* data = env("XDG_DATA_HOME");
    t.dataDir = data && data[0] == '/' ? Trimmed(data) : base + "/.local/share";
    // man looks in ../share/man beside each folder of PATH, so beside ~/.local/bin.
    t.manDir = base + "/.local/share/man";
    const char* config = env("XDG_CONFIG_HOME");
    t.menuDir = (config && config[0] == '/' ? Trimmed(config) : base + "/.config") +
                "/menus/applications-merged";
  }
  t.systemLibDirs = SystemLibraryDirs();
  return t;
}

std::vector<std::string> SystemLibraryDirs() {
  std::vector<std::string> dirs = {"/lib", "/usr/lib", "/lib64", "/usr/lib64", "/usr/local/lib"};
  // Only ".conf" files are read, and only lines starting with '/' count, so comments and include
  // lines are skipped. A repeated folder costs only an extra stat in FoundIn.
  if (DIR* d = ::opendir("/etc/ld.so.conf.d")) {
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name.size() < 5 || name.compare(name.size() - 5, 5, ".conf") != 0) continue;
      std::ifstream in("/etc/ld.so.conf.d/" + name);
      std::string line;
      while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '/') dirs.push_back(Trimmed(line));
      }
    }
    ::closedir(d);
  }
  return dirs;
}

// Compares by file name against the system folders but returns payload paths, which is what Wanted
// and LibrariesSize look up.
std::vector<std::string> LibrariesToInstall(const TPayload& payload, const TSetupTargets& targets) {
  std::vector<std::string> lacking;
  for (const PayloadItem& item : payload.Items()) {
    if (item.group != Group::kLibraries || item.type != PayloadItem::Type::kFile) continue;
    if (!FoundIn(targets.systemLibDirs, BaseName(item.path))) lacking.push_back(item.path);
  }
  return lacking;
}

TMissingLibraries MissingLibraries(const TPayload& payload, const TSetupTargets& targets,
                                   bool libraries) {
  std::set<std::string> brought;
  for (const PayloadItem& item : payload.Items()) {
    if (item.group == Group::kLibraries && item.type == PayloadItem::Type::kFile) {
      brought.insert(BaseName(item.path));
    }
  }
  TMissingLibraries missing;
  std::set<std::string> seen;
  std::set<std::string> packages;
  // Each soname is considered once. It is skipped when the system has it, or when the library
  // group brings it and is included. Otherwise it is missing, filed under its package (each
  // package once) or under unknown. It is also noted as one the group would bring.
  for (const NeededLibrary& need : payload.Needs()) {
    if (!seen.insert(need.soname).second || FoundIn(targets.systemLibDirs, need.soname)) continue;
    const bool inGroup = brought.count(need.soname) > 0;
    if (inGroup && libraries) continue;
    missing.sonames.push_back(need.soname);
    if (inGroup) missing.libraryGroup.push_back(need.soname);
    if (need.package.empty()) {
      missing.unknown.push_back(need.soname);
    } else if (packages.insert(need.package).second) {
      missing.packages.push_back(need.package);
    }
  }
  return missing;
}

// The message is built in parts: the missing sonames, then an apt command when packages are known,
// then the sonames with no package, then a hint to include the library group. It ends by saying
// nothing was installed.
std::string MissingLibrariesMessage(const TMissingLibraries& missing) {
  std::string text =
      FillArgs(Translate("brivv::setup::Installer",
                         "Brivv! needs shared libraries that this system lacks: %1."),
               {Joined(missing.sonames, ", ")});
  if (!missing.packages.empty()) {
    text += "\n\n" + FillArgs(Translate("brivv::setup::Installer",
                                        "Install them with:\n    sudo apt install %1\n"
                                        "then run the setup program again."),
                              {Joined(missing.packages, " ")});
  }
  if (!missing.unknown.empty()) {
    text += "\n\n" + FillArgs(Translate("brivv::setup::Installer", "No package is known for %1."),
                              {Joined(missing.unknown, ", ")});
  }
  if (!missing.libraryGroup.empty()) {
    text += "\n\n" + FillArgs(Translate("brivv::setup::Installer",
                                        "The group \"Libraries\" brings %1: include it on the "
                                        "components page."),
                              {Joined(missing.libraryGroup, ", ")});
  }
  return text + "\n\n" + Translate("brivv::setup::Installer", "Nothing was installed.");
}

std::uint64_t LibrariesSize(const TPayload& payload, const TSetupTargets& targets) {
  const std::vector<std::string> lacking = LibrariesToInstall(payload, targets);
  std::uint64_t total = 0;
  for (const PayloadItem& item : payload.Items()) {
    if (std::find(lacking.begin(), lacking.end(), item.path) != lacking.end()) total += item.size;
  }
  return total;
}

TSetupResult Install(const TPayload& payload, const TSetupTargets& targets, bool libraries,
                     TSetupObserver& observer) {
  return TInstallRun(payload, targets, libraries, observer).Run();
}

// An uninstall does not use the transaction except when other installations remain, and removals
// ignore their errors. An empty record means there is nothing to undo.
TSetupResult Uninstall(const std::string& destDir) {
  TSetupResult result;
  const std::string dest = Trimmed(destDir);
  const std::string recordFile = dest + "/" + TUninstallRecord::kFileName;
  const std::string libDir = dest + "/lib";
  const std::string countersFile = libDir + "/" + TUseCounters::kFileName;
  TUninstallRecord record;
  if (Status s = record.Load(recordFile); !s) return {s, false, {}, 0};
  if (record.Installations() == 0) {
    result.status = Status::Error(FillArgs(
        Translate("brivv::setup::Installer", "no installation of Brivv! was found in %1"), {dest}));
    return result;
  }
  TUseCounters counters;
  if (Status s = counters.Load(countersFile); !s) return {s, false, {}, 0};

  // The newest installation's libraries that no other installation uses go. They are named
  // by file name in the destination's lib/, whatever path the record gives.
  std::vector<std::string> unused;
  // A library leaves only when no remaining installation uses it. The name must be safe, so libDir
  // + "/" + name cannot point outside lib/.
  for (const std::string& path : record.PopInstallation()) {
    const std::string name = BaseName(path);
    if (record.Uses(name) == 0 && IsSafeRelativePath(name)) unused.push_back(name);
  }
  SyncCounters(record, &counters, {});
  const auto removeUnused = [&] {
    for (const std::string& name : unused) ::unlink((libDir + "/" + name).c_str());
    if (counters.Empty()) {
      ::unlink(countersFile.c_str());
      ::rmdir(libDir.c_str());
    }
  };

  // The counters and the record are written before the unused libraries are deleted. If a write
  // fails, the libraries and the old files stay, matching the unchanged record.
  if (record.Installations() > 0) {
    // Others remain: they keep the files, links and entries they share.
    TFileTransaction tx;
    Status s = counters.Empty() ? Status() : tx.PutText(countersFile, 0644, counters.Text());
    if (s) s = tx.PutText(recordFile, 0644, record.Text());
    if (!s) {
      tx.Rollback();
      result.status = s;
      return result;
    }
    tx.Commit();
    removeUnused();
    result.remaining = record.Installations();
    return result;
  }

  removeUnused();
  const auto& effects = record.Effects();
  // The newest effects are removed first. A "file" is always unlinked; a "link" is unlinked only
  // if it still points into dest.
  for (auto it = effects.rbegin(); it != effects.rend(); ++it) {
    if (it->kind == "file") {
      ::unlink(it->path.c_str());
    } else if (it->kind == "link") {
      // A link another program put there since is not ours to remove.
      if (IsLinkInto(it->path, dest)) ::unlink(it->path.c_str());
    }
  }
  ::unlink(recordFile.c_str());
  std::vector<std::string> dirs;
  for (const auto& e : effects) {
    if (e.kind == "dir") dirs.push_back(e.path);
  }
  // Deepest first; a directory that still holds something (a file of the user's) stays.
  std::sort(dirs.begin(), dirs.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& dir : dirs) ::rmdir(dir.c_str());
  return result;
}

// %u is the field code where the launcher puts a URL. Example: "/opt/brivv/" gives
// Exec="/opt/brivv/bin/brivv" %u.
std::string ProgramEntry(const std::string& destDir) {
  return Entry(kProductName, "Fetch web pages and download the files they point to",
               ExecArgument(Trimmed(destDir) + "/bin/brivv") + " %u", "brivv");
}

std::string HelpEntry(const std::string& destDir) {
  return Entry(std::string(kProductName) + " Help", "Read how to use Brivv!",
               ExecArgument(Trimmed(destDir) + "/bin/brivv") + " --help-viewer", "brivv-help");
}

std::string UninstallEntry(const std::string& destDir) {
  return Entry(std::string("Uninstall ") + kProductName, "Remove Brivv! from this computer",
               ExecArgument(Trimmed(destDir) + "/uninstall") + " --uninstall", "brivv");
}

std::string DirectoryEntry() {
  return std::string("[Desktop Entry]\nType=Directory\nName=") + kProductName +
         "\nComment=Brivv!, its help and its uninstaller\nIcon=brivv\n";
}

// The file names listed must match those Steps writes under applications/, and the Directory entry
// must match the file written to desktop-directories/.
std::string MenuMergeFile() {
  return std::string(
             "<!DOCTYPE Menu>\n"
             "<Menu>\n"
             "  <Name>Applications</Name>\n"
             "  <Menu>\n"
             "    <Name>") +
         kProductName + "</Name>\n    <Directory>" + kDirectoryFileName +
         "</Directory>\n"
         "    <Include>\n"
         "      <Filename>brivv.desktop</Filename>\n"
         "      <Filename>brivv-help.desktop</Filename>\n"
         "      <Filename>brivv-uninstall.desktop</Filename>\n"
         "    </Include>\n"
         "  </Menu>\n"
         "</Menu>\n";
}

}  // namespace brivv::setup

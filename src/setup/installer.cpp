#include "setup/installer.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "setup/file_transaction.h"
#include "setup/uninstall_record.h"
#include "setup/use_counters.h"
#include "setup/version_rule.h"

namespace brivv::setup {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsUsablePath(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  return std::none_of(path.begin(), path.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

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
                  const std::string& icon, const std::string& categories) {
  return "[Desktop Entry]\nType=Application\nName=" + name + "\nComment=" + comment +
         "\nExec=" + exec + "\nIcon=" + icon + "\nTerminal=false\nCategories=" + categories + "\n";
}

bool IsLinkInto(const std::string& link, const std::string& dir) {
  char buffer[4096];
  const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) return false;
  const std::string target(buffer, static_cast<std::size_t>(n));
  return target.compare(0, dir.size() + 1, dir + "/") == 0;
}

class TInstallRun {
 public:
  TInstallRun(const TPayload& payload, const TSetupTargets& targets, bool libraries,
              TSetupObserver& observer)
      : m_payload(payload), m_targets(targets), m_observer(observer) {
    m_dest = Trimmed(targets.destDir);
    if (libraries) {
      for (const std::string& name : LibrariesToInstall(payload, targets)) m_libraries.insert(name);
    }
  }

  TSetupResult Run() {
    TSetupResult result;
    result.status = Steps(&result);
    if (!result.status) {
      result.cancelled = m_cancelled;
      m_tx.Rollback();
      if (m_cancelled) result.status = Status::Error(kAbortedMessage);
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
      return Status::Error(kAbortedMessage);
    }
    return {};
  }

  Status Steps(TSetupResult* result) {
    for (const std::string* path : {&m_dest, &m_targets.binDir, &m_targets.dataDir}) {
      if (!IsUsablePath(*path)) return Status::Error("not a usable absolute path: " + *path);
    }
    const std::string recordFile = m_dest + "/" + TUninstallRecord::kFileName;
    const std::string countersFile = m_dest + "/lib/" + TUseCounters::kFileName;
    if (Status s = m_record.Load(recordFile); !s) return s;
    if (Status s = m_counters.Load(countersFile); !s) return s;
    if (Status s = m_tx.MakeDirs(m_dest); !s) return s;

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

    const std::string& data = m_targets.dataDir;
    const std::string apps = Trimmed(data) + "/applications/";
    if (Status s = PutRecorded(apps + "brivv.desktop", ProgramEntry(m_dest)); !s) return s;
    if (Status s = PutRecorded(apps + "brivv-help.desktop", HelpEntry(m_dest)); !s) return s;
    if (Status s = PutRecorded(apps + "brivv-uninstall.desktop", UninstallEntry(m_dest)); !s) {
      return s;
    }
    for (const char* program : {"brivv", "brivv-cli"}) {
      const std::string link = Trimmed(m_targets.binDir) + "/" + program;
      struct stat st {};
      if (::lstat(link.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        result->notes.push_back(link + " exists and is not a link; left as it is");
        continue;
      }
      if (Status s = m_tx.PutLink(link, m_dest + "/bin/" + program); !s) return s;
      m_record.Add("link", link);
    }

    if (!m_libraries.empty() || !m_counters.Empty()) {
      if (Status s = m_tx.PutText(countersFile, 0644, m_counters.Text()); !s) return s;
    }
    for (const std::string& dir : m_tx.CreatedDirs()) m_record.Add("dir", dir);
    return m_tx.PutText(recordFile, 0644, m_record.Text());
  }

  Status PutRecorded(const std::string& path, const std::string& text) {
    if (Status s = m_tx.PutText(path, 0644, text); !s) return s;
    m_record.Add("file", path);
    return {};
  }

  Status Place(const PayloadItem& item, const TPayload::ReadFn& read) {
    if (Status s = CheckCancel(); !s) return s;
    if (!Wanted(item)) return {};
    const std::string target = m_dest + "/" + item.path;
    if (item.type == PayloadItem::Type::kDirectory) return m_tx.MakeDirs(target);
    if (item.type == PayloadItem::Type::kSymlink) {
      if (Status s = CheckNotForeign(target); !s) return s;
      if (!IsSafeRelativePath(item.linkTarget)) {
        return Status::Error("the installation archive holds an unsafe link: " + item.path);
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
    return Status::Error(target +
                         " exists and was not installed by this setup program; "
                         "choose another destination or remove it");
  }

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
    // shared system libraries, every installation raises the counter and an uninstallation
    // lowers it once.
    m_counters.Raise(name, replace ? item.version : std::string());
    m_record.Add("lib", target);
    return {};
  }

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
  std::set<std::string> m_libraries;
  TFileTransaction m_tx;
  TUninstallRecord m_record;
  TUseCounters m_counters;
  std::uint64_t m_total = 0;
  std::uint64_t m_done = 0;
  bool m_cancelled = false;
};

}  // namespace

TSetupTargets DefaultTargets(bool root, const EnvFn& env) {
  TSetupTargets t;
  if (root) {
    t.destDir = "/opt/brivv";
    t.binDir = "/usr/local/bin";
    t.dataDir = "/usr/local/share";
  } else {
    const char* home = env("HOME");
    const std::string h = home && home[0] == '/' ? Trimmed(home) : std::string("/");
    const std::string base = h == "/" ? std::string() : h;
    t.destDir = base + "/.local/opt/brivv";
    t.binDir = base + "/.local/bin";
    const char* data = env("XDG_DATA_HOME");
    t.dataDir = data && data[0] == '/' ? Trimmed(data) : base + "/.local/share";
  }
  t.systemLibDirs = SystemLibraryDirs();
  return t;
}

std::vector<std::string> SystemLibraryDirs() {
  std::vector<std::string> dirs = {"/lib", "/usr/lib", "/lib64", "/usr/lib64", "/usr/local/lib"};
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

std::vector<std::string> LibrariesToInstall(const TPayload& payload, const TSetupTargets& targets) {
  std::vector<std::string> lacking;
  for (const PayloadItem& item : payload.Items()) {
    if (item.group != Group::kLibraries || item.type != PayloadItem::Type::kFile) continue;
    const std::string name = BaseName(item.path);
    const bool present = std::any_of(targets.systemLibDirs.begin(), targets.systemLibDirs.end(),
                                     [&name](const std::string& d) {
                                       struct stat st {};
                                       return ::stat((d + "/" + name).c_str(), &st) == 0;
                                     });
    if (!present) lacking.push_back(item.path);
  }
  return lacking;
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

TSetupResult Uninstall(const std::string& destDir) {
  TSetupResult result;
  const std::string dest = Trimmed(destDir);
  const std::string recordFile = dest + "/" + TUninstallRecord::kFileName;
  TUninstallRecord record;
  if (Status s = record.Load(recordFile); !s) return {s, false, {}};
  if (record.Effects().empty()) {
    result.status = Status::Error("no installation of Brivv! was found in " + dest);
    return result;
  }
  const std::string countersFile = dest + "/lib/" + TUseCounters::kFileName;
  TUseCounters counters;
  if (Status s = counters.Load(countersFile); !s) return {s, false, {}};

  const auto& effects = record.Effects();
  for (auto it = effects.rbegin(); it != effects.rend(); ++it) {
    if (it->kind == "file") {
      ::unlink(it->path.c_str());
    } else if (it->kind == "link") {
      // A link another program put there since is not ours to remove.
      if (IsLinkInto(it->path, dest)) ::unlink(it->path.c_str());
    } else if (it->kind == "lib") {
      if (counters.Lower(BaseName(it->path)) == 0) ::unlink(it->path.c_str());
    }
  }
  if (counters.Empty()) {
    ::unlink(countersFile.c_str());
  } else {
    TFileTransaction tx;
    if (Status s = tx.PutText(countersFile, 0644, counters.Text()); !s) {
      result.notes.push_back("use counters not updated: " + s.error());
    }
    tx.Commit();
  }
  ::unlink(recordFile.c_str());
  std::vector<std::string> dirs;
  for (const auto& e : effects) {
    if (e.kind == "dir") dirs.push_back(e.path);
  }
  // Deepest first; a directory that still holds something (a library in use, a file of the
  // user's) stays.
  std::sort(dirs.begin(), dirs.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& dir : dirs) ::rmdir(dir.c_str());
  return result;
}

std::string ProgramEntry(const std::string& destDir) {
  return Entry(kProductName, "Fetch web pages and download the files they point to",
               ExecArgument(Trimmed(destDir) + "/bin/brivv") + " %u", "brivv",
               "Network;FileTransfer;");
}

std::string HelpEntry(const std::string& destDir) {
  return Entry(std::string(kProductName) + " Help", "Read how to use Brivv!",
               ExecArgument(Trimmed(destDir) + "/bin/brivv") + " --help-viewer", "brivv-help",
               "Network;FileTransfer;");
}

std::string UninstallEntry(const std::string& destDir) {
  return Entry(std::string("Uninstall ") + kProductName, "Remove Brivv! from this computer",
               ExecArgument(Trimmed(destDir) + "/uninstall") + " --uninstall", "brivv",
               "Settings;PackageManager;");
}

}  // namespace brivv::setup

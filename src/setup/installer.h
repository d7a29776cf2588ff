#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/status.h"
#include "setup/payload.h"

namespace brivv::setup {

inline constexpr const char* kProductName = "Brivv!";
inline constexpr const char* kProductVersion = "1.02";
inline constexpr const char* kAbortedMessage = "Installation aborted by the user";

// Where an installation goes.
struct TSetupTargets {
  std::string destDir;  // the installation directory
  std::string binDir;   // links to the two programs
  std::string dataDir;  // applications/ and icons/ of the desktop menu
  // A library found in one of these is one the system has; it is not installed.
  std::vector<std::string> systemLibDirs;
};

using EnvFn = std::function<const char*(const char*)>;
// As root: /opt/brivv, /usr/local/bin, /usr/local/share. Otherwise ~/.local/opt/brivv,
// ~/.local/bin and $XDG_DATA_HOME (~/.local/share).
TSetupTargets DefaultTargets(bool root, const EnvFn& env);
// The loader's usual folders and those named in /etc/ld.so.conf.d.
std::vector<std::string> SystemLibraryDirs();

// Reports the copying and asks whether to go on.
class TSetupObserver {
 public:
  virtual ~TSetupObserver() = default;
  virtual void FileStarted(const std::string& path) { (void)path; }
  virtual void Progress(std::uint64_t fileDone, std::uint64_t fileSize, std::uint64_t totalDone,
                        std::uint64_t total) {
    (void)fileDone, (void)fileSize, (void)totalDone, (void)total;
  }
  virtual bool CancelRequested() { return false; }
};

struct TSetupResult {
  Status status;
  bool cancelled = false;
  std::vector<std::string> notes;  // things left alone (a link name taken by another file)
};

// The libraries of the payload that the system lacks: the library group's share of the work.
std::vector<std::string> LibrariesToInstall(const TPayload& payload, const TSetupTargets& targets);
std::uint64_t LibrariesSize(const TPayload& payload, const TSetupTargets& targets);

// Installs the main group and, when libraries is set, the libraries the system lacks; creates
// the links, the desktop entries and icons, and records everything for the uninstaller. On an
// error or a cancel every change is undone.
TSetupResult Install(const TPayload& payload, const TSetupTargets& targets, bool libraries,
                     TSetupObserver& observer);

// Undoes the installation recorded in destDir: removes its files, links, entries and the
// directories it created (when empty), and lowers the libraries' use counters, removing a
// library at 0.
TSetupResult Uninstall(const std::string& destDir);

// The text of the desktop entries, "Exec" pointing into destDir.
std::string ProgramEntry(const std::string& destDir);
std::string HelpEntry(const std::string& destDir);
std::string UninstallEntry(const std::string& destDir);

}  // namespace brivv::setup

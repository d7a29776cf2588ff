#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/status.h"
#include "base/translate.h"
#include "setup/payload.h"

namespace brivv::setup {

inline constexpr const char* kProductName = "Brivv!";
inline constexpr const char* kProductVersion = "1.02";
inline constexpr const char* kAbortedMessage =
    BRIVV_TRANSLATE_NOOP("brivv::setup::TForm1", "Installation aborted by the user");

// Where an installation goes.
struct TSetupTargets {
  std::string destDir;  // the installation directory
  std::string binDir;   // links to the two programs
  std::string dataDir;  // applications/, desktop-directories/ and icons/ of the desktop menu
  std::string manDir;   // links to the manual pages, in man1/
  std::string menuDir;  // the menu's merge files (an "applications-merged" folder)
  // Where the loader finds the system's libraries: a library found in one of these is one the
  // system has; it is not installed.
  std::vector<std::string> systemLibDirs;
};

using EnvFn = std::function<const char*(const char*)>;
// As root: /opt/brivv, /usr/local/bin, /usr/local/share, /usr/local/share/man and
// /etc/xdg/menus/applications-merged. Otherwise ~/.local/opt/brivv, ~/.local/bin,
// $XDG_DATA_HOME (~/.local/share), ~/.local/share/man (where man looks beside ~/.local/bin)
// and $XDG_CONFIG_HOME/menus/applications-merged (~/.config/...).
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
  int remaining = 0;               // uninstalling: installations still in the destination
};

// The libraries of the payload that the system lacks: the library group's share of the work.
std::vector<std::string> LibrariesToInstall(const TPayload& payload, const TSetupTargets& targets);
std::uint64_t LibrariesSize(const TPayload& payload, const TSetupTargets& targets);

// The libraries the installed programs need that neither the system nor the installation
// (its library group, when included) provides.
struct TMissingLibraries {
  std::vector<std::string> sonames;
  std::vector<std::string> packages;      // the Debian packages holding them, each once
  std::vector<std::string> unknown;       // sonames of no known package
  std::vector<std::string> libraryGroup;  // sonames the library group, left out, would bring
  bool Empty() const { return sonames.empty(); }
};
TMissingLibraries MissingLibraries(const TPayload& payload, const TSetupTargets& targets,
                                   bool libraries);
// What to tell the user: the missing libraries and the command that installs them.
std::string MissingLibrariesMessage(const TMissingLibraries& missing);

// Checks that the installed programs will find their libraries, then installs the main group
// and, when libraries is set, the libraries the system lacks; creates the links to the programs
// and manual pages, the desktop entries, the menu folder and icons, and records everything for
// the uninstaller. On an error or a cancel every change is undone.
TSetupResult Install(const TPayload& payload, const TSetupTargets& targets, bool libraries,
                     TSetupObserver& observer);

// Undoes the newest installation recorded in destDir: its libraries' use counters go down
// (a library no installation uses any more is removed). When it was the last one, also removes
// the files, links, entries and the directories the installations created (when empty).
TSetupResult Uninstall(const std::string& destDir);

// The text of the desktop entries, "Exec" pointing into destDir. They carry no categories:
// the menu folder "Brivv!" holds them.
std::string ProgramEntry(const std::string& destDir);
std::string HelpEntry(const std::string& destDir);
std::string UninstallEntry(const std::string& destDir);

// The menu folder "Brivv!" (a freedesktop desktop menu folder): its directory entry,
// installed as desktop-directories/brivv.directory, and the merge file that puts the three
// entries into it. The merge file's name differs from the Debian package's brivv.menu, which
// may lie in the same folder.
inline constexpr const char* kDirectoryFileName = "brivv.directory";
inline constexpr const char* kMenuFileName = "brivv-setup.menu";
std::string DirectoryEntry();
std::string MenuMergeFile();

}  // namespace brivv::setup

#pragma once

#include <string>
#include <vector>

#include "base/status.h"

namespace brivv::setup {

// What the installations into one destination did, so that the uninstaller can undo them: one
// "KIND<TAB>PATH" line per effect. Shared kinds: "file" (a file or link the installations
// placed), "link" (a link outside the destination to a program or page in it), "dir" (a
// directory they created). Each installation then has its own part: an "install" line (path:
// the destination) followed by "lib" lines, the libraries whose use counters it raised. An
// uninstallation undoes the newest installation's part; the shared effects go with the last.
// A record written before installations had parts counts as one installation.
class TUninstallRecord {
 public:
  static constexpr const char* kFileName = "uninstall.record";

  struct Effect {
    std::string kind;
    std::string path;
    bool operator==(const Effect&) const = default;
  };

  // A missing file is an empty record.
  Status Load(const std::string& file);
  std::string Text() const;
  // A shared effect; one already recorded is not added again.
  void Add(const std::string& kind, const std::string& path);
  const std::vector<Effect>& Effects() const { return m_effects; }

  // Starts a new installation's part; AddLibrary adds to the newest part.
  void BeginInstallation(const std::string& destDir);
  void AddLibrary(const std::string& path);
  int Installations() const { return static_cast<int>(m_installations.size()); }
  // Removes the newest installation's part and returns its libraries.
  std::vector<std::string> PopInstallation();
  // The library file names (no folder) the installations use, each once.
  std::vector<std::string> LibraryNames() const;
  // How many installations use the library of this file name.
  int Uses(const std::string& name) const;

 private:
  struct Installation {
    std::string destDir;
    std::vector<std::string> libraries;
  };
  std::vector<Effect> m_effects;
  std::vector<Installation> m_installations;
};

}  // namespace brivv::setup

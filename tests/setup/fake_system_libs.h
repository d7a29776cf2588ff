#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "setup/installer.h"
#include "setup/payload.h"

namespace brivv::test {

// A folder that stands for the system's library folders: links to this machine's copies of the
// libraries the payload's programs need, without those the payload brings (as on a system that
// lacks the HTTP component's libraries) and without those named in lacking.
inline std::string FakeSystemLibDir(const setup::TPayload& payload, const std::string& dir,
                                    const std::set<std::string>& lacking = {}) {
  std::filesystem::create_directories(dir);
  std::set<std::string> brought;
  for (const setup::PayloadItem& item : payload.Items()) {
    if (item.group == setup::Group::kLibraries)
      brought.insert(item.path.substr(item.path.rfind('/') + 1));
  }
  const std::vector<std::string> system = setup::SystemLibraryDirs();
  for (const setup::NeededLibrary& need : payload.Needs()) {
    if (brought.count(need.soname) || lacking.count(need.soname)) continue;
    for (const std::string& d : system) {
      const std::string path = d + "/" + need.soname;
      std::error_code ec;
      if (std::filesystem::exists(path, ec)) {
        std::filesystem::create_symlink(path, dir + "/" + need.soname, ec);
        break;
      }
    }
  }
  return dir;
}

}  // namespace brivv::test

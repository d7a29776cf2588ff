#pragma once

#include <string>
#include <vector>

#include "base/status.h"

namespace brivv::setup {

// What an installation did, so that the uninstaller can undo all of it: one "KIND<TAB>PATH"
// line per effect. Kinds: "file" (a file or link the installation placed), "dir" (a directory
// it created), "lib" (a library whose use counter it raised). A second installation into the
// same destination merges its effects into the record; a library is counted once per record.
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
  void Add(const std::string& kind, const std::string& path);
  const std::vector<Effect>& Effects() const { return m_effects; }

 private:
  std::vector<Effect> m_effects;
};

}  // namespace brivv::setup

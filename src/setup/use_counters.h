#pragma once

#include <map>
#include <string>

#include "base/status.h"

namespace brivv::setup {

// The use counters of the shared libraries in an installation's lib/ folder, kept in a text
// file beside them: one "NAME<TAB>COUNT<TAB>VERSION" line per library. Each installation that
// needs a library raises its counter; each uninstallation lowers it, and at 0 the file goes.
class TUseCounters {
 public:
  static constexpr const char* kFileName = "brivv-use-counters";

  // A missing file is an empty set of counters.
  Status Load(const std::string& file);
  std::string Text() const;

  int Count(const std::string& name) const;
  std::string Version(const std::string& name) const;
  // Raises the counter; version, when not empty, becomes the recorded version.
  void Raise(const std::string& name, const std::string& version);
  // Lowers the counter and returns what is left (an entry at 0 is dropped).
  int Lower(const std::string& name);
  bool Empty() const { return m_entries.empty(); }

 private:
  struct Entry {
    int count = 0;
    std::string version;
  };
  std::map<std::string, Entry> m_entries;
};

}  // namespace brivv::setup

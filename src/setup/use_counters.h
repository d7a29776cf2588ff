#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/status.h"

namespace brivv::setup {

// The use counters of the shared libraries in an installation's lib/ folder, kept in a text
// file beside them: one "NAME<TAB>COUNT<TAB>VERSION" line per library. A counter is the number
// of installations into that destination that use the library; at 0 the library goes. The
// version is what the replace rule compares a newer copy with.
class TUseCounters {
 public:
  static constexpr const char* kFileName = "brivv-use-counters";

  // A missing file is an empty set of counters; lines that make no sense are dropped.
  Status Load(const std::string& file);
  std::string Text() const;

  int Count(const std::string& name) const;
  std::string Version(const std::string& name) const;
  std::vector<std::string> Names() const;
  // Sets the counter (0 drops the entry); version, when not empty, becomes the recorded version.
  void Set(const std::string& name, int count, const std::string& version = {});
  bool Empty() const { return m_entries.empty(); }

 private:
  struct Entry {
    int count = 0;
    std::string version;
  };
  std::map<std::string, Entry> m_entries;
};

}  // namespace brivv::setup

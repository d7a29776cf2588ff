/*
 * Keeps the library use counters in a map sorted by name. Load fills it from the file's
 * tab-separated lines, Set changes or drops an entry, and Text writes the map back in name order,
 * one line per entry.
 */
#include "setup/use_counters.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace brivv::setup {

Status TUseCounters::Load(const std::string& file) {
  m_entries.clear();
  std::ifstream in(file);
  if (!in) return {};
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab1 = line.find('\t');
    // tab2 stays npos when there is no first tab, so any line with fewer than two tabs is skipped.
    const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) continue;
    const std::string number = line.substr(tab1 + 1, tab2 - tab1 - 1);
    char* end = nullptr;
    errno = 0;
    const long count = std::strtol(number.c_str(), &end, 10);
    // Only a whole decimal count from 1 to 1000000 is kept. "3x", "0", an empty field or a number
    // that overflows long drops the line.
    if (errno != 0 || end == number.c_str() || *end != '\0' || count <= 0 || count > 1000000) {
      continue;
    }
    // A name that appears twice keeps the values from its last line.
    m_entries[line.substr(0, tab1)] = {static_cast<int>(count), line.substr(tab2 + 1)};
  }
  return {};
}

std::string TUseCounters::Text() const {
  std::ostringstream out;
  for (const auto& [name, entry] : m_entries) {
    out << name << '\t' << entry.count << '\t' << entry.version << '\n';
  }
  return out.str();
}

int TUseCounters::Count(const std::string& name) const {
  const auto it = m_entries.find(name);
  return it == m_entries.end() ? 0 : it->second.count;
}

std::string TUseCounters::Version(const std::string& name) const {
  const auto it = m_entries.find(name);
  return it == m_entries.end() ? std::string() : it->second.version;
}

std::vector<std::string> TUseCounters::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : m_entries) names.push_back(entry.first);
  return names;
}

void TUseCounters::Set(const std::string& name, int count, const std::string& version) {
  if (count <= 0) {
    m_entries.erase(name);
    return;
  }
  // operator[] creates a missing entry, so Set both adds and updates.
  Entry& entry = m_entries[name];
  entry.count = count;
  // An empty version keeps the recorded one, so a caller that only raises or lowers a counter need
  // not know the version.
  if (!version.empty()) entry.version = version;
}

}  // namespace brivv::setup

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
    const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) continue;
    const int count = std::atoi(line.substr(tab1 + 1, tab2 - tab1 - 1).c_str());
    if (count > 0) m_entries[line.substr(0, tab1)] = {count, line.substr(tab2 + 1)};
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

void TUseCounters::Raise(const std::string& name, const std::string& version) {
  Entry& entry = m_entries[name];
  ++entry.count;
  if (!version.empty()) entry.version = version;
}

int TUseCounters::Lower(const std::string& name) {
  const auto it = m_entries.find(name);
  if (it == m_entries.end()) return 0;
  if (--it->second.count > 0) return it->second.count;
  m_entries.erase(it);
  return 0;
}

}  // namespace brivv::setup

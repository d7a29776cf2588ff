#include "setup/uninstall_record.h"

#include <algorithm>
#include <fstream>

namespace brivv::setup {

Status TUninstallRecord::Load(const std::string& file) {
  m_effects.clear();
  std::ifstream in(file);
  if (!in) return {};
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || tab + 1 >= line.size() || line[tab + 1] != '/') {
      return Status::Error(file + " is damaged");
    }
    Add(line.substr(0, tab), line.substr(tab + 1));
  }
  return {};
}

std::string TUninstallRecord::Text() const {
  std::string out;
  for (const Effect& e : m_effects) out += e.kind + '\t' + e.path + '\n';
  return out;
}

void TUninstallRecord::Add(const std::string& kind, const std::string& path) {
  const Effect effect{kind, path};
  if (std::find(m_effects.begin(), m_effects.end(), effect) == m_effects.end()) {
    m_effects.push_back(effect);
  }
}

}  // namespace brivv::setup

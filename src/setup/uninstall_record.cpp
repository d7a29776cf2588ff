/*
 * Reads and writes the uninstall record. Load parses the tab-separated lines into a list of shared
 * effects and a stack of installation parts, and Text writes them back with the effects first,
 * then each part as its "install" line followed by its "lib" lines. Add and AddLibrary skip
 * entries already present, so a loaded record is written back without repeats. PopInstallation
 * takes the newest part off the stack, and LibraryNames and Uses only look at the parts still on
 * it. Both compare libraries by file name alone.
 */
#include "setup/uninstall_record.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace brivv::setup {
namespace {

// Returns everything after the last '/', or the whole path when there is no slash: "lib/libz.so"
// gives "libz.so".
std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Status TUninstallRecord::Load(const std::string& file) {
  m_effects.clear();
  m_installations.clear();
  std::ifstream in(file);
  if (!in) return {};
  // The folder that holds the record file. It is the destination of the single installation that
  // an old record without "install" lines stands for.
  const std::string destDir = file.substr(0, file.rfind('/'));
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    // Each line needs a tab followed by an absolute path. Any other line, including an empty one,
    // makes the whole record damaged, and what was read before it stays in the members.
    if (tab == std::string::npos || tab + 1 >= line.size() || line[tab + 1] != '/') {
      return Status::Error(file + " is damaged");
    }
    const std::string kind = line.substr(0, tab);
    const std::string path = line.substr(tab + 1);
    if (kind == "install") {
      BeginInstallation(path);
    } else if (kind == "lib") {
      // A "lib" line before any "install" line comes from an old record, so an installation into
      // destDir is started for it.
      if (m_installations.empty()) BeginInstallation(destDir);
      AddLibrary(path);
    } else if (kind == "file" || kind == "link" || kind == "dir") {
      Add(kind, path);
    } else {
      return Status::Error(file + " is damaged");
    }
  }
  // An old record with effects but no parts counts as one installation, so Installations() gives 1
  // and not 0.
  if (m_installations.empty() && !m_effects.empty()) BeginInstallation(destDir);
  return {};
}

std::string TUninstallRecord::Text() const {
  std::string out;
  for (const Effect& e : m_effects) out += e.kind + '\t' + e.path + '\n';
  for (const Installation& i : m_installations) {
    out += "install\t" + i.destDir + '\n';
    for (const std::string& lib : i.libraries) out += "lib\t" + lib + '\n';
  }
  return out;
}

void TUninstallRecord::Add(const std::string& kind, const std::string& path) {
  const Effect effect{kind, path};
  if (std::find(m_effects.begin(), m_effects.end(), effect) == m_effects.end()) {
    m_effects.push_back(effect);
  }
}

void TUninstallRecord::BeginInstallation(const std::string& destDir) {
  m_installations.push_back({destDir, {}});
}

void TUninstallRecord::AddLibrary(const std::string& path) {
  // Precondition: BeginInstallation has run at least once, because back() needs a part to add to.
  std::vector<std::string>& libs = m_installations.back().libraries;
  if (std::find(libs.begin(), libs.end(), path) == libs.end()) libs.push_back(path);
}

std::vector<std::string> TUninstallRecord::PopInstallation() {
  if (m_installations.empty()) return {};
  // The libraries are moved out before pop_back destroys the part they belong to.
  std::vector<std::string> libs = std::move(m_installations.back().libraries);
  m_installations.pop_back();
  return libs;
}

std::vector<std::string> TUninstallRecord::LibraryNames() const {
  std::set<std::string> names;
  for (const Installation& i : m_installations) {
    for (const std::string& lib : i.libraries) names.insert(BaseName(lib));
  }
  return {names.begin(), names.end()};
}

// Counts installations, not library entries, and matches by base name. The parts {a/libz.so} and
// {b/libz.so, c/libz.so} give 2 for "libz.so".
int TUninstallRecord::Uses(const std::string& name) const {
  return static_cast<int>(
      std::count_if(m_installations.begin(), m_installations.end(), [&](const Installation& i) {
        return std::any_of(i.libraries.begin(), i.libraries.end(),
                           [&](const std::string& lib) { return BaseName(lib) == name; });
      }));
}

}  // namespace brivv::setup

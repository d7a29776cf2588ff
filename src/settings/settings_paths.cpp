/*
 * Works out the folders for the settings file, the key file and the bookmark file: a config folder
 * and a data folder, each "brivv" under an XDG base directory. TBrivvIni fills any folder its
 * caller left empty from these defaults, one folder at a time.
 */
#include <cstdlib>
#include <utility>

#include "settings/brivv_ini.h"

namespace brivv {
namespace {

// An XDG base directory: the variable when it holds an absolute path, else home + fallback.
std::string XdgDir(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  // A relative XDG value is ignored. An unset or empty HOME gives "/tmp", so with neither set the
  // config folder is "/tmp/.config/brivv".
  return std::string(home && home[0] ? home : "/tmp") + fallback;
}

}  // namespace

TSettingsPaths TSettingsPaths::Defaults() {
  return {XdgDir("XDG_CONFIG_HOME", "/.config") + "/brivv",
          XdgDir("XDG_DATA_HOME", "/.local/share") + "/brivv"};
}

std::string TSettingsPaths::IniFile() const { return ConfigDir + "/brivv.ini"; }
std::string TSettingsPaths::KeyFile() const { return DataDir + "/password.key"; }
std::string TSettingsPaths::BookmarkFile() const { return DataDir + "/Bookmark.txt"; }

TBrivvIni::TBrivvIni(TSettingsPaths paths) : m_paths(std::move(paths)) {
  if (m_paths.ConfigDir.empty() || m_paths.DataDir.empty()) {
    const TSettingsPaths defaults = TSettingsPaths::Defaults();
    if (m_paths.ConfigDir.empty()) m_paths.ConfigDir = defaults.ConfigDir;
    if (m_paths.DataDir.empty()) m_paths.DataDir = defaults.DataDir;
  }
}

}  // namespace brivv

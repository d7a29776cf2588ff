/*
 * Shared helpers for the settings tests. FileMode reads a path's permission bits. SettingsTest
 * points HOME and the XDG variables at a fresh temporary tree and records each variable's old
 * value so that TearDown can put it back. Its path helpers build the config/brivv and data/brivv
 * locations under that tree, and they read, write and load brivv.ini there.
 */
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/temp_dir.h"
#include "settings/brivv_ini.h"

namespace brivv::testing {

using brivv::test::ReadBytes;
using brivv::test::TempDir;
using brivv::test::WriteBytes;

inline unsigned FileMode(const std::string& path) {
  // The result of stat is not checked; for a missing path the zeroed struct makes the function
  // return 0.
  struct stat st {};
  ::stat(path.c_str(), &st);
  // 07777 keeps the permission bits plus setuid, setgid and sticky, and drops the file-type bits.
  return st.st_mode & 07777;
}

// Points HOME and the XDG variables at a fresh temporary tree for the length of a test, so that
// nothing reads or writes the real home directory, and gives the store's paths inside it.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty root would point the variables below at relative paths under the working folder.
    ASSERT_FALSE(m_root.path().empty());
    std::filesystem::create_directories(home());
    setEnv("HOME", home());
    setEnv("XDG_CONFIG_HOME", m_root.path() + "/config");
    setEnv("XDG_DATA_HOME", m_root.path() + "/data");
    // Passing nullopt unsets the variable, so a download folder set in the caller's environment
    // cannot leak into a test.
    setEnv("XDG_DOWNLOAD_DIR", std::nullopt);
  }
  void TearDown() override {
    // Restoring newest first means that if a name was set twice, its earliest saved value, the one
    // from before the test, is written last and wins.
    for (auto it = m_savedEnv.rbegin(); it != m_savedEnv.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
  }

  void setEnv(const std::string& name, const std::optional<std::string>& value) {
    // The value is copied into a std::string before setenv runs, because the pointer that getenv
    // returns may not survive a later change to the environment.
    const char* old = std::getenv(name.c_str());
    m_savedEnv.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }

  std::string root() const { return m_root.path(); }
  std::string home() const { return m_root.path() + "/home"; }
  TSettingsPaths paths() const {
    // These match the XDG_CONFIG_HOME and XDG_DATA_HOME values set in SetUp, each with "/brivv"
    // appended.
    return {m_root.path() + "/config/brivv", m_root.path() + "/data/brivv"};
  }
  std::string iniPath() const { return paths().IniFile(); }
  std::string keyPath() const { return paths().KeyFile(); }
  void writeIni(const std::string& text) const { WriteBytes(iniPath(), text); }
  std::string iniBytes() const { return ReadBytes(iniPath()); }

  // A store loaded from the current brivv.ini.
  TBrivvIni loaded() const {
    // Load's result is ignored, so a missing or unreadable file still gives a store.
    TBrivvIni ini(paths());
    ini.Load();
    return ini;
  }

 private:
  TempDir m_root;
  std::vector<std::pair<std::string, std::optional<std::string>>> m_savedEnv;
};

}  // namespace brivv::testing

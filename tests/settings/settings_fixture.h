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

#include "settings/brivv_ini.h"

namespace brivv::testing {

// A directory under /tmp, removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir() {
    std::string pattern = "/tmp/brivv-settings-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) m_path = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    // Directories made read-only by a test must be writable again to be removed.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline unsigned FileMode(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// Points HOME and the XDG variables at a fresh temporary tree for the length of a test, so that
// nothing reads or writes the real home directory, and gives the store's paths inside it.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(m_root.path().empty());
    std::filesystem::create_directories(home());
    setEnv("HOME", home());
    setEnv("XDG_CONFIG_HOME", m_root.path() + "/config");
    setEnv("XDG_DATA_HOME", m_root.path() + "/data");
    setEnv("XDG_DOWNLOAD_DIR", std::nullopt);
  }
  void TearDown() override {
    for (auto it = m_savedEnv.rbegin(); it != m_savedEnv.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
  }

  void setEnv(const std::string& name, const std::optional<std::string>& value) {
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
    return {m_root.path() + "/config/brivv", m_root.path() + "/data/brivv"};
  }
  std::string iniPath() const { return paths().IniFile(); }
  std::string keyPath() const { return paths().KeyFile(); }
  void writeIni(const std::string& text) const { WriteBytes(iniPath(), text); }
  std::string iniBytes() const { return ReadBytes(iniPath()); }

  // A store loaded from the current brivv.ini.
  TBrivvIni loaded() const {
    TBrivvIni ini(paths());
    ini.Load();
    return ini;
  }

 private:
  TempDir m_root;
  std::vector<std::pair<std::string, std::optional<std::string>>> m_savedEnv;
};

}  // namespace brivv::testing

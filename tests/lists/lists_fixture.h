#pragma once

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "lists/entry_list.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace brivv::testing {

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brivv-lists-XXXXXX").string();
    if (mkdtemp(pattern.data())) m_path = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return m_path; }
  std::string Make(const std::string& name) const {
    std::string path = m_path + "/" + name;
    std::ofstream(path) << "x";
    return path;
  }

 private:
  std::string m_path;
};

// Settings whose store would live in a temporary directory (never loaded or saved here), with
// the file types given as (type, checked).
class ListsSettings {
 public:
  explicit ListsSettings(std::vector<std::pair<std::string, bool>> types = {})
      : m_ini(TSettingsPaths{m_dir.Path() + "/config", m_dir.Path() + "/data"}) {
    for (const auto& [type, checked] : types) m_ini.AddExtension(type, checked);
  }
  TBrivvIni& Ini() { return m_ini; }

 private:
  TempDir m_dir;
  TBrivvIni m_ini;
};

// Records the notices a list sends.
class RecordingObserver : public TListObserver {
 public:
  void ListReset() override { ++Resets; }
  void RowsChanged(std::size_t first, std::size_t last) override {
    Changes.emplace_back(first, last);
  }
  void Clear() {
    Resets = 0;
    Changes.clear();
  }

  int Resets = 0;
  std::vector<std::pair<std::size_t, std::size_t>> Changes;
};

// The URLs of a list in row order.
inline std::vector<std::string> UrlsOf(const TEntryList& list) {
  std::vector<std::string> urls;
  for (std::size_t row = 0; row < list.Count(); ++row) urls.push_back(list[row].URL);
  return urls;
}

}  // namespace brivv::testing

#pragma once

#include <string>
#include <unordered_set>

namespace brivv {

// The save-to directory as the engine sees it: its path and whether a plain file of exactly a
// given name is in it. The window's directory pane and a plain directory both stand behind it.
class TSaveToDir {
 public:
  virtual ~TSaveToDir() = default;
  // The directory, without a trailing "/" unless it is the root.
  virtual const std::string& Path() const = 0;
  virtual bool HasFile(const std::string& name) const = 0;
  // Told after a file was written or removed, so a cached listing stays true without a rescan.
  virtual void NoteFileAdded(const std::string& name) = 0;
  virtual void NoteFileRemoved(const std::string& name) = 0;
  // Reads the directory again (when changes may have been missed).
  virtual void Rescan() = 0;
};

// A plain directory whose names are read once into a hash set (Rescan), so that asking about
// 100,000 entries costs no file-system call each.
class TDirectorySnapshot : public TSaveToDir {
 public:
  explicit TDirectorySnapshot(std::string path = {});
  void SetPath(std::string path);  // opens another directory and rescans it
  bool Exists() const { return m_exists; }

  const std::string& Path() const override { return m_path; }
  bool HasFile(const std::string& name) const override;
  void NoteFileAdded(const std::string& name) override;
  void NoteFileRemoved(const std::string& name) override;
  void Rescan() override;

 private:
  std::string m_path;
  bool m_exists = false;
  std::unordered_set<std::string> m_files;
};

}  // namespace brivv

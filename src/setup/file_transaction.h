#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/status.h"

namespace brivv::setup {

// File-system changes that are undone together unless committed: directories created, files and
// links placed (a replaced one is kept aside until the commit). A file is written beside its
// final name and renamed over it, so a reader never sees it half written.
class TFileTransaction {
 public:
  TFileTransaction() = default;
  ~TFileTransaction();
  TFileTransaction(const TFileTransaction&) = delete;
  TFileTransaction& operator=(const TFileTransaction&) = delete;

  // Creates dir and any missing parents; the ones created are recorded.
  Status MakeDirs(const std::string& dir);
  // Places a file written by write (given an open descriptor), with mode and modification time.
  Status PutFile(const std::string& path, unsigned mode, std::int64_t mtime,
                 const std::function<Status(int fd)>& write);
  Status PutText(const std::string& path, unsigned mode, const std::string& text);
  // Places a symbolic link to target.
  Status PutLink(const std::string& path, const std::string& target);

  // Keeps every change and drops what was kept aside.
  void Commit();
  // Undoes every change, newest first.
  void Rollback();

  const std::vector<std::string>& CreatedDirs() const { return m_createdDirs; }

 private:
  struct Placed {
    std::string path;
    std::string backup;  // empty: nothing was there before
  };
  // Moves what is at path aside; its backup name is stored in placed.
  Status SetAside(const std::string& path, Placed* placed);

  struct Step {
    bool isDir = false;
    Placed placed;
  };
  std::vector<Step> m_steps;
  std::vector<std::string> m_createdDirs;
  bool m_done = false;
};

// Writes all of data to fd.
Status WriteAll(int fd, const char* data, std::size_t size);

}  // namespace brivv::setup

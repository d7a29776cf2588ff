#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/status.h"

namespace brivv {

// Creates dir and its missing parents with the given mode; an existing directory is fine.
Status MakeDirectories(const std::string& dir, unsigned mode);

// Reads a whole regular file of at most maxSize bytes. A missing file is no error: *exists is
// false and *content empty.
Status ReadFileBounded(const std::string& path, std::size_t maxSize, std::string* content,
                       bool* exists);

// Replaces path with content so that a crash leaves either the old or the new file: writes a
// temporary file (mode 0600) in the same directory, flushes it to disk and renames it over
// path. The directory is created with mode 0700 when missing. On failure the old file is
// untouched, the temporary file is removed and the error says which step failed.
Status WriteFileAtomically(const std::string& path, std::string_view content);

// An advisory lock (flock) on a directory, held until destroyed. Programs that read, merge and
// replace a file of the directory take it around the three steps, so that no two interleave.
// The lock is on the directory, not on the file: the file is replaced by a rename, and a lock on
// it would guard a name that no longer holds it; nor is a lock file left behind. The kernel drops
// the lock with its process, so a program that dies leaves none.
class DirectoryLock {
 public:
  DirectoryLock() = default;
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // Waits up to patience for the lock. A file system that keeps no locks is no error: the
  // caller goes on unlocked, its rename still atomic.
  Status Lock(const std::string& dir, std::chrono::milliseconds patience);

 private:
  int m_fd = -1;
};

}  // namespace brivv

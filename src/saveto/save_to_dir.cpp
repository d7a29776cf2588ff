/*
 * Keeps an in-memory set of the plain-file names of one directory, filled by Rescan and kept
 * current by NoteFileAdded and NoteFileRemoved, so HasFile needs no file-system call.
 */
#include "saveto/save_to_dir.h"

#include <dirent.h>
#include <sys/stat.h>

#include <utility>

namespace brivv {

TDirectorySnapshot::TDirectorySnapshot(std::string path) { SetPath(std::move(path)); }

void TDirectorySnapshot::SetPath(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  m_path = std::move(path);
  Rescan();
}

void TDirectorySnapshot::Rescan() {
  m_files.clear();
  m_exists = false;
  if (m_path.empty()) return;
  DIR* dir = opendir(m_path.c_str());
  if (!dir) return;
  m_exists = true;
  const int dirFd = dirfd(dir);
  while (const dirent* e = readdir(dir)) {
    if (e->d_type == DT_REG) {
      m_files.insert(e->d_name);
    } else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      // The file system did not say, or a link: ask what it points to.
      struct stat st {};
      // Flags 0 follows the link; a dangling link or one to a directory fails the call or S_ISREG
      // and is skipped.
      if (fstatat(dirFd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode)) m_files.insert(e->d_name);
    }
  }
  closedir(dir);
}

bool TDirectorySnapshot::HasFile(const std::string& name) const { return m_files.count(name) != 0; }

void TDirectorySnapshot::NoteFileAdded(const std::string& name) { m_files.insert(name); }

void TDirectorySnapshot::NoteFileRemoved(const std::string& name) { m_files.erase(name); }

}  // namespace brivv

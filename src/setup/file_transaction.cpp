/*
 * Groups file-system changes so that they can be kept or undone as one. Each created directory and
 * each placed file or link is pushed onto a list of steps; a path it replaces is first renamed to
 * a ".brivv-old" backup. Files are written under a ".brivv-new" name and renamed into place.
 * Commit deletes the backups. Rollback, which the destructor runs when neither was called, walks
 * the steps newest first: it removes what was placed, renames backups back and removes the
 * directories it created.
 */
#include "setup/file_transaction.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brivv::setup {
namespace {

std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

// write may take fewer bytes than asked, so the loop advances: for size 10 and a write of 4, the
// next write gets the last 6. EINTR is retried. A return of 0 is an error, so the loop cannot spin
// forever.
Status WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Status::Error(std::string("cannot write: ") + std::strerror(errno));
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return {};
}

TFileTransaction::~TFileTransaction() {
  if (!m_done) Rollback();
}

// Visits each prefix in turn. For "/a/b": at 1 gives "/a"; at 3 finds no slash and gives "/a/b";
// at 5 passes the size and stops. Existing prefixes are only checked. The ones created become
// steps, so Rollback removes them after the files placed later inside them.
Status TFileTransaction::MakeDirs(const std::string& dir) {
  if (dir.empty() || dir.front() != '/') return Status::Error("not an absolute path: " + dir);
  std::size_t at = 1;
  while (at <= dir.size()) {
    std::size_t slash = dir.find('/', at);
    if (slash == std::string::npos) slash = dir.size();
    const std::string part = dir.substr(0, slash);
    at = slash + 1;
    // A doubled slash yields a prefix ending in '/': "/a//b" gives "/a/", which is skipped.
    if (part.empty() || part.back() == '/') continue;
    struct stat st {};
    if (::stat(part.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return Status::Error(part + " is not a directory");
      continue;
    }
    if (::mkdir(part.c_str(), 0755) != 0) return Status::Error(Reason("cannot create", part));
    m_steps.push_back({true, {part, {}}});
    m_createdDirs.push_back(part);
  }
  return {};
}

// Nothing at path means success with an empty backup. lstat moves a link itself rather than what
// it points to. An existing backup makes it fail, so an earlier backup is never overwritten.
Status TFileTransaction::SetAside(const std::string& path, Placed* placed) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  if (S_ISDIR(st.st_mode)) return Status::Error(path + " is a directory");
  const std::string backup = path + ".brivv-old";
  if (::lstat(backup.c_str(), &st) == 0) {
    return Status::Error(backup + " is in the way (left by an interrupted installation?)");
  }
  if (::rename(path.c_str(), backup.c_str()) != 0)
    return Status::Error(Reason("cannot move", path));
  placed->backup = backup;
  return {};
}

// The new content is complete, with its mode and time set, before the old file is moved aside. A
// failed write therefore leaves the old file untouched. Only the moment between SetAside and the
// rename has no file at path.
Status TFileTransaction::PutFile(const std::string& path, unsigned mode, std::int64_t mtime,
                                 const std::function<Status(int fd)>& write) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return Status::Error("not an absolute path: " + path);
  if (Status s = MakeDirs(slash == 0 ? std::string("/") : path.substr(0, slash)); !s) return s;
  const std::string temp = path + ".brivv-new";
  ::unlink(temp.c_str());
  // O_EXCL and O_NOFOLLOW refuse a name that was re-created as a link after the unlink. Mode 0600
  // holds until fchmod sets the real one.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return Status::Error(Reason("cannot create", temp));
  Status written = write(fd);
  if (written && ::fchmod(fd, mode & 07777) != 0)
    written = Status::Error(Reason("cannot set mode of", path));
  // An mtime of 0 or less keeps the current time. UTIME_OMIT leaves the access time alone.
  if (written && mtime > 0) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(mtime), 0}};
    ::futimens(fd, times);
  }
  // A close error is reported only when nothing failed before it, so the first error is kept.
  if (::close(fd) != 0 && written) written = Status::Error(Reason("cannot write", path));
  Placed placed{path, {}};
  if (written) written = SetAside(path, &placed);
  if (!written) {
    ::unlink(temp.c_str());
    return written;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const Status failed = Status::Error(Reason("cannot create", path));
    ::unlink(temp.c_str());
    // When the rename fails, the old file comes back from its backup.
    if (!placed.backup.empty()) ::rename(placed.backup.c_str(), path.c_str());
    return failed;
  }
  // A step is recorded only once the file is in place, so Rollback never removes a path that this
  // transaction did not put there.
  m_steps.push_back({false, placed});
  return {};
}

Status TFileTransaction::PutText(const std::string& path, unsigned mode, const std::string& text) {
  return PutFile(path, mode, 0, [&text](int fd) { return WriteAll(fd, text.data(), text.size()); });
}

// A link needs no temporary name: the old entry is moved aside first, then the link is made.
Status TFileTransaction::PutLink(const std::string& path, const std::string& target) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return Status::Error("not an absolute path: " + path);
  if (Status s = MakeDirs(slash == 0 ? std::string("/") : path.substr(0, slash)); !s) return s;
  Placed placed{path, {}};
  if (Status s = SetAside(path, &placed); !s) return s;
  if (::symlink(target.c_str(), path.c_str()) != 0) {
    const Status failed = Status::Error(Reason("cannot create link", path));
    if (!placed.backup.empty()) ::rename(placed.backup.c_str(), path.c_str());
    return failed;
  }
  m_steps.push_back({false, placed});
  return {};
}

void TFileTransaction::Commit() {
  for (const Step& step : m_steps) {
    if (!step.placed.backup.empty()) ::unlink(step.placed.backup.c_str());
  }
  m_steps.clear();
  m_done = true;
}

// Going in reverse means that files in a directory are removed before the directory's rmdir. rmdir
// fails, and leaves the directory, if it still holds anything.
void TFileTransaction::Rollback() {
  for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
    if (it->isDir) {
      ::rmdir(it->placed.path.c_str());
      continue;
    }
    ::unlink(it->placed.path.c_str());
    if (!it->placed.backup.empty()) ::rename(it->placed.backup.c_str(), it->placed.path.c_str());
  }
  m_steps.clear();
  m_createdDirs.clear();
  m_done = true;
}

}  // namespace brivv::setup

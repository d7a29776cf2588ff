/*
 * Provides file primitives on POSIX calls: recursive directory creation, a size-capped read of a
 * regular file, and replacing a file by writing a temporary sibling, syncing it and renaming it
 * over the target. DirectoryLock adds a flock on the directory so that the read-merge-replace
 * sequences of different processes do not interleave. Each failure becomes a Status whose
 * translated text names the step, the path and the errno text.
 */
#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "base/translate.h"

namespace brivv {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

// The step text is translated here at run time and joined with the quoted path and strerror's
// text, as in: cannot write "/p/f.XXXXXX": No space left on device.
Status Failure(const char* what, const std::string& path, int error) {
  return Status::Error(FillArgs(Translate("TAtomicFile", "%1 \"%2\": %3"),
                                {Translate("TAtomicFile", what), path, ErrnoText(error)}));
}

// Examples: "a" gives ".", "/a" gives "/", and "/a/b" gives "/a".
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view data) {
  // write may take fewer bytes than asked, so the loop resumes after the written part and retries
  // on EINTR; on failure errno is left for the caller.
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

Status MakeDirectories(const std::string& dir, unsigned mode) {
  if (dir.empty())
    return Status::Error(Translate("TAtomicFile", "cannot create a directory with an empty name"));
  struct stat st;
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return Status::Ok();
    return Status::Error(
        FillArgs(Translate("TAtomicFile", "\"%1\" exists and is not a directory"), {dir}));
  }
  // Parents are made first by recursion, which stops at "." or "/": for "/x/y" with neither
  // present, "/x" is made, then "/x/y".
  const std::string parent = DirectoryOf(dir);
  if (parent != dir && parent != "." && parent != "/") {
    Status made = MakeDirectories(parent, mode);
    if (!made) return made;
  }
  // EEXIST is accepted because another process may create the directory between the stat above and
  // this mkdir.
  if (::mkdir(dir.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
    return Failure(BRIVV_TRANSLATE_NOOP("TAtomicFile", "cannot create the directory"), dir, errno);
  }
  return Status::Ok();
}

Status ReadFileBounded(const std::string& path, std::size_t maxSize, std::string* content,
                       bool* exists) {
  content->clear();
  *exists = false;
  // O_NONBLOCK keeps the open from waiting on a FIFO, which the S_ISREG check below then refuses.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // Only ENOENT counts as missing; any other open failure reports the file as existing but
    // unreadable.
    if (errno == ENOENT) return Status::Ok();
    *exists = true;
    return Failure(BRIVV_TRANSLATE_NOOP("TAtomicFile", "cannot open"), path, errno);
  }
  *exists = true;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return Failure(BRIVV_TRANSLATE_NOOP("TAtomicFile", "cannot examine"), path, error);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return Status::Error(
        FillArgs(Translate("TAtomicFile", "\"%1\" is not a regular file"), {path}));
  }
  if (static_cast<unsigned long long>(st.st_size) > maxSize) {
    ::close(fd);
    // maxSize >> 20 shows whole MiB, so a limit of 256 << 20 is reported as 256.
    return Status::Error(FillArgs(Translate("TAtomicFile", "\"%1\" is larger than %2 MiB"),
                                  {path, std::to_string(maxSize >> 20)}));
  }
  content->reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      content->clear();
      return Failure(BRIVV_TRANSLATE_NOOP("TAtomicFile", "cannot read"), path, error);
    }
    if (n == 0) break;
    // The file may grow after fstat; the limit holds for what is read.
    if (content->size() + static_cast<std::size_t>(n) > maxSize) {
      ::close(fd);
      content->clear();
      return Status::Error(FillArgs(Translate("TAtomicFile", "\"%1\" is larger than %2 MiB"),
                                    {path, std::to_string(maxSize >> 20)}));
    }
    content->append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return Status::Ok();
}

Status WriteFileAtomically(const std::string& path, std::string_view content) {
  const std::string dir = DirectoryOf(path);
  Status made = MakeDirectories(dir, 0700);
  if (!made) return made;

  // The temporary sits beside path so that rename stays inside one file system, where it replaces
  // the target atomically; mkstemp fills in the six X characters.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0)
    return Failure(BRIVV_TRANSLATE_NOOP("TAtomicFile", "cannot create a temporary file in"), dir,
                   errno);
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);

  auto fail = [&](const char* what, int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return Failure(what, temp, error);
  };
  if (!WriteAll(fd, content))
    return fail(BRIVV_TRANSLATE_NOOP("TAtomicFile", "cannot write"), errno);
  // The data is synced before the rename, so the name never points to contents not yet on disk.
  if (::fsync(fd) != 0) return fail(BRIVV_TRANSLATE_NOOP("TAtomicFile", "cannot flush"), errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Failure(BRIVV_TRANSLATE_NOOP("TAtomicFile", "cannot close"), temp, error);
  }
  // After a successful rename the temporary name no longer exists, so nothing is unlinked on that
  // path.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Failure(BRIVV_TRANSLATE_NOOP("TAtomicFile", "cannot replace"), path, error);
  }
  // Make the rename itself durable; a failure here no longer endangers either file.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return Status::Ok();
}

DirectoryLock::~DirectoryLock() {
  if (m_fd >= 0) ::close(m_fd);  // closing the last descriptor releases the lock
}

Status DirectoryLock::Lock(const std::string& dir, std::chrono::milliseconds patience) {
  // A lock already held is kept, and dir is then ignored.
  if (m_fd >= 0) return Status::Ok();
  m_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_fd < 0)
    return Failure(BRIVV_TRANSLATE_NOOP("TAtomicFile", "cannot open the directory"), dir, errno);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // The pause between tries doubles from 1 ms up to a ceiling of 50 ms: 1, 2, 4, 8, 16, 32, 50,
  // 50, and so on until the deadline.
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) return Status::Ok();
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return Status::Ok();  // no locks on this file system
    if (std::chrono::steady_clock::now() >= deadline) {
      ::close(m_fd);
      m_fd = -1;
      // The descriptor is closed so a later Lock starts afresh; the message gives patience in
      // whole seconds, so 5000 ms shows as 5.
      return Status::Error(FillArgs(
          Translate("TAtomicFile", "another program has kept \"%1\" locked for %2 seconds"),
          {dir, std::to_string(patience.count() / 1000)}));
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

}  // namespace brivv

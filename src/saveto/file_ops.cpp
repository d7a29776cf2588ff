/*
 * Path helpers and single-file moves and copies for the save-to panes, built on POSIX calls.
 * MoveFileInto and CopyFileInto both aim at the source's BaseName inside targetDir and refuse
 * early when replace is off and that name exists. When a plain rename cannot do the job, they fall
 * back to copyFile. It streams the bytes into a mkstemp file beside the target, then renames or
 * hard-links that file into place. Errors come back as Status values holding the path and the
 * strerror text, and no state is kept between calls.
 */
#include "saveto/file_ops.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/text.h"
#include "base/translate.h"

namespace brivv {
namespace {

// A lone "/" is kept so the root stays the root: "a/b//" gives "a/b", and "/" stays "/".
std::string trimSlashes(std::string_view p) {
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  return std::string(p);
}

// Reads errno at the moment of the call, so callers build the status right after the failing call.
Status errnoStatus(const std::string& what) {
  return Status::Error(what + ": " + std::strerror(errno));
}

bool exists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a link whose target is missing still counts as an existing
  // name.
  return ::lstat(path.c_str(), &st) == 0;
}

// Copies source to a temporary name in the target's directory, then renames it into place.
Status copyFile(const std::string& source, const std::string& target, bool replace) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errnoStatus(source);
  struct stat st {};
  // Only regular files are copied; a directory, device or pipe is refused before any temporary
  // file exists.
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    return Status::Error(FillArgs(Translate("TFileOps", "%1: not a plain file"), {source}));
  }
  // mkstemp fills in the six X's and creates the file exclusively beside the target, so the later
  // rename or link stays within one directory.
  std::string temp = target + ".brivv-copy-XXXXXX";
  const int out = ::mkstemp(temp.data());
  if (out < 0) {
    // The status is built before close so that errno still belongs to mkstemp.
    const Status s = errnoStatus(target);
    ::close(in);
    return s;
  }
  // Copies in 1 MiB chunks: a 3 MiB file takes three full reads, then one read returning 0 ends
  // the loop.
  static constexpr std::size_t kChunk = std::size_t{1} << 20;
  std::string buffer(kChunk, '\0');
  Status result;
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), kChunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result = errnoStatus(source);
      break;
    }
    // write may store fewer bytes than asked, so the rest is resubmitted: if 65536 of 1048576 are
    // written, the next call starts at offset 65536.
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
      if (w < 0) {
        if (errno == EINTR) continue;
        result = errnoStatus(target);
        break;
      }
      done += w;
    }
    if (!result.ok()) break;
  }
  ::fchmod(out, st.st_mode & 07777);
  ::close(in);
  // A close error is reported only when nothing failed earlier, because close can be where a
  // delayed write error shows up.
  if (::close(out) != 0 && result.ok()) result = errnoStatus(target);
  // With replace, rename swaps the target in one step; without it, link fails on a taken name. The
  // temporary name is unlinked in every case; after a successful link the data stays under the
  // target name.
  if (result.ok()) {
    if (replace) {
      if (::rename(temp.c_str(), target.c_str()) != 0) result = errnoStatus(target);
    } else if (::link(temp.c_str(), target.c_str()) != 0) {
      // link() fails when the target exists, so a file created meanwhile is never replaced.
      result = errnoStatus(target);
    }
  }
  ::unlink(temp.c_str());
  return result;
}

}  // namespace

// Adds a separator only when neither side brings one: ("a","b") and ("a/","b") both give "a/b",
// and ("","b") gives "/b".
std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string out(directory);
  if ((out.empty() || out.back() != '/') && (name.empty() || name.front() != '/')) out += '/';
  out += name;
  return out;
}

bool ParentPath(std::string_view path, std::string& parent) {
  // The parent keeps its trailing slash: "/x/y" gives "/x/", and "/x" gives "/".
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return false;
  parent = std::string(path.substr(0, slash + 1));
  return true;
}

bool SameDirectory(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  // stat follows links, so a link to a directory matches that directory. When either stat fails,
  // the texts are compared with their trailing slashes trimmed.
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0) {
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  }
  return trimSlashes(a) == trimSlashes(b);
}

std::string BaseName(std::string_view path) {
  const std::string trimmed = trimSlashes(path);
  // "/a/b/" gives "b" and "name" gives "name"; "/" gives an empty name.
  const std::size_t slash = trimmed.rfind('/');
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::vector<std::string> ListPlainFiles(const std::string& directory) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return names;
  const int dirFd = ::dirfd(dir);
  while (const dirent* e = ::readdir(dir)) {
    // d_type is trusted for regular files. For unknown entries and links, fstatat relative to the
    // open directory (following links) decides, so a link to a regular file is listed.
    bool plain = e->d_type == DT_REG;
    if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      struct stat st {};
      plain = ::fstatat(dirFd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
    }
    if (plain) names.emplace_back(e->d_name);
  }
  ::closedir(dir);
  return names;
}

Status CreateDirectoryAt(const std::string& path) {
  // mkdir reduces mode 0777 by the process umask.
  if (::mkdir(path.c_str(), 0777) != 0) return errnoStatus(path);
  return {};
}

std::vector<std::string> NamesPresentIn(const std::vector<std::string>& sources,
                                        const std::string& targetDir) {
  std::vector<std::string> names;
  for (const std::string& s : sources) {
    const std::string name = BaseName(s);
    // Uses lstat through exists, so a link or directory of the same name also counts as present.
    if (exists(JoinPath(targetDir, name))) names.push_back(name);
  }
  return names;
}

Status MoveFileInto(const std::string& source, const std::string& targetDir, bool replace) {
  const std::string target = JoinPath(targetDir, BaseName(source));
  if (!replace && exists(target)) {
    return Status::Error(FillArgs(Translate("TFileOps", "%1: file exists"), {target}));
  }
  // The exists check above only supplies a translated message; RENAME_NOREPLACE still refuses a
  // target created in between.
  if (replace) {
    if (::rename(source.c_str(), target.c_str()) == 0) return {};
  } else if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) ==
             0) {
    return {};
  }
  // Only a cross-device error, or EINVAL where the flag is not supported, leads to copying; any
  // other rename failure is returned as is.
  if (errno != EXDEV && errno != EINVAL) return errnoStatus(target);
  // Another file system (or no atomic no-replace there): copy, then remove the source.
  if (Status copied = copyFile(source, target, replace); !copied.ok()) return copied;
  // The source is removed only after the copy is in place; if unlink fails, the file exists under
  // both names and the error names the source.
  if (::unlink(source.c_str()) != 0) return errnoStatus(source);
  return {};
}

Status CopyFileInto(const std::string& source, const std::string& targetDir, bool replace) {
  const std::string target = JoinPath(targetDir, BaseName(source));
  // This check gives a clear message; the link in copyFile still refuses a target created after
  // it.
  if (!replace && exists(target)) {
    return Status::Error(FillArgs(Translate("TFileOps", "%1: file exists"), {target}));
  }
  return copyFile(source, target, replace);
}

}  // namespace brivv

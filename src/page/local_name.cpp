#include "page/local_name.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "base/text.h"
#include "page/url.h"

namespace brivv {

namespace {

constexpr std::size_t kCountedExtensionLength = 30;
constexpr int kMinDigits = 4;
constexpr int kCreateAttempts = 100;

bool entryExists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// Greater by a comparison that ignores the case of ASCII letters; names equal but for case are
// ordered by their bytes so that the choice does not depend on the listing order.
bool greaterNoCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto ca = static_cast<unsigned char>(AsciiUpper(a[i]));
    const auto cb = static_cast<unsigned char>(AsciiUpper(b[i]));
    if (ca != cb) return ca > cb;
  }
  if (a.size() != b.size()) return a.size() > b.size();
  return a > b;
}

// Matches "Stem-*Extension" exactly (case-sensitive), the "*" standing for any characters.
bool matchesNumbered(std::string_view name, std::string_view stem, std::string_view extension) {
  return name.size() >= stem.size() + 1 + extension.size() && name.starts_with(stem) &&
         name[stem.size()] == '-' && name.ends_with(extension);
}

}  // namespace

std::string LocalFileName(std::string_view url) {
  const std::string full = URLFileName(url);
  std::string_view name = full;
  name = name.substr(0, name.find('\0'));
  const std::size_t sep = name.find_last_of("/\\:");
  if (sep != std::string_view::npos) name.remove_prefix(sep + 1);
  // "." and ".." would name the directory itself or its parent.
  if (name.empty() || name == "." || name == "..") return "_" + std::string(name);
  return std::string(name);
}

std::string LocalPathFor(std::string_view saveToDir, std::string_view url) {
  std::string path(saveToDir.empty() ? std::string_view(".") : saveToDir);
  if (!path.ends_with('/')) path += '/';
  path += LocalFileName(url);
  return path;
}

NameParts SplitForNumbering(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos ||
      fileName.find_first_of("/\\:", dot) != std::string_view::npos) {
    return {fileName, {}};
  }
  const std::size_t counted = std::min(fileName.size() - dot, kCountedExtensionLength);
  return {fileName.substr(0, fileName.size() - counted), fileName.substr(dot, counted)};
}

std::string NumberedName(std::string_view stem, std::uint64_t number, std::string_view extension) {
  std::string digits = std::to_string(number);
  if (digits.size() < kMinDigits) digits.insert(0, kMinDigits - digits.size(), '0');
  std::string out;
  out.reserve(stem.size() + 1 + digits.size() + extension.size());
  out.append(stem).append("-").append(digits).append(extension);
  return out;
}

std::uint64_t NextNumberAfter(std::string_view highestName, std::size_t extensionLength) {
  if (highestName.size() < extensionLength + kMinDigits) return 1;
  const std::string_view digits =
      highestName.substr(highestName.size() - extensionLength - kMinDigits, kMinDigits);
  std::uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 1;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value + 1;
}

void MakeUniqueName(std::string& path, bool overwriteFile) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return;
  if (overwriteFile && !S_ISDIR(st.st_mode)) return;
  NumberName(path);
}

void NumberName(std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = path.substr(dir.size());
  const NameParts parts = SplitForNumbering(name);

  // One pass over the directory: the highest matching name by text, and every matching name so
  // that counting on past a taken number costs no file-system call.
  std::unordered_set<std::string> taken;
  std::string highest;
  if (DIR* d = opendir(dir.empty() ? "." : dir.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string_view entry = e->d_name;
      if (!matchesNumbered(entry, parts.Stem, parts.Extension)) continue;
      if (highest.empty() || greaterNoCase(entry, highest)) highest = entry;
      taken.emplace(entry);
    }
    closedir(d);
  }

  // The highest name by text need not hold the highest number ("a-old.zip", "a-10000.zip" below
  // "a-9999.zip"), so count on until the name is free.
  std::uint64_t number = highest.empty() ? 1 : NextNumberAfter(highest, parts.Extension.size());
  std::string candidate = NumberedName(parts.Stem, number, parts.Extension);
  while (taken.count(candidate) != 0 || entryExists(dir + candidate)) {
    candidate = NumberedName(parts.Stem, ++number, parts.Extension);
  }
  path = dir + candidate;
}

Status CreateExclusive(std::string& path, int& fd) {
  fd = -1;
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    const int f = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
    if (f >= 0) {
      fd = f;
      return Status::Ok();
    }
    if (errno == EINTR) continue;
    if (errno != EEXIST) {
      return Status::Error("Cannot create \"" + path + "\": " + std::strerror(errno));
    }
    // Another program took the name since it was chosen.
    MakeUniqueName(path, false);
  }
  return Status::Error("Cannot create \"" + path + "\": the name is taken again and again");
}

Status TakeFinalName(const std::string& from, std::string& to, bool overwriteFile) {
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    struct stat st {};
    const bool taken = lstat(to.c_str(), &st) == 0;
    if (overwriteFile && !(taken && S_ISDIR(st.st_mode))) {
      // rename replaces a file or link atomically: the old file stays whole until then.
      if (rename(from.c_str(), to.c_str()) == 0) return Status::Ok();
      if (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST) break;
    } else if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
      return Status::Ok();
    } else if (errno == EINVAL || errno == ENOSYS) {
      // The file system cannot rename without replacing: a hard link takes the name just as
      // exclusively; where there are no links either, the name is checked just before.
      if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return Status::Ok();
      }
      if (errno != EEXIST && !taken) {
        if (errno != EPERM && errno != EOPNOTSUPP) break;
        if (rename(from.c_str(), to.c_str()) == 0) return Status::Ok();
        break;
      }
    } else if (errno != EEXIST) {
      break;
    }
    // The name was taken meanwhile (or is a directory): the next free number.
    MakeUniqueName(to, false);
  }
  const int error = errno;
  return Status::Error("Cannot rename \"" + from + "\" to \"" + to + "\": " + std::strerror(error));
}

}  // namespace brivv

#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/status.h"

namespace brivv::setup {

// The two groups of an installation: the program itself (always installed) and the shared
// libraries of the HTTP component that the target system may lack (optional, preselected).
enum class Group { kMain, kLibraries };

// One item of the payload archive, with a path relative to the destination.
struct PayloadItem {
  enum class Type { kFile, kDirectory, kSymlink };
  std::string path;
  Type type = Type::kFile;
  unsigned mode = 0644;
  std::uint64_t size = 0;
  std::int64_t mtime = 0;
  std::string linkTarget;
  Group group = Group::kMain;
  std::string version;  // libraries: from the payload's manifest
};

// A shared library that an installed program needs, by soname, with the Debian package that
// held it on the build machine (empty when unknown).
struct NeededLibrary {
  std::string soname;
  std::string package;
};

// Where a payload lies inside a file.
struct PayloadLocation {
  std::string file;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
};

// The trailer that a self-extracting setup program ends with: "\nBRIVV-PAYLOAD " and the
// archive's size as 20 decimal digits, then "\n"; the archive lies right before it.
inline constexpr std::size_t kTrailerSize = 36;
std::string PayloadTrailer(std::uint64_t archiveSize);
// The archive appended to program, or an error when it carries none.
Status FindAppendedPayload(const std::string& program, PayloadLocation* location);

// The installation's compressed archive: a gzip-compressed tar file of the tree that
// `cmake --install` makes, with a manifest ".brivv-payload" naming the libraries and their
// versions ("lib PATH VERSION" lines) and the libraries the installed programs need ("need
// SONAME PACKAGE" lines, "-" for an unknown package). "lib/" and what it holds form the
// library group.
class TPayload {
 public:
  static constexpr const char* kManifestName = ".brivv-payload";

  // Reads the archive's list of items (decompressing it once, keeping no data).
  Status Load(const PayloadLocation& location);
  const std::vector<PayloadItem>& Items() const { return m_items; }
  const std::vector<NeededLibrary>& Needs() const { return m_needs; }
  std::uint64_t GroupSize(Group group) const;

  // Hands each item, in archive order, to visit with a function that reads its data (files
  // only); reading less than all of it is allowed. A visit returning an error stops the walk.
  using ReadFn = std::function<Status(char* buffer, std::size_t capacity, std::size_t* got)>;
  Status Extract(const std::function<Status(const PayloadItem&, const ReadFn&)>& visit) const;

 private:
  PayloadLocation m_location;
  std::vector<PayloadItem> m_items;
  std::vector<NeededLibrary> m_needs;
};

// Whether a relative archive path may be installed: not empty, not absolute, no "." or ".."
// component, no control characters.
bool IsSafeRelativePath(const std::string& path);

}  // namespace brivv::setup

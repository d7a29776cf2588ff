#pragma once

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

}  // namespace brivv

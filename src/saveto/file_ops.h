#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"

namespace brivv {

// Path helpers and file operations of the save-to panes. Paths use "/"; the root is "/".

// directory + "/" + name, with one "/" between them whatever either brings.
std::string JoinPath(std::string_view directory, std::string_view name);
// The text up to and including the last "/"; false (and parent untouched) when there is none.
bool ParentPath(std::string_view path, std::string& parent);
// Both name the same directory: the same device and inode (letter case counts on Linux, and a
// link or a trailing "/" does not make another directory); paths that cannot be looked at
// compare as texts.
bool SameDirectory(const std::string& a, const std::string& b);

// Creates one directory level; fails when it exists or its parent is missing.
Status CreateDirectoryAt(const std::string& path);

// The names of the sources (full paths) that a file of the same name in targetDir would meet.
std::vector<std::string> NamesPresentIn(const std::vector<std::string>& sources,
                                        const std::string& targetDir);

// Moves or copies one file into targetDir under its own name. An existing target is replaced
// only when replace is set; otherwise the call fails and touches nothing. A copy is written
// beside the target first and renamed into place, so a failed copy never leaves half a file
// under the target's name; a move across file systems copies and then removes the source.
Status MoveFileInto(const std::string& source, const std::string& targetDir, bool replace);
Status CopyFileInto(const std::string& source, const std::string& targetDir, bool replace);

// The names of the plain files in directory (links followed), in no particular order; empty
// when it cannot be read. One pass of readdir, a stat only where the entry's type is unknown.
std::vector<std::string> ListPlainFiles(const std::string& directory);

// The last path component of path.
std::string BaseName(std::string_view path);

}  // namespace brivv

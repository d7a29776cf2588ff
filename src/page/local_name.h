#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/status.h"

namespace brivv {

// Local names of downloads. The naming rules are pure functions; MakeUniqueName and
// CreateExclusive are the small part that asks the file system.

// The local file name of a download address: URLFileName of it, unchanged, except that only the
// part behind its last "/", "\" or ":" counts (so the file always lands directly in the save-to
// directory), a NUL ends it, and the names "", "." and ".." get a "_" in front.
std::string LocalFileName(std::string_view url);

// The save-to directory, a "/" unless it already ends in one, and LocalFileName(url). An empty
// directory stands for the current one ("./").
std::string LocalPathFor(std::string_view saveToDir, std::string_view url);

// A file name split for numbering: the extension runs from the last "." (at most 30 characters
// of it count), the stem is the rest.
struct NameParts {
  std::string_view Stem;
  std::string_view Extension;
};
NameParts SplitForNumbering(std::string_view fileName);

// Stem, "-", the number with at least four digits, extension: "setup-0003.zip".
std::string NumberedName(std::string_view stem, std::uint64_t number, std::string_view extension);

// The number the highest existing name "Stem-*Extension" asks for next: its four characters in
// front of the extension read as a decimal number (0 if they are not one), plus 1.
std::uint64_t NextNumberAfter(std::string_view highestName, std::size_t extensionLength);

// Chooses the name a new download is to take. If nothing of that name exists, Path stays; with
// overwriteFile it stays too (the old file is replaced only by a complete new one, see
// TakeFinalName), except for a directory, which is numbered around. Otherwise Path becomes
// "Stem-NNNN.Ext" with the number after the highest existing one, counted on until the name is
// free. Directory entries of every kind count as existing; names are compared exactly. Nothing
// is deleted.
void MakeUniqueName(std::string& path, bool overwriteFile);

// The numbered name MakeUniqueName gives Path when its name is taken: "Stem-NNNN.Ext" with the
// number after the highest existing one, counted on until the name is free.
void NumberName(std::string& path);

// Creates the file at Path for writing without ever opening an existing file: when the name is
// taken, Path moves on to the next free number, and the open is retried a bounded number of
// times. The file is writable by its owner only (mode 0644 less the umask). On success `fd` is the open descriptor (close-on-exec) and Path the file's path.
Status CreateExclusive(std::string& path, int& fd);

// Gives the complete file at `from` its final name `to` in one step. Without overwriteFile an
// existing entry is never replaced: a name taken meanwhile moves `to` on to the next free
// number. With overwriteFile a file (or link) at `to` is replaced atomically; a directory there
// is numbered around. On success `to` is the name the file now has.
Status TakeFinalName(const std::string& from, std::string& to, bool overwriteFile);

}  // namespace brivv

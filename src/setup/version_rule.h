#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brivv::setup {

// What the replace rule knows of a copy of a file: its version ("4.8.0"; empty when unknown)
// and its modification time in seconds since the epoch.
struct FileStamp {
  std::string version;
  std::int64_t date = 0;
};

// Compares two versions part by part between the dots: numeric parts as numbers, other parts
// as text; a missing part counts as 0 ("1.2" equals "1.2.0"). Returns <0, 0 or >0.
int CompareVersions(std::string_view a, std::string_view b);

// The version-and-date overwrite rule: an existing copy is replaced only by a higher version or,
// at equal versions, by a later date; never by an older one.
bool ReplacesExisting(const FileStamp& existing, const FileStamp& incoming);

}  // namespace brivv::setup

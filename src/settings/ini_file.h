#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/status.h"

namespace brivv {

// An INI file of sections, keys and 8-bit text values, kept in file order.
//
// Reading:
// - Lines end at LF, CR LF or a lone CR. A UTF-8 byte-order mark at the start is skipped.
// - "[name]" opens a section (blanks around the name are ignored, so is text after "]").
//   Keys before the first section belong to the section with the empty name.
// - "key=value" sets a key; blanks around the key are ignored. Lines starting with ";" or "#",
//   blank lines and lines without "=" or with an empty key are ignored (and not written back).
// - Section names and keys are compared without regard to the case of a to z. A section that
//   appears again continues the first one; of a key that appears more than once in a section,
//   the FIRST occurrence wins and the others are dropped.
// - A value is either plain or quoted. A plain value is the text after "=" with spaces and tabs
//   cut from both ends; every other byte is kept as it stands, backslashes included. A quoted
//   value begins with '"' and ends at the LAST '"' of the line (anything after it is ignored);
//   between the two, these escapes are decoded: \\ backslash, \n LF, \r CR, \t TAB, \" quote,
//   \xHH the byte of two hex digits. Any other backslash is kept as it stands.
//
// Writing quotes a value only when plain form cannot carry it: when it contains a byte below
// 0x20 or 0x7F, begins or ends with a space or tab, or begins with '"'. Inside the quotes it
// escapes every backslash, CR, LF, TAB and other control byte (as \xHH) and nothing else, so
// read(write(v)) == v for every value, and ordinary values (paths with backslashes, addresses,
// 8-bit text) are written as they stand.
class IniFile {
 public:
  static constexpr std::size_t kMaxFileSize = std::size_t{64} << 20;

  // Never fails: what is not understood is skipped. With unreadLine, that gets the number (from
  // 1) of the first line skipped as not understood (no section, no "key=value", not blank and
  // no comment), or 0.
  static IniFile Parse(std::string_view text, std::size_t* unreadLine = nullptr);
  // Reads path. A missing file gives an empty IniFile and *exists false. A file that cannot be
  // read or is larger than kMaxFileSize gives an empty IniFile and the error.
  static Status Read(const std::string& path, IniFile* out, bool* exists);

  std::string Serialize() const;

  // The value of key in section, or nullptr when absent.
  const std::string* Find(std::string_view section, std::string_view key) const;
  // Sets an existing key in place or appends it to its section (created at the end when new;
  // the section with the empty name is always written first, without a header). A name that
  // the file could not carry is refused with false: a section name containing "]", a key that
  // is empty, contains "=" or begins with ";", "#" or "[", and either containing CR or LF or
  // beginning or ending with a space or tab.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  // Removes the keys of section for which which(key) is true, in one pass; gives how many.
  std::size_t RemoveIf(std::string_view section,
                       const std::function<bool(std::string_view key)>& which);

  // The values of the keys prefix + decimal index (no sign, no leading zero) in section with
  // 0 <= index < count, in index order. Costs time in the keys present, not in count.
  std::vector<std::pair<int, const std::string*>> IndexedValues(std::string_view section,
                                                                std::string_view prefix,
                                                                long long count) const;

  static std::string EncodeValue(std::string_view value);
  static std::string DecodeValue(std::string_view text);

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
    std::unordered_map<std::string, std::size_t> index;  // upper-case key -> entry
  };
  const Section* findSection(std::string_view name) const;
  Section& sectionFor(std::string_view name);
  static void setIn(Section& section, std::string_view key, std::string_view value, bool overwrite);

  std::vector<Section> m_sections;
  std::unordered_map<std::string, std::size_t> m_sectionIndex;  // upper-case name -> section
};

}  // namespace brivv

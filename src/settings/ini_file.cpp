/*
 * Holds INI text as ordered sections of key/value entries: Parse and Read build it, Find and
 * IndexedValues query it, Set and RemoveIf change it, and Serialize writes it back. Section names
 * and keys match regardless of ASCII letter case through uppercase indexes holding positions,
 * while entries keep their first spelling and their order. Values pass through EncodeValue when
 * written and DecodeValue when read.
 */
#include "settings/ini_file.h"

#include <algorithm>
#include <charconv>

#include "base/text.h"
#include "settings/atomic_file.h"

namespace brivv {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

bool NameCarriable(std::string_view name) {
  if (name.find_first_of("\r\n") != std::string_view::npos) return false;
  // Parse cuts lines at CR and LF and trims edge blanks from names, so a name with either would
  // read back differently; the empty name is the nameless section.
  return name.empty() || (!IsBlank(name.front()) && !IsBlank(name.back()));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string IniFile::EncodeValue(std::string_view value) {
  // Quotes only where plain text would read back differently: DecodeValue trims edge blanks and
  // opens a quoted value at a leading quote, and control characters need escapes. A quote inside
  // the text stays plain.
  const bool needsQuotes =
      !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || value.front() == '"' ||
                         std::any_of(value.begin(), value.end(), [](char c) {
                           return IsControl(static_cast<unsigned char>(c));
                         }));
  if (!needsQuotes) return std::string(value);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size() + 8);
  out += '"';
  for (char c : value) {
    const auto u = static_cast<unsigned char>(c);
    if (AppendBackslashEscape(out, c)) continue;
    if (IsControl(u)) {
      // Other control bytes become \xHH in uppercase hex, e.g. the byte 0x1F as \x1F.
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::string IniFile::DecodeValue(std::string_view text) {
  text = TrimBlanks(text);
  const std::size_t close = text.rfind('"');
  // Without a leading quote, or when that quote is the only one, the text is taken literally;
  // otherwise the value ends at the last quote and whatever follows it is dropped.
  if (text.empty() || text.front() != '"' || close == 0) return std::string(text);
  const std::string_view inner = text.substr(1, close - 1);
  std::string out;
  out.reserve(inner.size());
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const char c = inner[i];
    if (c != '\\' || i + 1 == inner.size()) {
      out += c;
      continue;
    }
    const char next = inner[i + 1];
    switch (next) {
      case '\\':
        out += '\\';
        ++i;
        break;
      case 'n':
        out += '\n';
        ++i;
        break;
      case 'r':
        out += '\r';
        ++i;
        break;
      case 't':
        out += '\t';
        ++i;
        break;
      case '"':
        out += '"';
        ++i;
        break;
      case 'x': {
        const int high = i + 2 < inner.size() ? HexDigit(inner[i + 2]) : -1;
        const int low = i + 3 < inner.size() ? HexDigit(inner[i + 3]) : -1;
        // An incomplete or non-hex \x escape keeps its backslash and the following characters are
        // copied on later passes, so "\x4" stays as written; an unknown escape (default) does the
        // same.
        if (high < 0 || low < 0) {
          out += c;
          break;
        }
        out += static_cast<char>(high * 16 + low);
        i += 3;
        break;
      }
      default:
        out += c;
    }
  }
  return out;
}

IniFile IniFile::Parse(std::string_view text, std::size_t* unreadLine) {
  IniFile ini;
  std::size_t lineNumber = 0;
  // *unreadLine gets the number, counted from 1, of the first line that is not blank, a comment, a
  // header or key=value, and stays 0 when every line was read.
  if (unreadLine) *unreadLine = 0;
  auto unread = [&] {
    if (unreadLine && *unreadLine == 0) *unreadLine = lineNumber;
  };
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Section* current = &ini.sectionFor("");
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    ++lineNumber;
    if (end == std::string_view::npos) {
      text = {};
    } else {
      // A CR LF pair ends one line; a lone CR or a lone LF ends one too.
      const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
      text.remove_prefix(end + (crlf ? 2 : 1));
    }
    line = TrimBlanks(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      // A header without ']' names its section with the rest of the line; a name met again in any
      // letter case continues that earlier section.
      current = &ini.sectionFor(TrimBlanks(
          line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      unread();
      continue;
    }
    const std::string_view key = TrimBlanks(line.substr(0, equals));
    if (key.empty()) {
      unread();
      continue;
    }
    // Of a key repeated within a section, the first value counts.
    setIn(*current, key, DecodeValue(line.substr(equals + 1)), /*overwrite=*/false);
  }
  return ini;
}

Status IniFile::Read(const std::string& path, IniFile* out, bool* exists) {
  std::string content;
  Status read = ReadFileBounded(path, kMaxFileSize, &content, exists);
  *out = read ? Parse(content) : IniFile();
  return read;
}

std::string IniFile::Serialize() const {
  std::string out;
  auto writeEntries = [&out](const Section& section) {
    for (const auto& [key, value] : section.entries) {
      out += key;
      out += '=';
      out += EncodeValue(value);
      out += '\n';
    }
  };
  // Keys ahead of any header belong to the nameless section, so it goes first and without a
  // header.
  if (const Section* nameless = findSection("")) writeEntries(*nameless);
  // Reading skips a byte-order mark at the start of the file; a first key that begins with
  // those bytes keeps them behind one written in front.
  if (out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.insert(0, "\xEF\xBB\xBF");
  for (const Section& section : m_sections) {
    if (section.name.empty()) continue;
    if (!out.empty()) out += '\n';
    out += '[';
    out += section.name;
    out += "]\n";
    writeEntries(section);
  }
  return out;
}

const IniFile::Section* IniFile::findSection(std::string_view name) const {
  const auto it = m_sectionIndex.find(AsciiUpperCopy(name));
  return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

IniFile::Section& IniFile::sectionFor(std::string_view name) {
  // A new name is appended once, whatever its letter case; a later call with another spelling
  // returns the same section under its first spelling.
  const auto [it, added] = m_sectionIndex.emplace(AsciiUpperCopy(name), m_sections.size());
  if (added) m_sections.push_back(Section{std::string(name), {}, {}});
  return m_sections[it->second];
}

void IniFile::setIn(Section& section, std::string_view key, std::string_view value,
                    bool overwrite) {
  const auto [it, added] = section.index.emplace(AsciiUpperCopy(key), section.entries.size());
  // A new key is appended at the end; an existing one keeps its spelling and position and changes
  // value only when overwrite is set.
  if (added) {
    section.entries.emplace_back(std::string(key), std::string(value));
  } else if (overwrite) {
    section.entries[it->second].second.assign(value);
  }
}

const std::string* IniFile::Find(std::string_view section, std::string_view key) const {
  const Section* s = findSection(section);
  if (!s) return nullptr;
  const auto it = s->index.find(AsciiUpperCopy(key));
  return it == s->index.end() ? nullptr : &s->entries[it->second].second;
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  // A ']' in the name would end the header early on reading.
  if (!NameCarriable(section) || section.find(']') != std::string_view::npos) return false;
  if (key.empty() || !NameCarriable(key) || key.find('=') != std::string_view::npos ||
      key.front() == ';' || key.front() == '#' || key.front() == '[') {
    return false;
  }
  setIn(sectionFor(section), key, value, /*overwrite=*/true);
  return true;
}

std::size_t IniFile::RemoveIf(std::string_view section,
                              const std::function<bool(std::string_view key)>& which) {
  const auto found = m_sectionIndex.find(AsciiUpperCopy(section));
  if (found == m_sectionIndex.end()) return 0;
  Section& s = m_sections[found->second];
  const std::size_t before = s.entries.size();
  std::erase_if(s.entries, [&which](const auto& entry) { return which(entry.first); });
  if (s.entries.size() == before) return 0;
  // The index holds positions, which the removal shifted, so it is rebuilt; an emptied section
  // stays.
  s.index.clear();
  for (std::size_t i = 0; i < s.entries.size(); ++i) {
    s.index.emplace(AsciiUpperCopy(s.entries[i].first), i);
  }
  return before - s.entries.size();
}

std::vector<std::pair<int, const std::string*>> IniFile::IndexedValues(std::string_view section,
                                                                       std::string_view prefix,
                                                                       long long count) const {
  std::vector<std::pair<int, const std::string*>> found;
  const Section* s = findSection(section);
  if (!s || count <= 0) return found;
  for (const auto& [key, value] : s->entries) {
    if (!AsciiStartsWithNoCase(key, prefix)) continue;
    const std::string_view digits = std::string_view(key).substr(prefix.size());
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') continue;
    // Only canonical decimals count: "Url02" is passed over, and an index too large for int fails
    // from_chars and is skipped.
    if (digits.size() > 1 && digits.front() == '0') continue;
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size()) continue;
    // Keys are unique per section regardless of case and each index has one spelling, so no index
    // repeats: prefix "Url" with count 3 takes Url0 and url2 but not Url3.
    if (index < count) found.emplace_back(index, &value);
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return found;
}

}  // namespace brivv

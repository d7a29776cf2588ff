#include "cli/list_format.h"

#include "base/text.h"
#include "lists/entry_list.h"

namespace brivv {
namespace {

const char* StateName(int state) {
  switch (state) {
    case fsNew:
      return "new";
    case fsPresent:
      return "present";
    default:
      return "unchecked";
  }
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when the bytes there are not one
// (overlong forms, surrogates and code points past U+10FFFF count as invalid).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n;
  unsigned min;
  unsigned cp;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, min = 0x80, cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, min = 0x800, cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, min = 0x10000, cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string TsvEscape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (char c : field) {
    if (!AppendBackslashEscape(out, c)) out += c;
  }
  return out;
}

std::string JsonString(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c == '"') {
        out += "\\\"";
      } else if (!AppendBackslashEscape(out, static_cast<char>(c))) {
        if (c < 0x20 || c == 0x7F) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
      }
      ++i;
      continue;
    }
    if (const std::size_t n = Utf8SequenceLength(text, i)) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      // The byte stands for the code point of its own value, written as UTF-8.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
      ++i;
    }
  }
  out += '"';
  return out;
}

std::string ListsAsTsv(const TEntryList& files, const TEntryList& links) {
  std::string out;
  const auto line = [&out](std::string_view kind, std::string_view state, const TListEntry& e) {
    out.append(kind).append("\t").append(state).append("\t");
    out.append(TsvEscape(e.Caption)).append("\t");
    out.append(TsvEscape(e.Description)).append("\t");
    out.append(TsvEscape(e.URL)).append("\n");
  };
  for (std::size_t i = 0; i < files.Count(); ++i) line("file", StateName(files[i].State), files[i]);
  for (std::size_t i = 0; i < links.Count(); ++i) line("link", "-", links[i]);
  return out;
}

std::string ListsAsJson(const TEntryList& files, const TEntryList& links) {
  std::string out = "{\"files\": [";
  const auto entries = [&out](const TEntryList& list, bool isFile) {
    for (std::size_t i = 0; i < list.Count(); ++i) {
      const TListEntry& e = list[i];
      out += i ? ",\n  {" : "\n  {";
      out += "\"state\": ";
      out += JsonString(isFile ? StateName(e.State) : "-");
      out += ", \"caption\": " + JsonString(e.Caption);
      out += ", \"description\": " + JsonString(e.Description);
      out += ", \"url\": " + JsonString(e.URL) + "}";
    }
    if (list.Count()) out += "\n";
  };
  entries(files, true);
  out += "], \"links\": [";
  entries(links, false);
  out += "]}\n";
  return out;
}

}  // namespace brivv

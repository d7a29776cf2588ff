#include "cli/list_format.h"

#include <algorithm>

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

}  // namespace

namespace {

const char kHex[] = "0123456789abcdef";

void AppendHexEscape(std::string& out, const char* prefix, unsigned value) {
  out += prefix;
  out += kHex[(value >> 4) & 15];
  out += kHex[value & 15];
}

}  // namespace

std::string TsvEscape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (char c : field) {
    if (AppendBackslashEscape(out, c)) continue;
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20) {
      AppendHexEscape(out, "\\x", u);
    } else {
      out += c;
    }
  }
  return out;
}

std::string EscapeForTerminal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      AppendHexEscape(out, "\\x", c);
      ++i;
      continue;
    }
    const std::size_t n = c < 0x80 ? 0 : Utf8SequenceLength(text, i);
    if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      // U+0080..U+009F, the C1 controls, written in UTF-8.
      AppendHexEscape(out, "\\u00", static_cast<unsigned char>(text[i + 1]));
    } else {
      out.append(text.substr(i, std::max<std::size_t>(n, 1)));
    }
    i += std::max<std::size_t>(n, 1);
  }
  return out;
}

std::string JsonString(std::string_view text) {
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

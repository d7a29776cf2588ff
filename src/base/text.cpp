/*
 * Offers ASCII-only case-insensitive comparison and search, backslash escaping of tab-separated
 * fields, and UTF-8 checking used to shorten a text without splitting a character. TsvEscape and
 * AppendTsvEscaped build on the two Append*Escape helpers, and CutUtf8 builds on
 * Utf8SequenceLength.
 */
#include "base/text.h"

#include <algorithm>

namespace brivv {

std::string AsciiUpperCopy(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

bool AsciiEqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

bool AsciiStartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && AsciiEqualNoCase(s.substr(0, prefix.size()), prefix);
}

std::size_t AsciiFindNoCase(std::string_view hay, std::string_view needle, std::size_t from) {
  // An empty needle is found at from itself, even when from equals hay.size(); a from past the end
  // finds nothing.
  if (needle.empty()) return from <= hay.size() ? from : std::string_view::npos;
  if (hay.size() < needle.size()) return std::string_view::npos;
  const char first = AsciiUpper(needle[0]);
  // last is the final start that leaves room for the whole needle: a hay of 10 bytes and a needle
  // of 3 give 7; the size check above keeps this from wrapping.
  const std::size_t last = hay.size() - needle.size();
  for (std::size_t i = from; i <= last; ++i) {
    if (AsciiUpper(hay[i]) != first) continue;
    if (AsciiEqualNoCase(hay.substr(i, needle.size()), needle)) return i;
  }
  return std::string_view::npos;
}

bool AppendBackslashEscape(std::string& out, char c) {
  switch (c) {
    case '\\':
      out += "\\\\";
      return true;
    case '\n':
      out += "\\n";
      return true;
    case '\r':
      out += "\\r";
      return true;
    case '\t':
      out += "\\t";
      return true;
    default:
      return false;
  }
}

void AppendHexEscape(std::string& out, const char* prefix, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += prefix;
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

void AppendTsvEscaped(std::string& out, std::string_view field) {
  // Runs of bytes that need no escape are copied whole.
  std::size_t start = 0;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    // Only backslash and bytes below 0x20 are escaped; 0x7F and bytes of 0x80 and above pass
    // through unchanged.
    if (c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
    out.append(field.substr(start, i - start));
    // Tab, newline and carriage return get letter escapes; any other control byte becomes \x with
    // two hex digits, so 0x01 gives \x01.
    if (!AppendBackslashEscape(out, c)) AppendHexEscape(out, "\\x", static_cast<unsigned char>(c));
    start = i + 1;
  }
  out.append(field.substr(start));
}

std::string TsvEscape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  AppendTsvEscaped(out, field);
  return out;
}

std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n;
  unsigned min;
  unsigned cp;
  // Lead bytes 0xC0, 0xC1 and 0xF5 to 0xFF, and continuation bytes 0x80 to 0xBF, fall to the else
  // branch and give 0.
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
  // min rejects overlong forms: E0 80 80 decodes to 0, below 0x800; surrogates and values above
  // 0x10FFFF are refused too.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

std::string_view CutUtf8(std::string_view s, std::size_t maxBytes) {
  if (s.size() <= maxBytes) return s;
  std::size_t end = 0;
  while (end < s.size()) {
    // An invalid byte counts as one byte, so the cut moves past it; a valid character that would
    // cross maxBytes stops the cut: "aé" (3 bytes) with maxBytes 2 gives "a".
    const std::size_t n = std::max<std::size_t>(Utf8SequenceLength(s, end), 1);
    if (end + n > maxBytes) break;
    end += n;
  }
  return s.substr(0, end);
}

}  // namespace brivv

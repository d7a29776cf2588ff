#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brivv {

// Letter-case helpers that touch only the ASCII letters a to z / A to Z, as the program's
// case-insensitive tests of tag names, schemes, file types and search texts require.
inline char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
inline char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

std::string AsciiUpperCopy(std::string_view s);
bool AsciiEqualNoCase(std::string_view a, std::string_view b);
bool AsciiStartsWithNoCase(std::string_view s, std::string_view prefix);
// Position of the first occurrence of needle in hay, ignoring ASCII letter case; npos if none.
std::size_t AsciiFindNoCase(std::string_view hay, std::string_view needle, std::size_t from = 0);

// Appends the backslash escape of a backslash, LF, CR or TAB (\\ \n \r \t) and returns
// true; returns false and appends nothing for any other byte. Shared by the program's text
// formats (TSV lines, JSON strings, INI values), which differ only in what else they escape.
bool AppendBackslashEscape(std::string& out, char c);
// The prefix ("\\x", "\\u00") and the byte's two lowercase hexadecimal digits.
void AppendHexEscape(std::string& out, const char* prefix, unsigned char byte);

// A field of a TSV line: backslash, TAB, LF and CR escaped as \\, \t, \n, \r, the other
// bytes 0x00..0x1F as \xHH (two small hexadecimal digits); DEL and bytes from 0x80 as they are.
std::string TsvEscape(std::string_view field);
void AppendTsvEscaped(std::string& out, std::string_view field);

// Length of the valid UTF-8 sequence of two to four bytes starting at s[i], or 0 when the bytes
// there are not one (ASCII, overlong forms, surrogates and code points past U+10FFFF give 0).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i);

// The longest start of s of at most maxBytes bytes that does not end inside a valid UTF-8
// sequence; a byte that is not part of one counts as a character of its own (8-bit text).
std::string_view CutUtf8(std::string_view s, std::size_t maxBytes);

}  // namespace brivv

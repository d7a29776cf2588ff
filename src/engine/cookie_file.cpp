/*
 * Checks the lines of a Netscape cookies file before they reach libcurl's jar, and writes
 * libcurl's cookie list back out as such a file. ParseCookieText splits the text into lines, skips
 * blank and comment lines while keeping "#HttpOnly_" ones, and asks ProblemOf why each remaining
 * line is not a cookie. Bad lines are counted and, up to kMaxWarnings, described by line number;
 * good ones are kept up to kMaxCookies. WriteCookieFile adds a header comment, leaves out lines
 * that Expired reports as past, and hands the whole text to WriteFileAtomically.
 */
#include "engine/cookie_file.h"

#include <charconv>
#include <ctime>
#include <initializer_list>

#include "base/text.h"
#include "base/translate.h"
#include "settings/atomic_file.h"

namespace brivv {
namespace {

constexpr const char* kContext = "Cookies";
constexpr std::string_view kHttpOnlyPrefix = "#HttpOnly_";
// libcurl drops a cookie whose name and value together are longer.
constexpr std::size_t kMaxNameAndValue = 4096;

// The translated text with %1, %2 ... replaced by the arguments.
std::string Fill(const char* text, std::initializer_list<std::string> args) {
  // Only the first occurrence of each mark is replaced; an argument whose mark is absent is
  // dropped.
  std::string out = Translate(kContext, text);
  int number = 1;
  for (const std::string& arg : args) {
    const std::string mark = "%" + std::to_string(number++);
    const std::size_t at = out.find(mark);
    if (at != std::string::npos) out.replace(at, mark.size(), arg);
  }
  return out;
}

bool IsFlag(std::string_view field) {
  return AsciiEqualNoCase(field, "TRUE") || AsciiEqualNoCase(field, "FALSE");
}

bool HasControlOrBlank(std::string_view text) {
  for (unsigned char c : text) {
    // Tab, space and every byte below them count, as does DEL; bytes above 0x7F pass.
    if (c <= ' ' || c == 0x7F) return true;
  }
  return false;
}

// Why a cookie line is not one libcurl should get; empty when it is a cookie.
std::string ProblemOf(std::string_view line) {
  if (line.size() > TCookieFile::kMaxLineLength) {
    return Fill("longer than %1 bytes", {std::to_string(TCookieFile::kMaxLineLength)});
  }
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    // A trailing tab yields an empty last field, so "a\tb\t" gives three fields.
    fields.push_back(line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  // A cookie with an empty value may lack the last tab.
  if (fields.size() == 6) fields.emplace_back();
  if (fields.size() != 7) {
    return Fill("%1 fields separated by tabs, 7 expected", {std::to_string(fields.size())});
  }
  std::string_view domain = fields[0];
  // The HttpOnly marker is taken off before the domain is checked, so "#HttpOnly_" alone leaves an
  // empty domain and fails.
  if (domain.substr(0, kHttpOnlyPrefix.size()) == kHttpOnlyPrefix) {
    domain.remove_prefix(kHttpOnlyPrefix.size());
  }
  if (domain.empty() || domain == "." || HasControlOrBlank(domain) ||
      domain.find_first_of("/;,") != std::string_view::npos) {
    return Translate(kContext, "the domain is empty or not a host name");
  }
  if (!IsFlag(fields[1])) {
    return Translate(kContext, "the second field (subdomains) is neither TRUE nor FALSE");
  }
  if (fields[2].empty() || fields[2].front() != '/' || HasControlOrBlank(fields[2])) {
    return Translate(kContext, "the path does not start with \"/\"");
  }
  if (!IsFlag(fields[3])) {
    return Translate(kContext, "the fourth field (Secure) is neither TRUE nor FALSE");
  }
  const std::string_view expiry = fields[4];
  long long seconds = 0;
  // from_chars accepts no leading '+' or blank, and the end check rejects "12x". A negative value
  // parses but is refused, while 0 (a session cookie) passes.
  const auto [end, error] = std::from_chars(expiry.data(), expiry.data() + expiry.size(), seconds);
  if (expiry.empty() || error != std::errc() || end != expiry.data() + expiry.size() ||
      seconds < 0) {
    return Translate(kContext, "the expiry is not a number of seconds");
  }
  const std::string_view name = fields[5];
  if (name.empty() || HasControlOrBlank(name) || name.find_first_of(";=") != name.npos) {
    return Translate(kContext, "the name is empty or holds blanks, \";\" or \"=\"");
  }
  const std::string_view value = fields[6];
  for (unsigned char c : value) {
    // Unlike the name, the value may hold spaces and bytes above 0x7F, but not a tab.
    if (c < ' ' || c == 0x7F || c == ';') {
      return Translate(kContext, "the value holds a control character or \";\"");
    }
  }
  if (name.size() + value.size() > kMaxNameAndValue) {
    return Fill("name and value are longer than %1 bytes", {std::to_string(kMaxNameAndValue)});
  }
  return {};
}

// The expiry field of a cookie line as libcurl lists it ("#HttpOnly_" lines included).
bool Expired(std::string_view line, long long now) {
  // Skips four tabs to reach the fifth field; a line with fewer tabs is never treated as expired.
  std::size_t start = 0;
  for (int field = 0; field < 4; ++field) {
    start = line.find('\t', start);
    if (start == std::string_view::npos) return false;
    ++start;
  }
  const std::size_t end = line.find('\t', start);
  // When there is no further tab, end is npos and substr clamps to the rest of the line.
  const std::string_view expiry = line.substr(start, end - start);
  long long seconds = 0;
  const auto [stop, error] = std::from_chars(expiry.data(), expiry.data() + expiry.size(), seconds);
  // A partial number such as "123x" still reads as 123. A value of 0 means a session cookie and
  // never expires, and an expiry equal to now is kept.
  return error == std::errc() && seconds > 0 && seconds < now;
}

}  // namespace

TCookieFile ParseCookieText(std::string_view text) {
  TCookieFile file;
  // Every line is counted, blank and comment lines included, so warnings cite the file's own line
  // numbers.
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // CRLF line ends lose their '\r' here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Whitespace-only lines are skipped, which also guarantees that front() below has a character.
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    if (line.front() == '#' && line.substr(0, kHttpOnlyPrefix.size()) != kHttpOnlyPrefix) continue;
    const std::string problem = ProblemOf(line);
    if (!problem.empty()) {
      ++file.MalformedLines;
      // Past kMaxWarnings, malformed lines are only counted.
      if (file.Warnings.size() < TCookieFile::kMaxWarnings) {
        file.Warnings.push_back(Fill("line %1: %2", {std::to_string(number), problem}));
      }
      continue;
    }
    // Validity is checked before the cap, so lines past kMaxCookies still add to MalformedLines
    // when bad.
    if (file.Lines.size() >= TCookieFile::kMaxCookies) {
      ++file.SkippedCookies;
      continue;
    }
    file.Lines.emplace_back(line);
  }
  return file;
}

Status ReadCookieFile(const std::string& path, TCookieFile& out) {
  std::string text;
  bool exists = false;
  const Status read = ReadFileBounded(path, TCookieFile::kMaxFileSize, &text, &exists);
  if (!read.ok()) return read;
  if (!exists) return Status::Error(Fill("cannot open \"%1\": the file does not exist", {path}));
  out = ParseCookieText(text);
  return Status::Ok();
}

Status WriteCookieFile(const std::string& path, const std::vector<std::string>& lines) {
  std::string text =
      "# Netscape HTTP Cookie File\n"
      "# Written by Brivv. Fields: domain, subdomains, path, Secure, expiry, name, value.\n\n";
  const long long now = static_cast<long long>(std::time(nullptr));
  for (const std::string& line : lines) {
    if (Expired(line, now)) continue;
    text += line;
    text += '\n';
  }
  return WriteFileAtomically(path, text);
}

}  // namespace brivv

/*
 * Parses the header block of an HTTP reply one raw line at a time into a TReplyHead. A status line
 * resets the headers and sets code and reason, supplying the standard reason phrase when the line
 * has none. Folded lines extend the last header's value, lines with a colon add a header, and a
 * blank line reports whether the block was final rather than informational.
 */
#include "engine/reply_header.h"

#include <utility>

namespace brivv {

namespace {

// Strips only spaces and tabs.
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// RFC 9110 15: reason phrases for replies that carry none (HTTP/2 and later).
constexpr std::pair<int, const char*> kStandardReasons[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Content Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {421, "Misdirected Request"},
    {422, "Unprocessable Content"},
    {426, "Upgrade Required"},
    {429, "Too Many Requests"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
};

}  // namespace

// Linear search; an unlisted code gives an empty string.
const char* StandardReason(int code) {
  for (const auto& [number, text] : kStandardReasons) {
    if (number == code) return text;
  }
  return "";
}

bool ReadReplyHeaderLine(std::string_view line, TReplyHead& head) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.substr(0, 5) == "HTTP/") {
    // A new status line begins a header block; an informational (1xx) one went before.
    head.Headers.clear();
    // Takes at most three digits right after the first space: "HTTP/1.1 404 Not Found" gives 404
    // and "Not Found", "HTTP/2 200" gives 200 and "OK". Without a space the code is 0.
    const std::size_t space = line.find(' ');
    const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    int code = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && digits < 3 && rest[digits] >= '0' && rest[digits] <= '9') {
      code = code * 10 + (rest[digits] - '0');
      ++digits;
    }
    head.StatusCode = code;
    const std::string_view reason = digits < rest.size() ? trim(rest.substr(digits)) : "";
    head.StatusText = reason.empty() ? StandardReason(code) : std::string(reason);
    return false;
  }
  // True only at the end of a final block; after a 1xx block false keeps reading, and with no
  // status line seen (code 0) it is true.
  if (line.empty()) return !(head.StatusCode >= 100 && head.StatusCode < 200);
  // A folded line before any header is parsed as an ordinary line below.
  if ((line.front() == ' ' || line.front() == '\t') && !head.Headers.empty()) {
    // obs-fold (RFC 9112 5.2): a continuation of the previous header's value.
    const std::string_view more = trim(line);
    if (!more.empty()) {
      std::string& value = head.Headers.back().Value;
      if (!value.empty()) value += ' ';
      value += more;
    }
    return false;
  }
  const std::size_t colon = line.find(':');
  // Lines without a colon are ignored.
  if (colon == std::string_view::npos) return false;
  // Duplicate names are kept, in arrival order.
  head.Headers.push_back(
      {std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1)))});
  return false;
}

}  // namespace brivv

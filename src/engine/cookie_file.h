#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"

namespace brivv {

// A Netscape cookies file ("cookies.txt"), the format browsers' export add-ons and command-line
// download tools share: one cookie a line, seven fields separated by tabs (domain, whether
// subdomains match, path, Secure, expiry in seconds since 1970 or 0 for the session, name,
// value). A line starting with "#HttpOnly_" is an HttpOnly cookie; other lines starting with
// "#" and blank lines are comments.
struct TCookieFile {
  // A file larger than this is refused, and cookies past kMaxCookies are skipped: libcurl's jar
  // looks cookies of one site up one by one, so a huge file would stall every request.
  static constexpr std::size_t kMaxFileSize = std::size_t{16} << 20;
  static constexpr std::size_t kMaxCookies = 10000;
  static constexpr std::size_t kMaxLineLength = 8192;
  // Warnings kept in Warnings; MalformedLines counts them all.
  static constexpr std::size_t kMaxWarnings = 20;

  std::vector<std::string> Lines;  // the cookie lines as read, without line end
  // "Line N of the cookies file ...: why", never the line's text (it may hold a session's key).
  std::vector<std::string> Warnings;
  std::size_t MalformedLines = 0;
  std::size_t SkippedCookies = 0;  // valid lines past kMaxCookies
};

// Checks every line of a cookies file's text; the valid cookie lines are kept in order.
TCookieFile ParseCookieText(std::string_view text);

// Reads and checks the cookies file at path. Fails when it cannot be read, is not a regular
// file (a FIFO is not waited on) or is larger than kMaxFileSize.
Status ReadCookieFile(const std::string& path, TCookieFile& out);

// Writes cookie lines (as libcurl lists them) to path as a cookies file: the whole file under a
// temporary name in the same folder with mode 0600, then renamed over path, so a symbolic link
// at path is replaced, never written through, and a reader never sees half a file. Cookies
// whose expiry has passed are left out.
Status WriteCookieFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace brivv

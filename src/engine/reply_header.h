#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brivv {

struct THeader {
  std::string Name;
  std::string Value;
};

// A reply's header block as its lines arrive: the status and the headers in the order and
// letter case the server sent them.
struct TReplyHead {
  int StatusCode = 0;  // 0 until a status line came; three digits at most
  std::string StatusText;
  std::vector<THeader> Headers;
};

// Reads one reply-header line (its line end included or not) into head. A status line
// ("HTTP/...") begins a new block, dropping the headers of an informational (1xx) one before
// it; "Name: value" adds a header, names and values without surrounding blanks; a line starting
// with a blank continues the value before it; other lines are ignored. True when the line ended
// the final block: an empty line after a status other than 1xx (or after none).
bool ReadReplyHeaderLine(std::string_view line, TReplyHead& head);

// The standard reason phrase of a status code, empty for a code without one.
const char* StandardReason(int code);

}  // namespace brivv

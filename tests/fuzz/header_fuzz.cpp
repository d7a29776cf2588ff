// libFuzzer target for the reading of reply headers: the input is cut into lines after each line
// feed, as libcurl hands them over, and read until a line ends the block. Aborts when an
// invariant breaks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/reply_header.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

bool blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  brivv::TReplyHead head;
  while (!in.empty()) {
    const std::size_t end = in.find('\n');
    const std::size_t length = end == std::string_view::npos ? in.size() : end + 1;
    const std::string_view line = in.substr(0, length);
    in.remove_prefix(length);
    const bool ended = brivv::ReadReplyHeaderLine(line, head);
    check(head.StatusCode >= 0 && head.StatusCode <= 999);
    if (ended) {
      check(line.find_first_not_of("\r\n") == std::string_view::npos);
      check(head.StatusCode < 100 || head.StatusCode >= 200);
      break;
    }
  }
  for (const brivv::THeader& h : head.Headers) {
    check(h.Name.find(':') == std::string::npos);
    check(h.Name.empty() || (!blank(h.Name.front()) && !blank(h.Name.back())));
    check(h.Value.empty() || (!blank(h.Value.front()) && !blank(h.Value.back())));
    check(h.Value.find('\n') == std::string::npos);
  }
  return 0;
}

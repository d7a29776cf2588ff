// libFuzzer target for the bookmark file reader: any bytes are read without a crash; what was
// read, written again and read back, gives the same text; the unread part starts a line.
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     tests/fuzz/bookmarks_fuzz.cpp src/settings/bookmarks.cpp src/settings/atomic_file.cpp \
//     -o bookmarks_fuzz

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/bookmarks.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  brivv::TBookmarkTree tree;
  std::size_t stoppedAt = 0;
  const brivv::Status read = brivv::ReadBookmarks(content, &tree, &stoppedAt);
  check(stoppedAt <= size);
  check(read.ok() == (stoppedAt == size));
  check(stoppedAt == 0 || stoppedAt == size || content[stoppedAt - 1] == '\n' ||
        content[stoppedAt - 1] == '\r');
  const std::string written = brivv::WriteBookmarks(tree);
  brivv::TBookmarkTree again;
  std::size_t stoppedAgain = 0;
  check(brivv::ReadBookmarks(written, &again, &stoppedAgain).ok());
  check(again.Count() == tree.Count());
  check(brivv::WriteBookmarks(again) == written);
  return 0;
}

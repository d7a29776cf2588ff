// Reading and writing a bookmark file of 100,000 lines: folders ten levels deep at most, most
// lines bookmarks, CR LF line ends.
#include <benchmark/benchmark.h>

#include <string>

#include "settings/bookmarks.h"

namespace {

// Builds 100,000 lines: the header plus lines for i = 1 to 99,999. Every 50th i (1,999 of them) is
// a folder line, and the rest are bookmarks. Each line has one tab per level. The level rises by
// one after each folder, so bookmarks after a level-3 folder sit at level 4. After level 10 the
// level falls back to 1.
std::string LargeFile() {
  std::string out = "Bookmarks\r\n";
  int level = 1;
  for (int i = 1; i < 100000; ++i) {
    if (i % 50 == 0) {
      out += std::string(static_cast<std::size_t>(level), '\t') + "Folder " + std::to_string(i) +
             "\r\n";
      level = level < 10 ? level + 1 : 1;
    } else {
      out += std::string(static_cast<std::size_t>(level), '\t') +
             "Go!: http://www.example.org/section/page" + std::to_string(i) + ".html\r\n";
    }
  }
  return out;
}

void BM_ReadBookmarks100kLines(benchmark::State& state) {
  const std::string file = LargeFile();
  for (auto _ : state) {
    brivv::TBookmarkTree tree;
    std::size_t stoppedAt = 0;
    benchmark::DoNotOptimize(brivv::ReadBookmarks(file, &tree, &stoppedAt));
    benchmark::DoNotOptimize(tree.TopLevel.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadBookmarks100kLines)->Unit(benchmark::kMillisecond);

void BM_WriteBookmarks100kLines(benchmark::State& state) {
  brivv::TBookmarkTree tree;
  std::size_t stoppedAt = 0;
  // The tree is read once, outside the timed loop, so the rounds measure writing alone.
  brivv::ReadBookmarks(LargeFile(), &tree, &stoppedAt);
  for (auto _ : state) benchmark::DoNotOptimize(brivv::WriteBookmarks(tree));
}
BENCHMARK(BM_WriteBookmarks100kLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

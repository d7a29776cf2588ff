// Tokenizing and extracting whole pages into the two lists, as a finished page retrieval does:
// a 50 MiB page of mixed markup and an open-directory listing with 100,000 file links.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench_pages.h"
#include "lists/lists_model.h"
#include "lists/page_extract.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace {

using namespace brivv;

struct Setup {
  Setup() : settings(TSettingsPaths{"/nonexistent/brivv-bench", "/nonexistent/brivv-bench"}) {
    for (const char* ext : {"JPG", "JPEG", "MPEG", "GIF", "BMP", "AVI", "ZIP", "ARG", "RAR",
                            "TXT", "RA"}) {
      settings.AddExtension(ext, true);
    }
    char pattern[] = "/tmp/brivv-bench-XXXXXX";
    if (mkdtemp(pattern)) dir = pattern;
    saveTo.SetPath(dir);
  }
  ~Setup() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  TBrivvIni settings;
  std::string dir;
  TDirectorySnapshot saveTo;
};

void RunExtraction(benchmark::State& state, const std::string& body, const char* base) {
  Setup setup;
  std::size_t entries = 0;
  // The lists live as long as the window and are cleared by each Go, as here.
  TListsModel lists;
  TExtractState extract;
  std::string memo;
  for (auto _ : state) {
    lists.ClearEntries();
    extract.Clear();
    lists.FileView.BeginUpdate();
    lists.LinkView.BeginUpdate();
    TPageExtractor extractor(setup.settings, setup.saveTo, lists.FileView, lists.LinkView,
                             extract);
    TExtractResult result = extractor.ExtractPage(body, base, std::move(memo));
    lists.RefreshLists();
    lists.FileView.EndUpdate();  // the one sort of each list
    lists.LinkView.EndUpdate();
    entries = lists.FileView.Count() + lists.LinkView.Count();
    benchmark::DoNotOptimize(result.MemoText.data());
    memo = std::move(result.MemoText);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * entries));
  state.counters["entries"] = static_cast<double>(entries);
}

void BM_ExtractMixedPage50MiB(benchmark::State& state) {
  static const std::string body = bench::MakeMixedPage(std::size_t{50} << 20);
  RunExtraction(state, body, "http://host/dir/page.html");
}
BENCHMARK(BM_ExtractMixedPage50MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExtractListing100k(benchmark::State& state) {
  static const std::string body = bench::MakeDirectoryListingPage(100000);
  RunExtraction(state, body, "http://host/files/");
}
BENCHMARK(BM_ExtractListing100k)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

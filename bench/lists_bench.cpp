// The list model at 100,000 rows: adding file entries inside one update and sorting them once,
// and re-marking every file entry against the type list and the save-to directory.
//
// The collation follows the environment (LC_ALL / LC_COLLATE), as in the programs.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "lists/entry_list.h"
#include "lists/lists_model.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace {

using brivv::TEntryList;

constexpr int kEntries = 100000;

struct FileName {
  std::string caption;
  std::string url;
};

// Distinct files of one site in a shuffled order, so the sort has real work to do. The texts
// are made in that order, so reading them walks memory forward as a page extraction would.
const std::vector<FileName>& Files() {
  static const std::vector<FileName> files = [] {
    static const char* const types[] = {"zip", "gif", "JPG", "txt", "exe", "png"};
    std::vector<int> order(kEntries);
    for (int i = 0; i < kEntries; ++i) order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(42));
    std::vector<FileName> v;
    v.reserve(kEntries);
    char caption[64];
    for (const int i : order) {
      std::snprintf(caption, sizeof caption, "%s%06d.%s", (i % 3) ? "Photo" : "archive", i,
                    types[i % 6]);
      v.push_back({caption, std::string("http://www.example.com/pub/files/") + caption});
    }
    return v;
  }();
  return files;
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

void AddAll(TEntryList& list) {
  list.BeginUpdate();
  for (const FileName& f : Files()) list.FindOrAddEntry(f.caption, f.url, "", brivv::fsNew);
  list.EndUpdate();
}

// A list made afresh for each round: every byte it uses is new memory to the process.
void BM_FindOrAddEntryAndSortNewList(benchmark::State& state) {
  Files();
  const long faults = MinorFaults();
  for (auto _ : state) {
    TEntryList list;
    AddAll(list);
    benchmark::DoNotOptimize(list.IdAt(0));
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
  state.counters["page_faults"] = benchmark::Counter(static_cast<double>(MinorFaults() - faults),
                                                     benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindOrAddEntryAndSortNewList)->Unit(benchmark::kMillisecond);

// One list cleared between rounds, as the program's lists are cleared between pages.
void BM_FindOrAddEntryAndSortClearedList(benchmark::State& state) {
  Files();
  TEntryList list;
  const long faults = MinorFaults();
  for (auto _ : state) {
    list.ClearEntries();
    AddAll(list);
    benchmark::DoNotOptimize(list.IdAt(0));
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
  state.counters["page_faults"] = benchmark::Counter(static_cast<double>(MinorFaults() - faults),
                                                     benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindOrAddEntryAndSortClearedList)->Unit(benchmark::kMillisecond);

// The closing sort alone, on a list cleared between rounds.
void BM_SortOnEndUpdate(benchmark::State& state) {
  Files();
  TEntryList list;
  for (auto _ : state) {
    state.PauseTiming();
    list.ClearEntries();
    list.BeginUpdate();
    for (const FileName& f : Files()) list.FindOrAddEntry(f.caption, f.url, "", brivv::fsNew);
    state.ResumeTiming();
    list.EndUpdate();
    benchmark::DoNotOptimize(list.IdAt(0));
  }
}
BENCHMARK(BM_SortOnEndUpdate)->Unit(benchmark::kMillisecond)->Iterations(20);

// A batch of 1,000 new entries merged into a sorted list of 100,000, as when links are
// followed and each page adds a few files to the gathered ones.
void BM_MergeSmallBatch(benchmark::State& state) {
  Files();
  TEntryList list;
  std::vector<FileName> extra;
  for (int i = 0; i < 1000; ++i) {
    const std::string caption = "extra" + std::to_string(i * 7919 % 1000) + ".zip";
    extra.push_back({caption, "http://www.example.com/pub/files/" + caption});
  }
  for (auto _ : state) {
    state.PauseTiming();
    list.ClearEntries();
    AddAll(list);
    list.BeginUpdate();
    for (const FileName& f : extra) list.FindOrAddEntry(f.caption, f.url, "", brivv::fsNew);
    state.ResumeTiming();
    list.EndUpdate();
    benchmark::DoNotOptimize(list.IdAt(0));
  }
}
BENCHMARK(BM_MergeSmallBatch)->Unit(benchmark::kMicrosecond)->Iterations(20);

// A second page naming the same files again: every call is a hit.
void BM_FindOrAddEntryExisting(benchmark::State& state) {
  TEntryList list;
  AddAll(list);
  for (auto _ : state) {
    list.BeginUpdate();
    for (const FileName& f : Files()) list.FindOrAddEntry(f.caption, f.url, "", brivv::fsNew);
    list.EndUpdate();
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_FindOrAddEntryExisting)->Unit(benchmark::kMillisecond);

void BM_RemarkFiles(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "brivv-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary directory");
    return;
  }
  // Every tenth file is already in the save-to directory.
  for (int i = 0; i < kEntries; i += 10) std::ofstream(dir + "/" + Files()[i].caption) << "x";
  brivv::TDirectorySnapshot saveTo(dir);
  brivv::TBrivvIni settings(brivv::TSettingsPaths{dir + "/config", dir + "/data"});
  for (const char* type :
       {"ARC", "ARJ", "AVI", "BMP", "DOC", "EXE", "GZ",  "HQX", "JPEG", "LZH", "MID",
        "MOV", "MP3", "MPG", "PDF", "PNG", "TAR", "WAV", "GIF", "JPG",  "ZIP"}) {
    settings.AddExtension(type, true);
  }
  settings.AddExtension("TXT", false);
  brivv::TListsModel model;
  AddAll(model.FileView);
  for (auto _ : state) {
    model.RemarkFiles(settings, saveTo);
    benchmark::DoNotOptimize(model.FileView[0].State);
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_RemarkFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const char* locale = std::setlocale(LC_ALL, "");
  benchmark::AddCustomContext("LC_COLLATE", std::setlocale(LC_COLLATE, nullptr));
  if (!locale) benchmark::AddCustomContext("locale", "environment's locale unavailable, C used");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

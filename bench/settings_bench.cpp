// Load and Save of a large settings store: 1,000 addresses and 100 realms with protected
// passwords, in a temporary configuration directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "settings/brivv_ini.h"
#include "settings/ini_file.h"

namespace {

// These counts fill the store and scale the items reported. BM_SettingsLoad also checks the loaded
// store against them.
constexpr int kUrls = 1000;
constexpr int kRealms = 100;

class Store {
 public:
  // mkdtemp replaces the trailing X's in place with a unique name and creates the directory.
  // m_root takes that name only on success. The configuration and data directories both lie below
  // this root.
  Store() {
    std::string pattern = "/tmp/brivv-settings-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) m_root = pattern;
    m_paths = {m_root + "/config/brivv", m_root + "/data/brivv"};
  }
  // The error_code overload of remove_all reports failure instead of throwing, so the destructor
  // cannot throw. It removes the whole tree under the root.
  ~Store() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }
  const brivv::TSettingsPaths& paths() const { return m_paths; }

  // Builds a store with kUrls addresses and kRealms realms, each realm with its own host, user and
  // password, plus five extensions. It is returned by value, so each benchmark works on its own
  // object.
  brivv::TBrivvIni filled() const {
    brivv::TBrivvIni ini(m_paths);
    ini.SaveLocation = m_root;
    ini.UrlSelected = "http://www.example.net/page/500.html";
    for (int i = 0; i < kUrls; ++i) {
      ini.UrlList.push_back("http://www.example.net/gallery/" + std::to_string(i) + "/index.html");
    }
    for (int i = 0; i < kRealms; ++i) {
      ini.StoreRealm("host" + std::to_string(i) + ".example.net", "\"Members area\"",
                     "user" + std::to_string(i), "password-" + std::to_string(i));
    }
    for (const char* ext : {"JPG", "GIF", "ZIP", "PNG", "MP3"}) ini.AddExtension(ext, true);
    return ini;
  }

 private:
  std::string m_root;
  brivv::TSettingsPaths m_paths;
};

// Every value is new to the store (the store was never loaded), so every password is protected
// and every entry written.
void BM_SettingsSave(benchmark::State& state) {
  Store store;
  const brivv::TBrivvIni filled = store.filled();
  for (auto _ : state) {
    // A fresh copy is made each round, so every Save starts from the same state as the first one.
    brivv::TBrivvIni ini = filled;
    if (!ini.Save()) state.SkipWithError("Save failed");
  }
  // Items are the addresses plus realms per round: 1,100 per iteration, so 10 iterations report
  // 11,000.
  state.SetItemsProcessed(state.iterations() * (kUrls + kRealms));
}
BENCHMARK(BM_SettingsSave)->Unit(benchmark::kMillisecond);

// A program's usual save: one login changed since the load, merged into the file as it is.
void BM_SettingsSaveOneChange(benchmark::State& state) {
  Store store;
  brivv::TBrivvIni filled = store.filled();
  if (!filled.Save()) state.SkipWithError("Save failed");
  // This second object is loaded from what filled just saved. The loop's saves therefore go
  // through a store that has been loaded, not a new one.
  brivv::TBrivvIni ini(store.paths());
  if (!ini.Load()) state.SkipWithError("Load failed");
  int round = 0;
  for (auto _ : state) {
    // ++round gives a new password each iteration ("1", "2", "3" and so on), so each Save has
    // exactly one real change to merge.
    ini.StoreRealm("host7.example.net", "\"Members area\"", "user7", std::to_string(++round));
    if (!ini.Save()) state.SkipWithError("Save failed");
  }
  state.SetItemsProcessed(state.iterations() * (kUrls + kRealms));
}
BENCHMARK(BM_SettingsSaveOneChange)->Unit(benchmark::kMillisecond);

void BM_SettingsLoad(benchmark::State& state) {
  Store store;
  // The if-initializer limits filled to the one Save that writes the file. Only the loaded object
  // is used afterwards.
  if (brivv::TBrivvIni filled = store.filled(); !filled.Save()) {
    state.SkipWithError("Save failed");
  }
  brivv::TBrivvIni ini(store.paths());
  for (auto _ : state) {
    // Load runs again on the same object in every iteration. The entry counts are checked once
    // after the loop, on the state left by the last Load.
    if (!ini.Load()) state.SkipWithError("Load failed");
    benchmark::DoNotOptimize(ini.UrlList.data());
  }
  if (ini.UrlList.size() != kUrls || ini.RealmList.size() != kRealms) {
    state.SkipWithError("store lost entries");
  }
  state.SetItemsProcessed(state.iterations() * (kUrls + kRealms));
}
BENCHMARK(BM_SettingsLoad)->Unit(benchmark::kMillisecond);

// The INI layer alone, without the file system and the encryption.
void BM_IniParseAndSerialize(benchmark::State& state) {
  Store store;
  if (brivv::TBrivvIni filled = store.filled(); !filled.Save()) {
    state.SkipWithError("Save failed");
  }
  brivv::IniFile file;
  // Read's result is discarded. The file is taken from the store's INI path, which the Save above
  // has just written.
  bool exists = false;
  (void)brivv::IniFile::Read(store.paths().IniFile(), &file, &exists);
  // The text is serialized once outside the loop, so the loop times only parsing and serializing
  // in memory. Timing is reported in microseconds.
  const std::string text = file.Serialize();
  for (auto _ : state) {
    const brivv::IniFile parsed = brivv::IniFile::Parse(text);
    benchmark::DoNotOptimize(parsed.Serialize());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_IniParseAndSerialize)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

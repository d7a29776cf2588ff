// From GoButtonClick to "Done." with both lists filled: a page with 100,000 file links served by
// a local nginx, retrieved with its two passes, extracted and sorted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_pages.h"
#include "engine/controller.h"
#include "engine/poll_event_loop.h"
#include "fixtures/nginx_server.h"
#include "fixtures/recording_view.h"
#include "fixtures/temp_dir.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace {

using namespace brivv;

void BM_GoListing100kFromNginx(benchmark::State& state) {
  if (!test::NginxServer::Available()) {
    state.SkipWithError("nginx is not installed");
    return;
  }
  // The listing is written into the temporary site root that nginx serves. The save directory is
  // created before it is handed to TDirectorySnapshot.
  test::TempDir dir;
  test::WriteBytes(dir / "site/index.html", bench::MakeDirectoryListingPage(100000));
  std::filesystem::create_directories(dir / "save");
  test::NginxServer::Options options;
  options.root = dir / "site";
  test::NginxServer nginx(options);
  if (!nginx.Running()) {
    state.SkipWithError(nginx.Error().c_str());
    return;
  }
  TBrivvIni settings(TSettingsPaths{dir / "config", dir / "data"});
  settings.Load();
  TDirectorySnapshot saveTo(dir / "save");
  TPollEventLoop loop;
  test::TRecordingView view;
  TBrivvController controller(loop, settings, saveTo, view);
  // FormCreate runs once, before timing, so each round covers only GoButtonClick through to idle.
  controller.FormCreate();
  for (auto _ : state) {
    view.Address = nginx.Url("/index.html");
    // The address is set again each round so every round fetches the same page. Clearing the
    // recorded calls keeps them from piling up across iterations.
    view.Calls.clear();
    controller.GoButtonClick();
    // The loop runs until the controller is idle, so every step of the retrieval falls inside the
    // timed round.
    loop.RunUntil([&] { return controller.Idle(); });
    if (view.Status[0] != "Done.") state.SkipWithError("the page did not end with Done.");
  }
  // The count is read after the last round. Every round fetches the same page, so one round's file
  // count stands for all of them.
  state.counters["files"] = static_cast<double>(controller.Lists.FileView.Count());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() *
                                               controller.Lists.FileView.Count()));
}
BENCHMARK(BM_GoListing100kFromNginx)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

#!/usr/bin/env bash
# Installs what is missing, builds Brivv and runs every test: the release-with-debug-info build,
# then the same tests under the address and undefined-behaviour sanitizers.
# BRIVV_PRESETS="default" limits the run to the listed presets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
for preset in ${BRIVV_PRESETS:-default asan}; do
  echo "== $preset: configure and build" >&2
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests" >&2
  ctest --preset "$preset" -j "$jobs"
done

# The fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers), each for a
# few seconds: about a minute in all. BRIVV_FUZZ_SECONDS=0 skips them.
seconds=${BRIVV_FUZZ_SECONDS:-10}
if [ "$seconds" != 0 ]; then
  echo "== fuzz: configure and build" >&2
  CC=clang CXX=clang++ cmake --preset default -B build/fuzz -DBRIVV_FUZZ=ON >/dev/null
  targets=$(sed -n 's/^ *brivv_fuzz_target(\([a-z_]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)
  # shellcheck disable=SC2086
  cmake --build build/fuzz -j "$jobs" --target $targets
  for t in $targets; do
    echo "== fuzz: $t for ${seconds}s" >&2
    corpus=build/fuzz/corpus/$t
    mkdir -p "$corpus"
    (cd build/fuzz && "tests/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=0 "corpus/$t" 2>"fuzz-$t.log") || {
      tail -40 "build/fuzz/fuzz-$t.log" >&2
      echo "== fuzz: $t failed; the input is in build/fuzz" >&2
      exit 1
    }
  done
fi

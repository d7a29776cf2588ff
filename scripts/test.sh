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

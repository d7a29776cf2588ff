#!/usr/bin/env bash
# Installs what is missing, builds Brivv and starts its window. An address given here is shown
# in the address box; press Enter (or Go) to retrieve it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
mkdir -p build
log="$PWD/build/start-build.log"
# Say so only when there is something to build: a fresh tree, or sources newer than the last
# build made here.
stamp=build/default/.start-built
since=$stamp
[ -f "$since" ] || since=build/default/src/app/brivv
if [ ! -x build/default/src/app/brivv ]; then
  echo "start: building (first run takes several minutes)" >&2
elif [ -n "$(find src tests bench resources cmake CMakeLists.txt CMakePresets.json \
  -newer "$since" -print -quit)" ]; then
  echo "start: building what changed" >&2
fi
if ! { cmake --preset default && cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)"; } >"$log" 2>&1; then
  echo "start: the build failed; the last lines of its log:" >&2
  tail -n 25 "$log" >&2
  echo "start: the whole log is $log" >&2
  exit 1
fi
touch "$stamp"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "start: no display to open the window on; the terminal program works without one:" >&2
  echo "  build/default/src/cli/brivv-cli --help" >&2
  exit 1
fi
exec build/default/src/app/brivv "$@"

#!/usr/bin/env bash
# Installs what is missing, builds Brivv and starts its window. An address given here is shown
# in the address box; press Enter (or Go) to retrieve it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "start: no display to open the window on; the terminal program works without one:" >&2
  echo "  build/default/src/cli/brivv-cli --help" >&2
  exit 1
fi
exec build/default/src/app/brivv "$@"

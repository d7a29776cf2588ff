#!/usr/bin/env bash
# Installs what is missing, builds Brivv and starts it with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
if [ $# -eq 0 ]; then
  exec build/default/src/cli/brivv-cli --help
fi
exec build/default/src/cli/brivv-cli "$@"

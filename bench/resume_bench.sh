#!/usr/bin/env bash
# Benchmarks continuing a cut download against a full one: brivv-cli get of one large file
# from a local nginx, once from nothing and once with the first 90 % already kept as
# NAME.part (the bytes and the record a cut download leaves: address, final name, nginx's
# ETag, size, in the user.brivv.partial attribute). Each result is checked byte for byte.
# Prints wall time and peak memory (max RSS) of each run.
# Usage: bench/resume_bench.sh [BUILD_DIR] [SIZE_MIB] [RUNS]   (defaults: build/default 1024 3)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/nginx_site.sh
build=${1:-build/default}
size_mib=${2:-1024}
runs=${3:-3}
cli=$PWD/$build/src/cli/brivv-cli
[ -x "$cli" ] || { echo "build brivv-cli first (cmake --build --preset default)" >&2; exit 1; }
command -v nginx >/dev/null || [ -x /usr/sbin/nginx ] || { echo "nginx is missing" >&2; exit 1; }

work=$(mktemp -d /tmp/brivv-resume-bench-XXXXXX)
trap 'kill $(cat "$work/nginx.pid" 2>/dev/null) 2>/dev/null || true; rm -rf "$work"' EXIT
site=$work/site
mkdir -p "$site/big" "$work/out" "$work/home"
echo "generating a ${size_mib} MiB file in $site" >&2
head -c "$((size_mib * 1024 * 1024))" /dev/urandom > "$site/big/big.zip"
echo '<a href="big.zip">big</a>' > "$site/big/index.html"

start_nginx "$work" "$site" big/index.html
etag=$(curl -sI "$base/big/big.zip" | tr -d '\r' | sed -n 's/^[Ee][Tt]ag: //p')
total=$(stat -c %s "$site/big/big.zip")

export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data LC_ALL=C
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY

check() { cmp -s "$work/out/big.zip" "$site/big/big.zip" || echo "the downloaded file differs" >&2; }
# The first 90 % of the file with its record, as a download cut there keeps it.
cut_at_90() {
  head -c "$((total * 9 / 10))" "$site/big/big.zip" > "$work/out/big.zip.part"
  python3 - "$work/out/big.zip.part" "$base/big/big.zip" "$etag" "$total" <<'PY'
import os, sys
path, address, etag, total = sys.argv[1:]
record = "brivv-partial 1\n%s\nbig.zip\n%s\n%s\n" % (address, etag, total)
os.setxattr(path, "user.brivv.partial", record.encode())
PY
}

printf '%-40s %10s %14s\n' "run (${size_mib} MiB file)" "time" "peak memory"
for i in $(seq "$runs"); do
  fresh
  measure "full download #$i" "$cli" get -q --types ZIP -d "$work/out" "$base/big/index.html"
  check
  fresh; cut_at_90
  measure "cut at 90 %, resumed #$i" "$cli" get -q --types ZIP -d "$work/out" "$base/big/index.html"
  check
  [ ! -e "$work/out/big.zip.part" ] || echo "the partial file is still there" >&2
done

#!/usr/bin/env bash
# Benchmarks following links from a server some distance away: a local nginx behind
# latency_proxy (bench/latency_proxy.cpp), serving an index that links PAGES pages, each of
# which links FILES_PER_PAGE files. Runs
#   brivv-cli follow [--parallel N]   beside   wget -r -l1 (the index and every page)
# at each round trip of RTTS_MS, in RUNS interleaved rounds, checks that brivv-cli listed every
# file, and prints the median of each and its ratio to wget's median.
#
# Usage: bench/follow_bench.sh [BUILD_DIR]
# Settings (environment): RTTS_MS="20", TRANSFERS="1 4 8", RUNS=3, PAGES=100, FILES_PER_PAGE=5.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/nginx_site.sh
. bench/latency_runs.sh
build=${1:-build/default}
cli=$PWD/$build/src/cli/brivv-cli
proxy=$PWD/$build/bench/latency_proxy
rtts=${RTTS_MS:-20}
transfers=${TRANSFERS:-1 4 8}
runs=${RUNS:-3}
pages=${PAGES:-100}
per_page=${FILES_PER_PAGE:-5}
prepare_run follow wget python3
site=$work/site
mkdir -p "$site/s" "$work/home"

python3 - "$site/s" "$pages" "$per_page" <<'PY'
import os, sys
folder, pages, per_page = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
index = []
for p in range(pages):
    name = "p-%04d.html" % p
    files = ['<a href="f-%04d-%02d.zip">file %d</a>' % (p, f, f) for f in range(per_page)]
    with open(os.path.join(folder, name), "w") as out:
        out.write("<html><body><h1>Page %d</h1>%s</body></html>\n" % (p, "<br>\n".join(files)))
    index.append('<a href="%s">page %d</a>' % (name, p))
with open(os.path.join(folder, "index.html"), "w") as out:
    out.write("<html><body>%s</body></html>\n" % "<br>\n".join(index))
PY

start_nginx "$work" "$site" s/index.html

export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data LC_ALL=C
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY no_proxy NO_PROXY

tool_names=()
for n in $transfers; do tool_names+=("brivv-cli x$n"); done
tool_names+=("wget -r -l1")
want=$((pages * per_page))

run_tool() {  # NAME: runs it once, prints the milliseconds taken; "fail" when files are missing
  local name=$1 out=$work/out start end got
  rm -rf "$out" && mkdir -p "$out"
  start=$(date +%s%N)
  case $name in
    brivv-cli\ x*)
      "$cli" follow --types ZIP --parallel "${name#brivv-cli x}" -d "$out" \
        "$base/s/index.html" >"$out/list.tsv" 2>/dev/null || true ;;
    wget*)
      wget -q -r -l1 -nd -np -e robots=off -A html -P "$out" "$base/s/index.html" \
        >/dev/null 2>&1 || true ;;
  esac
  end=$(date +%s%N)
  case $name in
    brivv-cli*) got=$(grep -c '^file' "$out/list.tsv" || true) ;;
    wget*) got=$(( $(find "$out" -name 'p-*.html' | wc -l) * per_page )) ;;
  esac
  if [ "$got" -ne "$want" ]; then
    echo "fail"
  else
    echo "$(( (end - start) / 1000000 ))"
  fi
}

printf 'Pages: %d with %d files each; rounds: %d (interleaved); times in seconds (median)\n' \
  "$pages" "$per_page" "$runs"
baseline="wget -r -l1"
failure_text="gather all $want files"
compare_at_round_trips

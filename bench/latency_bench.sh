#!/usr/bin/env bash
# Benchmarks brivv-cli against a server that is some distance away: a local nginx behind
# latency_proxy (bench/latency_proxy.cpp), which holds every byte for half the round trip in
# each direction. Fetches a page with FILES links to files of SIZE_KIB KiB and every file,
#   brivv-cli get --all [--parallel N]   beside   wget -r -l1,   curl (one run, all files, one
#   after the other),   curl -Z with 8 and 64 at once   and   aria2c -j 8 (both handed the file
#   list, so they skip the page)
# at each round trip of RTTS_MS, in RUNS interleaved rounds, and prints the median of each, its
# ratio to wget's median and the connections nginx saw in the last round. SCHEME=https serves
# TLS with HTTP/2 offered and a throw-away CA that every tool is told to trust. With PATTERN="4 8" it also runs bench/request_pattern.py, which
# makes brivv-cli's requests over as many connections and does nothing else: the floor that
# brivv-cli's own work comes on top of.
#
# Usage: bench/latency_bench.sh [BUILD_DIR]
# Settings (environment): SCHEME=http|https, RTTS_MS="20 100" (a round trip of 0 goes straight
# to nginx, without the proxy), TRANSFERS="1 4 8" (transfers at once for brivv-cli; counts
# above 1 need --parallel and are skipped when brivv-cli has no such option), PEERS="curl-Z8
# curl-Z64 aria2c" (those that are installed), RUNS=3, FILES=200,
# SIZE_KIB=8, PATTERN="" (connection counts for request_pattern.py); TMPDIR for the site and
# the downloads (a tmpfs keeps the disk out of the figures).
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/nginx_site.sh
. bench/latency_runs.sh
build=${1:-build/default}
cli=$PWD/$build/src/cli/brivv-cli
proxy=$PWD/$build/bench/latency_proxy
rtts=${RTTS_MS:-20 100}
transfers=${TRANSFERS:-1 4 8}
runs=${RUNS:-3}
files=${FILES:-200}
size_kib=${SIZE_KIB:-8}
pattern=${PATTERN:-}
peers=${PEERS:-curl-Z8 curl-Z64 aria2c}
prepare_run latency wget curl python3 openssl
site=$work/site
mkdir -p "$site/files" "$work/home"

python3 - "$site/files" "$files" "$size_kib" <<'PY'
import os, sys
folder, count, kib = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
links = []
for i in range(count):
    name = "f-%04d.zip" % i
    with open(os.path.join(folder, name), "wb") as f:
        f.write(os.urandom(kib * 1024))
    links.append('<a href="%s">%s</a><br>' % (name, name))
with open(os.path.join(folder, "index.html"), "w") as f:
    f.write("<html><body>%s</body></html>\n" % "\n".join(links))
PY

start_nginx "$work" "$site" files/index.html "${SCHEME:-http}"
ca=()
wget_ca=()
if [ "$scheme" = https ]; then
  ca=(--ca-certificate "$work/ca.pem")
  wget_ca=(--ca-certificate="$work/ca.pem")
fi

export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data LC_ALL=C
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY no_proxy NO_PROXY

# The transfer counts this brivv-cli can run: 1 always, more only with --parallel.
counts=()
for n in $transfers; do
  if [ "$n" -eq 1 ]; then
    counts+=("$n")
  elif grep -q -- '--parallel' <<<"$("$cli" --help 2>&1)"; then
    counts+=("$n")
  else
    echo "skipping $n transfers at once: this brivv-cli has no --parallel" >&2
  fi
done

# Each tool: a name and the command, run in a fresh output directory $out against $base.
tool_names=()
for n in "${counts[@]}"; do tool_names+=("brivv-cli x$n"); done
for n in $pattern; do tool_names+=("pattern x$n"); done
tool_names+=("wget -r -l1" "curl")
for p in $peers; do
  case $p in
    curl-Z8) tool_names+=("curl -Z x8") ;;
    curl-Z64) tool_names+=("curl -Z x64") ;;
    aria2c)
      if command -v aria2c >/dev/null; then tool_names+=("aria2c -j 8")
      else echo "skipping aria2c: not installed (apt install aria2)" >&2; fi ;;
  esac
done

# The file list the peers are handed: what brivv-cli and wget find on the page.
file_urls() { # BASE
  grep -o 'href="[^"]*"' "$site/files/index.html" | sed "s|href=\"\(.*\)\"|$1/files/\1|"
}

run_tool() {  # NAME: runs it once, prints the seconds taken; "fail" when files are missing
  local name=$1 out=$work/out start end got
  rm -rf "$out" && mkdir -p "$out"
  start=$(date +%s%N)
  case $name in
    pattern\ x*)
      # Keeps no file: its own figure, or fail.
      python3 bench/request_pattern.py "$base/files/index.html" "${name#pattern x}" 2>/dev/null ||
        echo fail
      return ;;
    brivv-cli\ x1)
      "$cli" get --all -q --types ZIP "${ca[@]}" -d "$out" "$base/files/index.html" \
        >/dev/null 2>&1 || true ;;
    brivv-cli\ x*)
      "$cli" get --all -q --types ZIP --parallel "${name#brivv-cli x}" "${ca[@]}" -d "$out" \
        "$base/files/index.html" >/dev/null 2>&1 || true ;;
    wget*)
      wget -q -r -l1 -nd -np -e robots=off -A zip,html "${wget_ca[@]}" -P "$out" \
        "$base/files/index.html" >/dev/null 2>&1 || true ;;
    curl)
      # The page, then every file it names, over one connection, as one curl run.
      curl -s "${ca[@]/--ca-certificate/--cacert}" -o "$out/index.html" "$base/files/index.html" &&
        (cd "$out" && grep -o 'href="[^"]*"' index.html | sed "s|href=\"\(.*\)\"|url = \"$base/files/\1\"|" |
          curl -s "${ca[@]/--ca-certificate/--cacert}" --remote-name-all -K -) >/dev/null 2>&1 || true ;;
    curl\ -Z\ x*)
      (cd "$out" && file_urls "$base" | sed 's|^\(.*\)$|url = "\1"|' |
        curl -s -Z --parallel-max "${name#curl -Z x}" "${ca[@]/--ca-certificate/--cacert}" \
          --remote-name-all -K -) >/dev/null 2>&1 || true ;;
    aria2c*)
      file_urls "$base" > "$work/urls.txt"
      aria2c -q -j 8 -x 1 "${wget_ca[@]}" -d "$out" -i "$work/urls.txt" >/dev/null 2>&1 || true ;;
  esac
  end=$(date +%s%N)
  got=$(find "$out" -name '*.zip' -size "${size_kib}k" | wc -l)
  if [ "$got" -ne "$files" ]; then
    echo "fail"
  else
    echo "$(( (end - start) / 1000000 ))"
  fi
}

printf 'Files: %d of %d KiB; rounds: %d (interleaved); times in seconds (median)\n' \
  "$files" "$size_kib" "$runs"
baseline="wget -r -l1"
failure_text="fetch all $files files"
compare_at_round_trips

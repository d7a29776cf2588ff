#!/usr/bin/env bash
# Benchmarks brivv-cli against a local nginx, side by side with wget (and curl) fetching the
# same files in the same run:
#   1. list of a page with 100,000 file links            (brivv-cli list   vs wget -O /dev/null)
#   2. a batch of 2,000 small files                       (brivv-cli get --all vs wget -i)
#   3. one 1 GiB file                                     (brivv-cli get vs curl -o, wget)
# Prints wall time and peak memory (max RSS) of each. Usage: bench/site_bench.sh [BUILD_DIR]
# PARTS="list small big" (the default) picks which of the three run. The site and the downloads
# live under /tmp (BENCH_DIR to place them elsewhere): the file system there is part of the
# measurement.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/nginx_site.sh
build=${1:-build/default}
parts=" ${PARTS:-list small big} "
case $build in /*) cli=$build/src/cli/brivv-cli ;; *) cli=$PWD/$build/src/cli/brivv-cli ;; esac
[ -x "$cli" ] || { echo "build brivv-cli first (cmake --build --preset default)" >&2; exit 1; }
command -v nginx >/dev/null || [ -x /usr/sbin/nginx ] || { echo "nginx is missing" >&2; exit 1; }

work=$(mktemp -d "${BENCH_DIR:-/tmp}/brivv-bench-XXXXXX")
trap 'kill $(cat "$work/nginx.pid" 2>/dev/null) 2>/dev/null || true; rm -rf "$work"' EXIT
site=$work/site
mkdir -p "$site/listing" "$site/small" "$site/big" "$work/out" "$work/home"

echo "generating the site in $site" >&2
python3 - "$site" <<'PY'
import os, sys
site = sys.argv[1]
with open(os.path.join(site, "listing", "index.html"), "w") as f:
    f.write("<html><body><h1>Index</h1><pre>\n")
    for i in range(100000):
        f.write('<a href="file-%06d.zip">file-%06d.zip</a>   15-Dec-2026 10:00   %d\n' % (i, i, 1000 + i))
    f.write("</pre></body></html>\n")
links = []
for i in range(2000):
    name = "s-%04d.zip" % i
    with open(os.path.join(site, "small", name), "wb") as f:
        f.write(os.urandom(2048))
    links.append('<a href="%s">%s</a><br>' % (name, name))
with open(os.path.join(site, "small", "index.html"), "w") as f:
    f.write("<html><body>%s</body></html>\n" % "\n".join(links))
PY
truncate -s 1G "$site/big/big.zip"
echo '<a href="big.zip">big</a>' > "$site/big/index.html"

start_nginx "$work" "$site" big/index.html

export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data LC_ALL=C
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY


printf '%-40s %10s %14s\n' "run" "time" "peak memory"
if [[ $parts == *" list "* ]]; then
  measure "brivv-cli list (100,000 links)" "$cli" list -q "$base/listing/index.html"
  measure "wget the same page" wget -q -O /dev/null "$base/listing/index.html"
fi

if [[ $parts == *" small "* ]]; then
  fresh; measure "brivv-cli get --all (2,000 files)" "$cli" get --all -q --types ZIP -d "$work/out" "$base/small/index.html"
  [ "$(ls "$work/out" | wc -l)" -eq 2000 ] || echo "brivv-cli did not fetch 2,000 files" >&2
  fresh; seq -f "$base/small/s-%04g.zip" 0 1999 > "$work/list.txt"
  measure "wget -i the same 2,000 files" wget -q -P "$work/out" -i "$work/list.txt"
fi

if [[ $parts == *" big "* ]]; then
  fresh; measure "brivv-cli get (1 GiB file)" "$cli" get -q --types ZIP -d "$work/out" "$base/big/index.html"
  fresh; measure "curl -o the same file" curl -s -o "$work/out/big.zip" "$base/big/big.zip"
  fresh; measure "wget the same file" wget -q -P "$work/out" "$base/big/big.zip"
fi

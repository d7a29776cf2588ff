#!/usr/bin/env bash
# Pictures of the window program for a visual check: serves a small generated site on
# 127.0.0.1, runs the screenshot tour (tests/screenshots: the window program on that site) under
# Xvfb (offscreen without xvfb-run), and leaves main.png, login.png, timeout.png, about.png,
# selectdir.png, options-*.png, select.png and the help window (help-contents.png,
# help-search-overwrite.png, help-f1-file-list.png) in ./screenshots/; under Xvfb, with the
# openbox window manager, also whole-screen pictures of a batch: batch-minimised.png,
# batch-404-restored.png, batch-timeout.png, hover-status.png and wide-list.png, the dialogs with
# their frames where they open (frame-*.png), the window as it opens (window-open.png, its sizes
# in window-open.txt) and at 1400 x 1000, and six slow files four at once (several-at-once.png,
# several-at-once-done.png). Settings and
# downloads go to a temporary home. Then the setup program's pages: setup-welcome.png,
# setup-components.png and setup-complete.png, from its window test (which installs into a
# temporary home; BRIVV_SCREENSHOT_DIR tells it where).
#
# `scripts/screenshots.sh --languages [DIR]` takes instead, under Xvfb with openbox, for German,
# Japanese, Hebrew and Russian (LANGUAGE and LANG set to each), the setup program's welcome and
# components pages and the window: with the site's lists, its options pages and a question;
# named <lang>-setup-welcome.png, <lang>-setup-components.png, <lang>-main.png,
# <lang>-options-*.png and <lang>-question.png, in DIR (screenshots/languages without one).
set -euo pipefail
cd "$(dirname "$0")/.."
shots=build/default/tests/screenshots/brivv_screenshots
command -v python3 >/dev/null || { echo "screenshots: python3 serves the test site; install it" >&2; exit 1; }
setup_test=build/default/tests/setup/tst_setup_window
if [ ! -x "$shots" ] || [ ! -x "$setup_test" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j 2 --target brivv_screenshots tst_setup_window >/dev/null
fi

work=$(mktemp -d)
cleanup() {
  [ -n "${server_pid:-}" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

site="$work/site"
mkdir -p "$site/pictures" "$work/home/Downloads" "$work/run"
chmod 700 "$work/run"
{
  echo '<html><head><title>Holiday</title></head><body>'
  echo '<h1>Holiday pictures and programs</h1>'
  echo '<p>Everything from our trip to the coast, and the tools we used.</p>'
  for i in $(seq 1 12); do
    printf '<a href="pictures/beach%02d.jpg"><img src="pictures/thumb%02d.gif" alt="Beach %d"></a>\n' "$i" "$i" "$i"
  done
  echo '<a href="tools.zip">All the tools</a> <a href="readme.txt">Read me</a>'
  echo '<a href="big.zip">The big archive</a> <a href="missing.zip">Gone</a>'
  echo '<a href="stall.zip">From a server that says nothing</a>'
  echo '<a href="notes.pdf">Notes</a>'
  for i in 1 2 3 4 5 6; do echo "<a href=\"slow$i.zip\">Slow part $i</a>"; done
  for p in index2 about contact archive; do echo "<a href=\"$p.html\">The $p page</a>"; done
  echo '<a href="http://example.org/elsewhere.html">Somewhere else</a>'
  echo '</body></html>'
} > "$site/index.html"
touch "$work/home/Downloads/beach01.jpg"
head -c 20000 /dev/zero > "$site/tools.zip"
head -c 20000 /dev/zero > "$site/big.zip"
for i in 1 2 3 4 5 6; do head -c $((i * 700000)) /dev/zero > "$site/slow$i.zip"; done

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
# The site's server: big.zip answers slowly, stall.zip never (the time-out), missing.zip is 404,
# the slow files come in pieces, the first over about a second, each further one a second longer.
python3 - "$port" "$site" >/dev/null 2>&1 <<'PY' &
import functools, http.server, sys, time
class Handler(http.server.SimpleHTTPRequestHandler):
    def delay(self):
        if "stall" in self.path:
            time.sleep(60)
        elif "big" in self.path:
            time.sleep(1.5)
    def do_GET(self):
        self.delay()
        if "slow" in self.path:
            body = open(sys.argv[2] + self.path, "rb").read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            for i in range(0, len(body), 65536):
                self.wfile.write(body[i:i + 65536])
                time.sleep(0.06)
            return
        super().do_GET()
    def do_HEAD(self):
        self.delay()
        super().do_HEAD()
http.server.ThreadingHTTPServer.daemon_threads = True
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])),
    functools.partial(Handler, directory=sys.argv[2])).serve_forever()
PY
server_pid=$!
for _ in $(seq 50); do
  python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 0.2)" 2>/dev/null && break
  sleep 0.1
done

if [ "${1:-}" = "--languages" ]; then
  command -v xvfb-run >/dev/null || { echo "screenshots: --languages needs xvfb-run" >&2; exit 1; }
  out=$(realpath -m "${2:-screenshots/languages}")
  mkdir -p "$out"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
  export XDG_RUNTIME_DIR="$work/run" XDG_DOWNLOAD_DIR="$work/home/Downloads"
  for locale in de_DE ja_JP he_IL ru_RU; do
    lang=${locale%_*}
    LANGUAGE=$locale LANG=$locale.UTF-8 BRIVV_SCREENSHOT_DIR="$out" BRIVV_SCREENSHOT_PREFIX=$lang \
      BRIVV_BINARY_DIR="$PWD/build/default" QT_QPA_PLATFORM=xcb \
      timeout 150 xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
        if command -v openbox >/dev/null; then openbox & sleep 1; fi
        "$0" "$1" "$2" "$3" && "$4" picturesInTheUserLanguage >/dev/null' \
        "$shots" "$out" "http://127.0.0.1:$port/index.html" "$lang" "$setup_test"
  done
  ls -1 "$out"
  exit 0
fi

mkdir -p screenshots
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run" XDG_DOWNLOAD_DIR="$work/home/Downloads"
export BRIVV_SCREENSHOT_DIR="$PWD/screenshots"
address="http://127.0.0.1:$port/index.html"
if command -v xvfb-run >/dev/null; then
  # A window manager draws the captions and minimises; without one the pictures lack frames.
  timeout 150 xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
    if command -v openbox >/dev/null; then openbox & sleep 1; fi
    "$0" "$1" "$2"' "$shots" "$BRIVV_SCREENSHOT_DIR" "$address"
  BRIVV_BINARY_DIR="$PWD/build/default" QT_QPA_PLATFORM=xcb \
    timeout 120 xvfb-run -a -s "-screen 0 1024x700x24" "$setup_test" >/dev/null
else
  QT_QPA_PLATFORM=offscreen timeout 120 "$shots" "$BRIVV_SCREENSHOT_DIR" "$address"
  BRIVV_BINARY_DIR="$PWD/build/default" QT_QPA_PLATFORM=offscreen timeout 120 "$setup_test" >/dev/null
fi
ls -1 screenshots

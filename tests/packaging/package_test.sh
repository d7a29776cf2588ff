#!/usr/bin/env bash
# The Debian package and the desktop files: builds the .deb with CPack, unpacks it into an empty
# root, runs the unpacked brivv-cli and finds the menu entries, the menu folder "Brivv!", icons,
# metainfo and manual pages; validates the entries, the folder and the metainfo, and runs lintian
# on the package when it is installed.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package_test: $*" >&2; exit 1; }

(cd "$build" && cpack --config CPackConfig.cmake -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/brivv_*_*.deb)
[ "$(basename "$deb")" = "brivv_1.02-1_$(dpkg --print-architecture).deb" ] || fail "package named $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libcurl4 libsodium23 libqt6widgets6; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/brivv usr/bin/brivv-cli usr/share/applications/brivv.desktop \
  usr/share/applications/brivv-help.desktop usr/share/metainfo/net.brivv.Brivv.metainfo.xml \
  usr/share/icons/hicolor/48x48/apps/brivv.png usr/share/icons/hicolor/256x256/apps/brivv-help.png \
  usr/share/man/man1/brivv.1.gz usr/share/man/man1/brivv-cli.1.gz usr/share/doc/brivv/copyright \
  usr/share/desktop-directories/brivv.directory etc/xdg/menus/applications-merged/brivv.menu; do
  [ -e "$root/$f" ] || fail "$f missing from the package"
done
# The menu folder: the merge file names the folder's directory entry and both menu entries, and
# as a file in /etc it is a configuration file of the package.
menu="$root/etc/xdg/menus/applications-merged/brivv.menu"
for want in '<Name>Brivv!</Name>' '<Directory>brivv.directory</Directory>' \
  '<Filename>brivv.desktop</Filename>' '<Filename>brivv-help.desktop</Filename>'; do
  grep -qF "$want" "$menu" || fail "brivv.menu lacks $want"
done
if command -v xmllint >/dev/null; then
  xmllint --noout --nonet "$menu" || fail "brivv.menu is not well-formed"
fi
dpkg-deb -e "$deb" "$work/control"
[ "$(cat "$work/control/conffiles")" = /etc/xdg/menus/applications-merged/brivv.menu ] ||
  fail "conffiles: $(cat "$work/control/conffiles" 2>&1)"
version=$(HOME="$work" "$root/usr/bin/brivv-cli" --version)
[ "$version" = "brivv-cli 1.02" ] || fail "brivv-cli --version said: $version"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root"/usr/share/applications/*.desktop \
    "$root"/usr/share/desktop-directories/brivv.directory
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/net.brivv.Brivv.metainfo.xml" >"$work/as.log" ||
    { cat "$work/as.log" >&2; fail "appstreamcli validate"; }
fi
if command -v lintian >/dev/null; then
  lintian --allow-root "$deb" >"$work/lintian.log" 2>&1 || true
  cat "$work/lintian.log"
  ! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors"
fi
echo "package_test: $(basename "$deb") good"

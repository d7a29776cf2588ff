#!/usr/bin/env bash
# Every program and library the build makes: no RPATH or RUNPATH entry that is empty or
# relative, since the loader reads those against the current folder, so a library lying where
# a program is started would be loaded. The installed programs look in $ORIGIN/../lib.
# Usage: rpath_test.sh BUILD_DIR
set -euo pipefail
build=$1
failed=0
checked=0
while IFS= read -r -d '' f; do
  [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  dyn=$(readelf -d "$f" 2>/dev/null | grep -E '\((RPATH|RUNPATH)\)' || true)
  checked=$((checked + 1))
  [ -n "$dyn" ] || continue
  paths=$(sed -n 's/.*\[\(.*\)\]$/\1/p' <<<"$dyn")
  while IFS= read -r line; do
    # Split on ':' keeping empty fields: "a::b" has an empty entry, as has ":a" or "a:".
    IFS=: read -r -a entries <<<"$line:"
    for e in "${entries[@]}"; do
      case "$e" in
        /* | '$ORIGIN' | '$ORIGIN/'*) ;;
        *) echo "rpath_test: $f carries the entry '$e' in [$line]" >&2; failed=1 ;;
      esac
    done
  done <<<"$paths"
done < <(find "$build" -path "$build/*/CMakeFiles" -prune -o -type f \( -perm -u+x -o -name '*.so*' \) -print0)

[ "$checked" -gt 0 ] || { echo "rpath_test: no program found under $build" >&2; exit 1; }

# The programs as installed (the setup program's payload is a `cmake --install` of this build).
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage" >/dev/null
for p in brivv brivv-cli; do
  want='Library rpath: [$ORIGIN/../lib]'
  if ! readelf -d "$stage/bin/$p" | grep -qF "$want"; then
    echo "rpath_test: installed $p lacks $want" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "rpath_test: $checked ELF files checked"
exit "$failed"

#!/usr/bin/env bash
# The rooms' includes point one way. A room's qt/ folder uses the core and the shared Qt room
# (base/qt) only: never another room's qt/ folder, the engine, or a program (app/, cli/, setup/).
# The shared Qt room uses no other qt/ folder and no program. The setup program never reaches into
# the window program. The core includes no qt/ folder and no program.
# Usage: include_rooms_test.sh SOURCE_DIR
set -euo pipefail
src=$1/src
failed=0
checked=0

# Prints why the file may not include the path, or nothing when it may.
forbidden() {
  local file=$1 path=$2 room
  case "$file" in
    base/qt/*)
      case "$path" in
        base/qt/*) ;;
        */qt/*) echo "the shared Qt room uses no other room's qt/ folder" ;;
        app/* | cli/* | setup/*) echo "the shared Qt room uses no program" ;;
      esac
      ;;
    */qt/*)
      room=${file%%/qt/*}
      case "$path" in
        "$room"/qt/* | base/qt/*) ;;
        */qt/*) echo "a qt/ folder uses only its own and the shared Qt room (base/qt)" ;;
        engine/*) echo "a qt/ folder does not depend on the engine (shared types are in base/)" ;;
        app/* | cli/*) echo "a qt/ folder uses no program" ;;
        setup/*) [ "$room" = setup ] || echo "a qt/ folder uses no program" ;;
      esac
      ;;
    setup/*)
      case "$path" in
        app/* | cli/*) echo "the setup program does not reach into another program" ;;
      esac
      ;;
    base/* | page/* | lists/* | settings/* | engine/* | saveto/*)
      case "$path" in
        */qt/* | app/* | cli/* | setup/*) echo "the core uses no qt/ folder and no program" ;;
      esac
      ;;
  esac
}

while IFS= read -r -d '' f; do
  rel=${f#"$src"/}
  checked=$((checked + 1))
  while IFS=: read -r line path; do
    why=$(forbidden "$rel" "$path")
    if [ -n "$why" ]; then
      echo "include_rooms_test: src/$rel:$line includes $path: $why" >&2
      failed=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$f" |
    sed -E 's/^([0-9]+):[^"<]*["<]([^">]*)[">].*/\1:\2/')
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

[ "$checked" -gt 0 ] || { echo "include_rooms_test: no source found under $src" >&2; exit 1; }
[ "$failed" = 0 ] && echo "include_rooms_test: includes of $checked files checked"
exit "$failed"

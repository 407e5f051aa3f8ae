#!/usr/bin/env bash
# Compiles .hfs font sources and draws their sheets, for whoever is drawing glyphs.
#   scripts/preview-font.sh FILE.hfs...
# Sources without a `font` statement are compiled after data/fonts/myfont/base.hfs (the hand
# font's header, punctuation and mirror statement); characters not drawn yet are left out.
# Writes build/preview/sheets/NAME.png (every glyph at font scale), NAME-cga.png and
# NAME-vga.png (the hands at hand sizes 3 and 6, or the prompt screens for the small font),
# NAME being the last file's name, and prints the hands' figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/preview
sheets=$build/sheets
if [ $# -eq 0 ]; then
  echo "usage: scripts/preview-font.sh FILE.hfs..." >&2
  exit 1
fi

sources=()
grep -qE '^[[:space:]]*font[[:space:]]' "$@" || sources+=("$root/data/fonts/myfont/base.hfs")
for f in "$@"; do sources+=("$(realpath "$f")"); done
name=$(basename "${@: -1}" .hfs)
kind=(--hands --report)
grep -qE '^[[:space:]]*font[[:space:]]+LITT' "$@" && kind=(--prompts)

mkdir -p "$build" "$sheets"
(
  flock 9
  if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
    generator=()
    command -v ninja > /dev/null && generator=(-G Ninja)
    if ! cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
        -DHANDORY_TESTS=OFF > "$build/configure.log" 2>&1; then
      rm -f "$build/CMakeCache.txt"
      tail -20 "$build/configure.log"
      exit 1
    fi
  fi
  cmake --build "$build" -j"$(nproc)" --target fontc fontsheet > "$build/build.log" 2>&1 \
    || { tail -40 "$build/build.log"; exit 1; }
) 9> "$build/.lock"

status=0
"$build/tools/fontc/fontc" --allow-missing -o "$sheets/$name.CHR" "${sources[@]}" \
  2> "$sheets/$name.log" || status=$?
grep -v 'is not defined (yet)' "$sheets/$name.log" >&2 || true
[ $status -eq 0 ] || exit $status
"$build/tools/fontsheet/fontsheet" "$sheets/$name.CHR" "$sheets" "${kind[@]}"

#!/usr/bin/env bash
# Builds the fonts and the sheet renderer and draws the contact sheets of MYFONT and SMALL into
# build/sheets: MYFONT.png and SMALL.png (every glyph labelled with its code, at font scale),
# MYFONT-cga.png and MYFONT-vga.png (the hands at hand sizes 3 and 6, each letter's left hand
# beside it), SMALL-cga.png and SMALL-vga.png (the prompts at their places, sizes 4 and 7).
# Prints the hands' operation counts and extents.
#   scripts/render-sheets.sh [BUILD_DIR]     (default build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
sheets=$root/build/sheets
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target fontsheet hdy_fonts
mkdir -p "$sheets"
"$build/tools/fontsheet/fontsheet" "$build/gen/MYFONT.CHR" "$sheets" --hands --report
"$build/tools/fontsheet/fontsheet" "$build/gen/SMALL.CHR" "$sheets" --prompts

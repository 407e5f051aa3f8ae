#!/usr/bin/env bash
# Makes one blind round of the LS1D dictionary pictures for a reviewer who names each picture
# from the picture alone, with the list of words at hand:
#   scripts/blind-pictures.sh ROUND OUT_DIR [BUILD_DIR]      (BUILD_DIR default build/release)
# writes OUT_DIR/pictures-roundROUND/p01.png ... p50.png, the pictures in an order shuffled anew
# for each round, each as the sign page shows it without the word and its two lines: on top the
# CGA page (640x200, hand size 3, its rows stretched to a 4:3 screen), below it the VGA page
# (640x480, hand size 6); OUT_DIR/pictures-roundROUND-words.txt, the 50 words in alphabetical
# order; and the answer key OUT_DIR/keys/pictures-roundROUND.txt, kept outside the pictures.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: scripts/blind-pictures.sh ROUND OUT_DIR [BUILD_DIR]" >&2
  exit 1
fi
root=$(cd "$(dirname "$0")/.." && pwd)
round=$1
out=$(realpath -m "$2")
build=$(realpath -m "${3:-$root/build/release}")
pictures=$out/pictures-round$round
key=$out/keys/pictures-round$round.txt
if [ -e "$pictures" ]; then
  echo "blind-pictures: $pictures exists already; take a new round number" >&2
  exit 1
fi

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j 6 --target test_dictionary ls1d_set
pages=$build/dictionary-pages
rm -rf "$pages"
"$build/tests/dictionary/test_dictionary" \
  --gtest_filter='*DefaultSetPages.ShowTheirTextsAndAreWrittenAsPictures*' > /dev/null

# The pages' word lines start 7 rows above their baselines (170 on CGA, 435 on VGA).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for cga in "$pages"/cga-[0-9][0-9]-*.png; do
  name=$(basename "$cga" .png)
  name=${name#cga-}
  convert "$cga" -crop 640x161+0+0 +repage -sample 100%x240% "$work/cga.png"
  convert "$pages/vga-$name.png" -crop 640x426+0+0 +repage "$work/vga.png"
  convert "$work/cga.png" -size 640x8 xc:gray40 "$work/vga.png" -append -strip "$work/$name.png"
done

mkdir -p "$pictures" "$(dirname "$key")"
: > "$key"
n=0
for page in $(ls "$work"/[0-9][0-9]-*.png | shuf); do
  n=$((n + 1))
  blind=$(printf 'p%02d' "$n")
  word=$(basename "$page" .png)
  word=${word#[0-9][0-9]-}
  cp "$page" "$pictures/$blind.png"
  echo "$blind ${word//_/ }" >> "$key"
done
cut -d' ' -f2- "$key" | sort > "$out/pictures-round$round-words.txt"
echo "$n pictures in $pictures; words in $out/pictures-round$round-words.txt; key in $key"

#!/usr/bin/env bash
# Makes a blind set of the hands for a reviewer who names each drawing alone: every right hand
# (A-Z, 0-9) by itself on CGA 320x200 at hand size 3 (pixels doubled) and on VGA 640x480 at
# size 6, nothing on it that names it, shuffled under neutral names h01.png ... h72.png into
# ROOT/hands-roundN/. The answer key (name, screen, character) goes to ROOT/keys/hands-roundN.txt,
# outside the reviewer's folder. A round already made is never overwritten.
#   scripts/blind-hands.sh N ROOT [BUILD_DIR]     (BUILD_DIR defaults to build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/blind-hands.sh ROUND ROOT [BUILD_DIR]" >&2
  exit 1
fi
round=$1
blind=$(realpath -m "$2")
build=${3:-$root/build/release}
set_dir=$blind/hands-round$round
key=$blind/keys/hands-round$round.txt
if [ -e "$set_dir" ] || [ -e "$key" ]; then
  echo "blind-hands: round $round exists already ($set_dir, $key)" >&2
  exit 1
fi

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"${JOBS:-6}" --target fontsheet hdy_fonts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/fontsheet/fontsheet" "$build/gen/MYFONT.CHR" "$work" --alone > /dev/null

mkdir -p "$set_dir" "$(dirname "$key")"
n=0
: > "$key"
while read -r file; do
  n=$((n + 1))
  name=$(printf 'h%02d.png' "$n")
  cp "$work/$file" "$set_dir/$name"
  stem=${file%.png}
  printf '%s %s %s\n' "$name" "${stem%%-*}" "${stem#*-}" >> "$key"
done < <(cd "$work" && ls cga-?.png vga-?.png | shuf)
echo "$n hands in $set_dir; key in $key"

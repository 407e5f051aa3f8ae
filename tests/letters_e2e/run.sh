#!/usr/bin/env bash
# Starts handory under its own Xvfb with a VGA configuration, presses L and then a letter,
# takes a PrintScreen of the sign and checks it: the mode's size, yellow hand ink about the
# sign centre, none at the corners. Esc and E then end the program with status 0.
# Usage: run.sh <handory binary> <default data folder> <hdy-config-file>
set -euo pipefail
handory=$(realpath "$1")
data=$2
config_file=$(realpath "$3")

source "$(dirname "$0")/../support/window_session.sh"

start_display
# The default record with the VGA presets: driver 9, mode 2, hand size 6, hand colour 14
# (yellow) on black.
prepare_folder vga
start_handory

# Number of pixels of a colour within a w x h area at (x, y).
count() {
  convert "$1" -crop "$2x$3+$4+$5" +repage -format %c histogram:info: |
    awk -v c="#$6" 'index($0, c) { gsub(":", "", $1); n += $1 } END { print n + 0 }'
}

xdotool key l
sleep 0.5
# On a busy machine the Y may come before Letters is ready for it, or the sign may not be drawn
# yet: press Y and PrintScreen again (up to ten times) until the sign shows.
centre=0
for n in $(seq 10); do
  xdotool key y
  sleep 0.5
  xdotool key Print
  shot=$work/$(printf 'handory-%03d.png' "$n")
  wait_for 10 test -s "$shot" || fail "PrintScreen wrote no picture"
  sleep 0.2
  centre=$(count "$shot" 160 160 240 150 FFFF55)
  [ "$centre" -gt 200 ] && break
done
size=$(identify -format '%w %h' "$shot")
[ "$size" = "640 480" ] || fail "picture size: got '$size', want '640 480'"
[ "$centre" -gt 200 ] || fail "only $centre yellow pixels about the sign centre (320, 230)"
corners=$(($(count "$shot" 60 60 0 40 FFFF55) + $(count "$shot" 60 60 580 380 FFFF55)))
[ "$corners" = 0 ] || fail "$corners yellow pixels in the corners, where no sign reaches"
# The left edge of the ink lies as far left of the centre as its right edge lies right of it.
read -r left right < <(convert "$shot" -crop 640x380+0+30 +repage -fill black +opaque '#FFFF55' \
  -trim -format '%X %w' info: | tr -d '+' | awk '{ print $1, $1 + $2 - 1 }')
[ $(((left + right) / 2 - 320)) -le 30 ] && [ $((320 - (left + right) / 2)) -le 30 ] ||
  fail "the sign spans $left-$right, not about x 320"

xdotool key Escape
sleep 0.3
xdotool key e
status=0
wait "$handory_pid" || status=$?
handory_pid=
[ "$status" = 0 ] || fail "exit status after Esc, E: got $status, want 0"
[ -s "$work/stderr" ] && fail "handory wrote to stderr"
echo "PASS: Letters shows the sign of Y about the centre of a 640x480 screen"

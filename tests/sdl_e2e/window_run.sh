#!/usr/bin/env bash
# Starts handory under its own Xvfb in a fresh working folder, moves the bar, takes two
# PrintScreens, checks the pictures, then presses E and expects exit status 0; SIGTERM and
# SIGINT end it with their own statuses.
# Usage: window_run.sh <handory binary> <default data folder> <hdy-config-file>
set -euo pipefail
handory=$(realpath "$1")
data=$2
config_file=$(realpath "$3")

source "$(dirname "$0")/../support/window_session.sh"

screenshot() {
  local name=$1
  xdotool key Print
  wait_for 10 test -s "$work/$name" && sleep 0.2 && return 0
  kill -0 "$handory_pid" 2>/dev/null || fail "handory ended before PrintScreen wrote $name"
  fail "PrintScreen wrote no $name (focus $(xdotool getwindowfocus), window $(window_id))"
}

pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info:; }
# "<number of colours> <colour of the first pixel>" of a w x h area at (x, y).
area() { convert "$1" -crop "$2x$3+$4+$5" +repage -format '%k %[hex:p{0,0}]' info:; }

expect() {
  local what=$1 got=$2 want=$3
  [ "$got" = "$want" ] || fail "$what: got '$got', want '$want'"
}

# Some row of the main menu's top frame edge (screen row 5, columns 33-46 between the corners)
# is one white line all the way across, ninth dots included.
frame_unbroken() {
  local shot=$1 y
  for y in $(seq 64 79); do
    [ "$(area "$shot" 126 1 288 "$y")" = "1 FFFFFF" ] && return 0
  done
  return 1
}

check_main_menu() {
  local shot=$1 bar_row=$2
  expect "$shot size" "$(identify -format '%w %h' "$shot")" "720 400"
  expect "background" "$(pixel "$shot" 5 5)" "0000AA"
  expect "row 2 left of the title" "$(area "$shot" 171 16 0 16)" "1 0000AA"
  expect "title colours" "$(area "$shot" 135 16 171 16 | cut -d' ' -f1)" "2"
  convert "$shot" -crop 135x16+171+16 +repage -format %c histogram:info: | grep -q FFFFFF ||
    fail "the title has no white ink"
  frame_unbroken "$shot" || fail "the menu frame's top edge is broken"
  local y=$(((bar_row - 1) * 16))
  expect "bar at row $bar_row" "$(area "$shot" 45 16 306 "$y")" "2 AA00AA"
  convert "$shot" -crop "45x16+306+$y" +repage -format %c histogram:info: | grep -q FFFF55 ||
    fail "the bar at row $bar_row has no yellow text"
}

start_display
# The default record.
prepare_folder cga
start_handory
screenshot handory-001.png
check_main_menu "$work/handory-001.png" 6
xdotool key Down
screenshot handory-002.png
check_main_menu "$work/handory-002.png" 7
cmp -s "$work/handory-001.png" "$work/handory-002.png" && fail "the second screenshot replaced the first"

xdotool key e
status=0
wait "$handory_pid" || status=$?
handory_pid=
expect "exit status after E" "$status" 0
[ -s "$work/stderr" ] && fail "handory wrote to stderr"

# A signal from outside ends the process as that signal, never as the user's Exit.
for signal in TERM INT; do
  start_handory
  kill -"$signal" "$handory_pid"
  status=0
  wait "$handory_pid" || status=$?
  handory_pid=
  expect "exit status after SIG$signal" "$status" $((128 + $(kill -l "$signal")))
done
echo "PASS: window, keys, screenshots, exit and signals"

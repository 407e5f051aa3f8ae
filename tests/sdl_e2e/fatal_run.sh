#!/usr/bin/env bash
# A fatal message that the program takes no key for: with a graphics mode the VGA driver has not
# (mode 7), Letters ends the program with "Graphics error". The window keeps that last screen up
# instead of vanishing, the message goes to stderr, and a key ends it with status 1. Ctrl+F12
# saves a screenshot there as PrintScreen does.
# Usage: fatal_run.sh <handory binary> <default data folder> <hdy-config-file>
set -euo pipefail
handory=$(realpath "$1")
data=$2
config_file=$(realpath "$3")

source "$(dirname "$0")/../support/window_session.sh"

start_display
prepare_folder vga 7
start_handory
xdotool key l
wait_for 10 grep -q "Graphics error" "$work/stderr" ||
  fail "the message did not reach stderr"
sleep 1
kill -0 "$handory_pid" 2>/dev/null || fail "the window closed without waiting for a key"

xdotool key ctrl+F12
wait_for 10 test -s "$work/handory-001.png" || fail "Ctrl+F12 wrote no screenshot"
kill -0 "$handory_pid" 2>/dev/null || fail "Ctrl+F12 ended the program"
convert "$work/handory-001.png" -crop 720x80+0+0 +repage -format %c histogram:info: |
  grep -q FFFFFF || fail "the screenshot shows no message text"

xdotool key space
status=0
wait "$handory_pid" || status=$?
handory_pid=
[ "$status" = 1 ] || fail "exit status after the key: got $status, want 1"
echo "PASS: the fatal message stays in the window for a key, and goes to stderr"

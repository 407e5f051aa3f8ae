#!/usr/bin/env bash
# Prints Handory's figures; no pass or fail. Usage: bench/run.sh <release build folder>
#   start-up: handory's exec-to-first-frame time against a bare SDL2 window, as a ratio
#   idle: CPU time handory uses in 10 s on the main menu (cursor hidden), and on a screen
#         whose cursor blinks (the notice about a missing HDY.CFG)
#   pace: Textfile spelling HELLO... over HANDORY_BENCH_SIGNS signs (default 1000) at 0.1 s and
#         0.5 s, timed from the presented frames, in the window and on the scripted host
#   HELLO: Words spelling HELLO at 0.5 s, the window watched from outside, its frames saved
#   in process: main menu redraw, stroked text, rasterising (Google Benchmark)
#   terminal frames: bytes and CPU time per sign of A-Z at 80x25 and 200x60
#   web page: bytes kept offline, offline reload to the first screen, key sizes on a phone
set -euo pipefail
build=$(realpath "$1")
runs=${HANDORY_BENCH_RUNS:-15}
idle_seconds=10

signs=${HANDORY_BENCH_SIGNS:-1000}

if ! cmake --build "$build" --target handory hdy_bench hdy_startup_probe hdy_bare_window \
  hdy_pace_probe hdy_window_frames hdy_terminal_frames hdy-config-file \
  -j "$(nproc)" >/tmp/handory-bench-build.log 2>&1; then
  cat /tmp/handory-bench-build.log >&2
  exit 1
fi

# The working folder, the cleanup, wait_for and the virtual display are the window tests' own.
source "$(dirname "$0")/../tests/support/window_session.sh"

# A working folder like that of `make run` (the data set: dictionaries, fonts, texts), with the
# default configuration saved, so that start-up goes straight to the main menu.
prepare_folder() {
  mkdir "$work/run"
  find "$build/data" -maxdepth 1 -type f \( -iname '*.dct' -o -iname '*.chr' -o -iname '*.txt' \) \
    -exec cp {} "$work/run/" \;
  "$build/hdy-config-file" cga >"$work/run/HDY.CFG"
}

# Milliseconds from exec to exit of one run.
run_ms() {
  local start end
  start=$(date +%s%N)
  (cd "$work/run" && "$@" >/dev/null 2>&1)
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

startup_figures() {
  local probe=() bare=() i
  for i in $(seq "$runs"); do
    probe+=("$(run_ms "$build/bench/hdy_startup_probe")")
    bare+=("$(run_ms "$build/bench/hdy_bare_window")")
  done
  local p b
  p=$(printf '%s\n' "${probe[@]}" | median)
  b=$(printf '%s\n' "${bare[@]}" | median)
  echo "start-up to first frame (median of $runs, Xvfb): handory ${p} ms, bare SDL2 window ${b} ms," \
    "ratio $(awk -v p="$p" -v b="$b" 'BEGIN { printf "%.2f", p / (b > 0 ? b : 1) }')"
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
has_window() { [ -n "$(xdotool search --name '^Handory$' 2>/dev/null)" ]; }

# CPU time of a handory started in `folder`, over idle_seconds once its window is up.
idle_figures() {
  local folder=$1 what=$2
  (cd "$folder" && exec "$build/handory" >/dev/null 2>&1) &
  handory_pid=$!
  wait_for 20 has_window
  sleep 1
  local before after hz
  before=$(cpu_ticks "$handory_pid")
  sleep "$idle_seconds"
  after=$(cpu_ticks "$handory_pid")
  hz=$(getconf CLK_TCK)
  echo "idle $what: $(((after - before) * 1000 / hz)) ms CPU in ${idle_seconds} s" \
    "(clock tick $((1000 / hz)) ms)"
  kill "$handory_pid"
  wait "$handory_pid" || true
  handory_pid=
}

# The scripted host presents at no cost and at 40 ms a frame, what the window took under load.
pace_figures() {
  local ms present
  for ms in 100 500; do
    echo "pace, $signs signs of $ms ms, window (Xvfb):"
    "$build/bench/hdy_pace_probe" window "$ms" "$signs"
    for present in 0 40; do
      echo "pace, $signs signs of $ms ms, scripted host presenting in $present ms:"
      "$build/bench/hdy_pace_probe" scripted "$ms" "$signs" "$present"
    done
  done
}

# Each change of the window's picture and how long it stayed, from outside the program.
hello_frames() {
  local frames=$build/bench/hello-frames win watcher
  rm -rf "$frames" && mkdir -p "$frames"
  (cd "$work/run" && exec "$build/handory" >/dev/null 2>&1) &
  handory_pid=$!
  wait_for 20 has_window
  win=$(xdotool search --name '^Handory$' | head -n1)
  xdotool windowfocus --sync "$win"
  sleep 1 && xdotool type --delay 150 w
  sleep 1 && xdotool type --delay 100 hello
  sleep 0.5
  "$build/bench/hdy_window_frames" "$win" 5 "$frames" >"$frames/changes.txt" &
  watcher=$!
  sleep 0.3 && xdotool key Return
  wait "$watcher"
  kill "$handory_pid" && wait "$handory_pid" || true
  handory_pid=
  echo "HELLO in Words at 0.5 s, the window watched from outside (pictures in $frames):"
  awk 'NR > 1 { printf "  %-6s %7.1f ms  %s\n", kind, $1 - at, name }
       { at = $1; kind = $3; name = $4 }' "$frames/changes.txt"
}

start_display
prepare_folder
hello_frames
pace_figures
startup_figures
idle_figures "$work/run" "on the main menu"
mkdir "$work/unconfigured"
idle_figures "$work/unconfigured" "on a screen with a blinking cursor"
(cd "$work" && "$build/bench/hdy_bench")

# The web page, built from this build where emscripten and chromium are installed.
if bash "$(dirname "$0")/../tests/web/prepare_page.sh" "$(dirname "$0")/.." "$build" "$build/web"; then
  node "$(dirname "$0")/web_page.js" "$build/web/site"
else
  echo "web page: not measured"
fi
"$build/bench/hdy_terminal_frames"

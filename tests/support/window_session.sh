# Sourced by the window end-to-end tests: a fresh working folder, a virtual X display of its own,
# the data set and a configuration in the folder, and handory started in its window.
# Needs $handory (the binary) and $data (the default data folder) set by the caller.

work=$(mktemp -d)
xvfb_pid=
handory_pid=
cleanup() {
  [ -n "$handory_pid" ] && kill "$handory_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/stderr" ] && sed 's/^/handory: /' "$work/stderr" >&2
  exit 1
}

# Polls a command every 0.1 s for up to `seconds`.
wait_for() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# The default data set (dictionaries, fonts, texts) and an HDY.CFG that hdy-config-file
# ($config_file) makes from the arguments, so that no notice about a missing configuration comes
# first.
prepare_folder() {
  if [ -d "$data" ]; then
    find "$data" -maxdepth 1 -type f \( -iname '*.dct' -o -iname '*.chr' -o -iname '*.txt' \) \
      -exec cp {} "$work/" \;
  fi
  "$config_file" "$@" >"$work/HDY.CFG" || fail "hdy-config-file made no HDY.CFG"
}

window_id() { xdotool search --onlyvisible --name '^Handory$' 2>/dev/null | head -n1; }
has_window() { [ -n "$(window_id)" ]; }

start_handory() {
  # SDL's X11, D-Bus and GL libraries keep allocations until exit that LeakSanitizer reports
  # as leaks; they are not ours, so only leak checking is off here (every other check stays).
  (cd "$work" && ASAN_OPTIONS=detect_leaks=0 exec "$handory" >"$work/stdout" 2>"$work/stderr") &
  handory_pid=$!
  wait_for 30 has_window || fail "no window titled Handory appeared"
  xdotool windowfocus --sync "$(window_id)"
}

#!/usr/bin/env bash
# handory-tty end to end, inside tmux at 80x25: the title screen and its menu, Setup, Help,
# a sign in Letters, Words, Textfile and Quiz, a Dictionary sign page, a resize below 80x25 and
# back, and the terminal given back on Exit, Ctrl+C and every signal that ends a process, and
# taken again after a stop and fg; the characters sent with LANG=C and on the Linux console, and
# the message a dumb terminal gets.
# Usage: run.sh <handory-tty> <folder of the default data set> <hdy-config-file>
set -euo pipefail
export LC_ALL=C.UTF-8 # substrings and counts by character, not byte

binary=$(realpath "$1")
data=$2
config_file=$(realpath "$3")
work=$(mktemp -d)
# Each run has a tmux server of its own, so that none is met while it shuts down.
runs=0
tmux=(tmux)
finish() {
  for ((i = 1; i <= runs; i++)); do
    tmux -L "handory-e2e-$$-$i" kill-server 2>/dev/null || true
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/handory-e2e-$$-$i"
  done
  rm -rf "$work"
}
trap finish EXIT

# The default configuration record, so that no notice waits for a key.
"$config_file" cga >"$work/HDY.CFG"
for f in "$data"/*; do [ -f "$f" ] && cp "$f" "$work/"; done

screen() { "${tmux[@]}" capture-pane -p -t e2e; }
pane() { "${tmux[@]}" display -p -t e2e "$1"; }
press() { "${tmux[@]}" send-keys -t e2e "$@"; }
fail() {
  echo "FAIL: $*"
  echo "--- the screen ---"
  screen || true
  exit 1
}
step() { echo "ok: $*"; }

# Waits until a test passes on the screen, for at most ten seconds.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + 10))
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.1
  done
}
shows() { screen | grep -qF -- "$1"; }
matches() { screen | grep -qE -- "$1"; }
# The menu bar's magenta background on a label.
highlighted() { "${tmux[@]}" capture-pane -p -e -t e2e | sed -n "$1p" | grep -qF -- "45m$2"; }
hides() { ! shows "$1"; }
wait_for() { wait_until "no \"$1\" on the screen" shows "$1"; }
wait_gone() { wait_until "\"$1\" stays on the screen" hides "$1"; }

# Text at a column and row, both from 1.
text_at() { local line; line=$(screen | sed -n "$2p"); echo "${line:$1-1:$3}"; }
expect_at() {
  local got
  got=$(text_at "$1" "$2" "${#3}")
  [ "$got" = "$3" ] || fail "column $1 row $2: \"$got\" where \"$3\" belongs"
}

# Characters other than blanks in the middle of the screen, where the sign is drawn.
ink() { screen | sed -n 4,21p | tr -d ' \n' | wc -m; }
more_ink_than() { (($(ink) > $1)); }
# A mode may drop keys typed while it spells, so Esc is pressed until the menu is back.
esc_to_menu() {
  press Escape
  sleep 0.5
  shows "**  Handory  **"
}

# A tmux server of its own running `command` in a pane of 80x25.
new_pane() {
  "${tmux[@]}" kill-server 2>/dev/null || true
  runs=$((runs + 1))
  tmux=(tmux -L "handory-e2e-$$-$runs" -f /dev/null)
  "${tmux[@]}" new-session -d -s e2e -x 80 -y 25 "$1"
}

# Starts handory-tty in a new tmux; arguments are variables for its environment (NAME=value).
start() {
  new_pane "cd '$work' && env -u COLORTERM $* '$binary'; echo handory-exit=\$?; exec sleep 600"
}

# In an interactive shell with job control, as a user starts it (fg works there). The status is
# asked for once the program has given the terminal back: a stopped job lets a list run on.
start_in_shell() {
  new_pane "env -u COLORTERM PS1='$ ' HISTFILE=/dev/null bash --norc --noprofile -i"
  wait_for '$'
  press "cd '$work' && '$binary'" Enter
}
alternate_left() { [ "$(pane '#{alternate_on}')" = 0 ]; }
ask_status() {
  wait_until "the program does not end" alternate_left
  press "echo handory-\"exit=\$?\"" Enter
}

# The pane's terminal modes as stty names them, one a line.
modes() { stty -F "$(pane '#{pane_tty}')" -a | tr ' ;' '\n\n'; }
has_modes() {
  local mode
  for mode; do modes | grep -qx -- "$mode" || return 1; done
}

# After the program: its status (a pattern) on the normal screen, the alternate screen left,
# the cursor on, autowrap on, the line discipline's modes back.
expect_end() {
  wait_for "handory-exit="
  screen | grep -qE -- "^handory-exit=($1)\$" || fail "exit status other than $1"
  screen_given_back
  has_modes icanon echo isig || fail "the terminal is still in raw mode: $(modes | xargs)"
  hides "**  Handory  **" || fail "the program's screen stays on the normal screen"
}

screen_given_back() {
  [ "$(pane '#{alternate_on}')" = 0 ] || fail "the alternate screen is still on"
  [ "$(pane '#{cursor_flag}')" = 1 ] || fail "the cursor is still hidden"
  [ "$(pane '#{wrap_flag}')" = 1 ] || fail "autowrap is still off"
}

# The program's terminal: alternate screen, raw mode, no autowrap, the menu's cursor hidden.
expect_taken() {
  [ "$(pane '#{alternate_on}')" = 1 ] || fail "the alternate screen is not taken"
  [ "$(pane '#{cursor_flag}')" = 0 ] || fail "the cursor shows on the menu"
  [ "$(pane '#{wrap_flag}')" = 0 ] || fail "autowrap is on"
  has_modes -icanon -echo -isig || fail "the terminal is not in raw mode: $(modes | xargs)"
}

title_screen() {
  wait_for "**  Handory  **"
  expect_at 20 2 "**  Handory  **"
  local row=6
  for item in Letters Words Textfile Quiz Dictionary Setup "Help (F1)" Exit; do
    expect_at 35 $row "$item"
    row=$((row + 1))
  done
  expect_at 18 24 "Use arrow keys to select, then press <ENTER>."
}

if [ ! -e "$work/LS1D.DCT" ]; then
  # Without the dictionary the program stops at start, and its message stays readable.
  start
  wait_for "Can't open dictionary file."
  press x
  expect_end 1
  shows "Can't open dictionary file." || fail "the message did not stay"
  step "no dictionary: message, status 1, terminal restored"
  echo "SKIPPED the menu runs: no dictionary in $data"
  exit 77
fi

start
title_screen
step "title screen and main menu"

press Down
wait_until "Down does not move the bar to Words" highlighted 7 Words
press Up
wait_until "Up does not move the bar back to Letters" highlighted 6 Letters
step "the bar follows the arrow keys"

press s
wait_for "S E T U P"
press Escape
wait_for "Save new configuration file (Y/N)?"
press n
title_screen
step "Setup opened and left without saving"

press h
wait_for "Letters:     Press a key, see the sign for that letter."
press Space
wait_for "Help:        View help file. (You are here)."
press Space
title_screen
step "Help, both pages"

press l
wait_gone "**  Handory  **"
sleep 0.5
before=$(ink)
press b
wait_until "no sign drawn for B" more_ink_than $((before + 40))
step "Letters drew the sign of B ($before characters before, $(ink) after)"
press Escape
title_screen
step "Letters left with Esc"

# The other graphics modes: each draws a sign and Esc brings the menu back.
for mode in "w:Words" "t:Textfile" "q:Quiz"; do
  press "${mode%%:*}"
  wait_gone "**  Handory  **"
  [ "${mode%%:*}" = w ] && press a b Enter
  wait_until "no sign in ${mode#*:}" more_ink_than 40
  wait_until "Esc does not leave ${mode#*:}" esc_to_menu
  title_screen
  step "${mode#*:} drew a sign and was left with Esc"
done

press d
wait_for "Use arrow keys to highlight sign, then press <ENTER>."
press Enter
wait_gone "Use arrow keys to highlight sign"
wait_until "no sign picture on the dictionary's sign page" more_ink_than 40
wait_for "AGAIN"
wait_for "Left flat hand, palm up. Right bent hand (fingers together), palm up, beside."
wait_for "Arc the right hand up and over, tapping its fingertips into the left palm."
press Escape
wait_for "Use arrow keys to highlight sign, then press <ENTER>."
press Escape
title_screen
step "Dictionary: the grid, a sign page with its word and two lines as text, back to the menu"

# Text drawn on the graphics screens is written as characters: prompts, what is typed, the
# quiz's verdict.
press w
wait_for "<ENTER> to display        <ESC> - main menu."
press h i
wait_for "Type word(s):"
wait_until "the typed word is not on the screen" matches 'Type word\(s\): +HI$'
wait_until "Esc does not leave Words" esc_to_menu
press q
wait_for "Letter:"
sleep 0.3 # keys typed while the question is drawn are drained
press a
wait_until "no verdict after an answer" matches 'Correct!|Try again\.'
wait_until "Esc does not leave Quiz" esc_to_menu
title_screen
step "Words' typed text and Quiz's verdict read as text"

"${tmux[@]}" resize-window -t e2e -x 70 -y 20
wait_for "please enlarge"
press s # unseen, so not taken
sleep 0.3
"${tmux[@]}" resize-window -t e2e -x 80 -y 25
title_screen
step "a terminal below 80x25 asks to be enlarged and takes no keys; at 80x25 the menu returns"

press e
expect_end 0
step "Exit: status 0, terminal restored"

start
title_screen
press C-c
expect_end 0
step "Ctrl+C: status 0, terminal restored"

# Every signal whose default action ends a process (real-time ones too) gives the terminal back
# and ends with its own status, 128 + its number; a crash ends by the sanitizer's report or the
# default action, whichever the build has.
for signal in HUP INT QUIT TRAP USR1 USR2 PIPE ALRM TERM STKFLT XCPU XFSZ VTALRM PROF IO PWR SYS \
  RTMIN RTMAX SEGV; do
  start
  title_screen
  shell_pid=$(pane '#{pane_pid}')
  kill -"$signal" "$(cat "/proc/$shell_pid/task/$shell_pid/children")"
  if [ "$signal" = SEGV ]; then expect_end '[1-9][0-9]*'; else expect_end $((128 + $(kill -l "$signal"))); fi
  step "SIG$signal: status $(screen | grep -oE 'handory-exit=[0-9]+'), terminal restored"
done

# Stopped from outside and brought back with fg: SIGTSTP gives the terminal to the shell while
# stopped; SIGSTOP cannot be seen, and the shell sets its own modes. Either way the program takes
# the terminal again, draws its screen anew and reads keys as before.
for signal in TSTP STOP; do
  start_in_shell
  title_screen
  expect_taken
  shell_pid=$(pane '#{pane_pid}')
  kill -"$signal" "$(cat "/proc/$shell_pid/task/$shell_pid/children")"
  wait_for "Stopped"
  # The shell's line editor has the modes now: only the screen is ours to check.
  if [ "$signal" = TSTP ]; then screen_given_back; fi
  press "fg" Enter
  title_screen
  expect_taken
  press Down
  wait_until "Down does not move the bar after fg" highlighted 7 Words
  press e
  ask_status
  wait_for "handory-exit=0"
  screen_given_back  # and the modes to the shell's line editor
  step "SIG$signal and fg: the terminal taken again, keys read, Exit gives it back"
done

# The bytes a run sends, caught as they reach the pane, while the menu, a sign (M) and the menu
# again are drawn; arguments are the run's environment.
bytes_sent() {
  local bytes=$work/bytes-$((runs + 1))
  : >"$bytes"
  start "$@"
  "${tmux[@]}" pipe-pane -t e2e -o "cat >>'$bytes'"
  title_screen
  press l
  wait_gone "**  Handory  **"
  sleep 0.5
  press m
  wait_until "no sign drawn for M" more_ink_than 40
  wait_until "Esc does not leave Letters" esc_to_menu
  press e
  expect_end 0
  "${tmux[@]}" pipe-pane -t e2e
  sent=$bytes
}

bytes_sent LC_ALL=C LANG=C
[ -s "$sent" ] || fail "no bytes caught"
LC_ALL=C grep -q $'[\x80-\xff]' "$sent" && fail "with LANG=C a byte above 0x7F was sent"
step "LANG=C: menu and sign in ASCII only"

bytes_sent TERM=linux
LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' "$sent" && fail "braille was sent to TERM=linux"
LC_ALL=C grep -q $'\xe2\x96[\x94-\x9f]' "$sent" && fail "quadrant blocks were sent to TERM=linux"
LC_ALL=C grep -q $'\xe2\x96[\x80-\x93]' "$sent" || fail "no block characters for the sign on TERM=linux"
step "TERM=linux: the sign in block and shade characters, no braille or quadrants"

start TERM=dumb
expect_end 1
shows "cannot place its cursor" || fail "no message for TERM=dumb"
step "TERM=dumb: one line, status 1"


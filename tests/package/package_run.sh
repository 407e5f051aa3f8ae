#!/usr/bin/env bash
# Unpacks the Debian package into a temporary root (it is never installed on this machine),
# checks what it holds, then runs its launcher under Xvfb with a temporary HOME: the title
# screen, a Setup change saved and kept in the next run, the default data copied once and never
# over the user's own files; and the launcher's errors.
# Usage: package_run.sh <handory_*.deb>
set -euo pipefail
deb=$(realpath "$1")

source "$(dirname "$0")/../support/window_session.sh"

expect() {
  local what=$1 got=$2 want=$3
  [ "$got" = "$want" ] || fail "$what: got '$got', want '$want'"
}

root=$work/root
dpkg-deb -x "$deb" "$root"
contents=$(dpkg-deb -c "$deb")
for file in bin/handory bin/handory-tty bin/handory-launcher share/handory/LS1D.DCT \
  share/handory/LS1S.CHR share/handory/HDY.TXT share/applications/org.handory.Handory.desktop \
  share/metainfo/org.handory.Handory.metainfo.xml share/man/man1/handory.1.gz \
  share/icons/hicolor/48x48/apps/org.handory.Handory.png \
  share/icons/hicolor/scalable/apps/org.handory.Handory.svg; do
  grep -q " \./usr/$file\$" <<<"$contents" || fail "the package lacks /usr/$file"
done
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop entry invalid"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.xml >/dev/null || fail "metainfo invalid"
for page in handory handory-tty handory-launcher; do
  warnings=$(cd "$root/usr/share/man" && man --warnings -l "man1/$page.1.gz" 2>&1 >/dev/null)
  expect "warnings of the manual page $page" "$warnings" ""
done

export HOME=$work/home XDG_DATA_HOME=$work/home/data
folder=$XDG_DATA_HOME/handory
mkdir -p "$HOME"

launch() {
  ("$root/usr/bin/handory-launcher" >"$work/stdout" 2>"$work/stderr") &
  handory_pid=$!
  wait_for 30 has_window || fail "no window titled Handory appeared"
  xdotool windowfocus --sync "$(window_id)"
}

# The window takes PrintScreen as it comes, so the keys before it get time to be drawn.
screenshot() {
  sleep 1
  xdotool key Print
  wait_for 10 test -s "$folder/$1" && sleep 0.2 && return 0
  fail "PrintScreen wrote no $1"
}

ends_with() {
  local status=0
  wait "$handory_pid" || status=$?
  handory_pid=
  expect "exit status" "$status" "$1"
}

start_display

# First run: the notice that there is no configuration yet, a key, the title screen; the hand set to LEFT in Setup (Up wraps to the last item) and
# saved; Setup entered again to see the value.
launch
screenshot handory-001.png
expect "notice background" "$(convert "$folder/handory-001.png" -format '%[hex:p{5,5}]' info:)" \
  "000000"
xdotool key space
screenshot handory-002.png
expect "title screen size" "$(identify -format '%w %h' "$folder/handory-002.png")" "720 400"
expect "title screen background" "$(convert "$folder/handory-002.png" -format '%[hex:p{5,5}]' info:)" \
  "0000AA"
xdotool key s Up Return l Escape y
wait_for 10 test -s "$folder/HDY.CFG" || fail "Setup saved no HDY.CFG in $folder"
expect "hand side in HDY.CFG" "$(od -An -tu1 -j34 -N1 "$folder/HDY.CFG" | tr -d ' ')" 1
xdotool key s
screenshot handory-003.png
xdotool key Escape n e
ends_with 0
for name in LS1D.DCT LS1S.CHR HDY.TXT; do
  cmp -s "$folder/$name" "$root/usr/share/handory/$name" || fail "$name was not copied whole"
done

# The user's own files: a changed text, and the picture font under another letter case.
echo "MY OWN TEXT" >"$folder/HDY.TXT"
mv "$folder/LS1S.CHR" "$folder/ls1s.chr"
dictionary=$(stat -c %i:%Y "$folder/LS1D.DCT")

# Second run: the saved setting is in force.
launch
xdotool key s
screenshot handory-004.png
cmp -s "$folder/handory-003.png" "$folder/handory-004.png" ||
  fail "Setup does not show the setting saved in the first run"
xdotool key Escape n e
ends_with 0
expect "the user's HDY.TXT" "$(cat "$folder/HDY.TXT")" "MY OWN TEXT"
[ ! -e "$folder/LS1S.CHR" ] || fail "LS1S.CHR copied beside the user's ls1s.chr"
expect "LS1D.DCT untouched" "$(stat -c %i:%Y "$folder/LS1D.DCT")" "$dictionary"

# Errors end with status 1 and a message, without a display to show a dialog on.
unset DISPLAY
status=0
XDG_DATA_HOME=$folder/HDY.TXT/data "$root/usr/bin/handory-launcher" 2>"$work/stderr" || status=$?
expect "status when the folder cannot be made" "$status" 1
grep -q "cannot make the folder" "$work/stderr" || fail "no message for a folder that cannot be made"
rm "$root/usr/share/handory/LS1S.CHR"
status=0
XDG_DATA_HOME=$work/fresh "$root/usr/bin/handory-launcher" 2>"$work/stderr" || status=$?
expect "status when a default file is missing" "$status" 1
grep -q "LS1S.CHR is missing" "$work/stderr" || fail "the missing default file is not named"
echo "PASS: package contents, launcher, saved setting, user's files kept, launcher errors"

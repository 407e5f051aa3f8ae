#!/usr/bin/env bash
# Installs, by Debian package name, whatever the build, the program and the tests need and is missing.
set -euo pipefail

packages=(
  build-essential cmake g++ pkg-config make clang-format
  zlib1g-dev libsdl2-dev libchafa-dev libglib2.0-dev console-data
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool tmux imagemagick
  dpkg-dev lintian desktop-file-utils appstream man-db file
)
if [ "${HANDORY_WITH_FUZZ:-1}" = 1 ]; then packages+=(clang libclang-rt-14-dev); fi
if [ "${HANDORY_WITH_WEB:-1}" = 1 ]; then
  packages+=(emscripten node-acorn nodejs chromium)
  command -v npm >/dev/null || packages+=(npm)  # a nodejs from outside Debian brings its own
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"

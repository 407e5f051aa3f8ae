#!/usr/bin/env bash
# Builds the Debian package with Debian's own build flags, then checks it with lintian and its
# desktop entries and AppStream metadata with their validators. Prints the package's path last.
#   scripts/build-deb.sh [BUILD_DIR]     (default build/deb)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/deb}

CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHANDORY_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
rm -f "$build"/handory_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/handory_*.deb)

desktop-file-validate "$root"/packaging/*.desktop
appstreamcli validate --no-net "$root"/packaging/*.metainfo.xml >&2
# Errors fail the build; the warnings that cannot apply are overridden in the package itself.
lintian --fail-on error,warning --suppress-tags-from-file /dev/null "$deb" >&2
echo "$deb"

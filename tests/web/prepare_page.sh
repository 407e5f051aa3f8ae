#!/usr/bin/env bash
# Builds the web page from a native build's generated sources and data (only what changed) and
# installs what drives it in headless Chromium; exits 77 when a tool for that is missing.
# Usage: prepare_page.sh <source folder> <native build folder> <web build folder>
set -euo pipefail
src=$1
native=$2
web=$3
here=$(cd "$(dirname "$0")" && pwd)

for tool in emcmake node npm chromium flock; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

mkdir -p "$web"
log=$web/build.log
if ! { emcmake cmake -S "$src" -B "$web" -DCMAKE_BUILD_TYPE=Release -DHANDORY_WEB=ON \
         -DHANDORY_NATIVE_BUILD="$native" && cmake --build "$web" -j 6; } >"$log" 2>&1; then
  tail -n 40 "$log"
  echo "FAIL: the web page did not build (the whole log: $log)"
  exit 1
fi

# playwright-core at the version package-lock.json pins, installed once into node_modules here;
# the lock keeps two builds running this test at once from installing over each other.
installed() {
  node -e "const want = require('$here/package-lock.json').packages['node_modules/playwright-core'];
           const got = require('$here/node_modules/playwright-core/package.json');
           process.exit(got.version === want.version ? 0 : 1)" 2>/dev/null
}
(
  flock 9
  installed || npm ci --prefix "$here" --no-audit --no-fund --loglevel=error
) 9<"$here"

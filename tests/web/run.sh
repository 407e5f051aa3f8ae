#!/usr/bin/env bash
# Builds the web page (prepare_page.sh), then opens it in headless Chromium and drives it
# (page_test.js, phone_test.js, offline_test.js).
# Usage: run.sh <source folder> <native build folder> <web build folder>
set -euo pipefail
src=$1
native=$2
web=$3
here=$(cd "$(dirname "$0")" && pwd)

bash "$here/prepare_page.sh" "$src" "$native" "$web" || exit $?

# The page on a desktop, on a phone, and offline; each one to its end, whatever the others did.
status=0
for test in page phone offline; do
  echo "== ${test}_test.js"
  node "$here/${test}_test.js" "$web/site" "$web/screens/$test" || status=1
done
exit $status

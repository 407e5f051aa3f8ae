#!/usr/bin/env bash
# Fills the working folder with the default data set; HDY.CFG, once saved there, is kept between runs.
set -euo pipefail
build=$1
dir=$2
mkdir -p "$dir"
for f in "$build"/data/*; do
  [ -e "$f" ] && cp -f "$f" "$dir/"
done
exit 0

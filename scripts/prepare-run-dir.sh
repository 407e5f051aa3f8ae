#!/usr/bin/env bash
# Fills the working folder with the default data set; HDY.CFG, once saved there, is kept between runs.
set -euo pipefail
build=$1
dir=$2
mkdir -p "$dir"
# The data folder is also CMake's build folder for data/: take the data files only.
find "$build/data" -maxdepth 1 -type f \( -name '*.DCT' -o -name '*.CHR' -o -name '*.TXT' \) \
  -exec cp -f {} "$dir/" \;

#!/usr/bin/env bash
# Runs every fuzz target for the same time, side by side, from a fuzz build:
#   fuzz/run.sh <build dir> <seconds> [libFuzzer options...]   (e.g. -fork=4)
# <build>/corpus/<target> keeps what the runs found and grows from run to run; the seeds in
# fuzz/corpus/<target> are only read (the CHR reader takes the CHR target's). A crashing input
# is kept in <build>/artifacts/<target>/ and the run fails with the command that replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
seconds=$2
shift 2

targets=(chr chr_reader config dictionary textfile terminal_keys)
declare -A max_len=([chr]=16384 [chr_reader]=16384 [config]=128 [dictionary]=10000 [textfile]=4200
  [terminal_keys]=4096)

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
  "$build/fuzz_$t" -max_total_time="$seconds" -max_len="${max_len[$t]}" -timeout=60 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$t/" "$@" \
    "$build/corpus/$t" "fuzz/corpus/${t%_reader}" >"$build/fuzz_$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    summary=$(grep -E '^#[0-9]+.*cov:' "$build/fuzz_$t.log" | tail -1)
    echo "fuzz_$t: ${summary}"
  else
    failed=1
    echo "fuzz_$t FAILED; the end of $build/fuzz_$t.log:"
    tail -40 "$build/fuzz_$t.log"
    for crash in "$build/artifacts/$t"/*; do
      [ -e "$crash" ] && echo "replay: $build/fuzz_$t $crash"
    done
  fi
done
exit $failed

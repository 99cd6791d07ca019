#!/usr/bin/env bash
# Long coverage-guided runs of the libFuzzer programs (a build configured with clang,
# -DMOSAICRY_LIBFUZZER=ON and -fsanitize=fuzzer-no-link,address,undefined), niced so the machine
# stays usable. Each target keeps its corpus, log and findings (crash-*, oom-*, timeout-*,
# leak-*, slow-unit-*) in <work folder>/<target>/; a finding does not end the run, which goes on
# to its time.
# An allocation above the largest image a reader accepts (2^28 pixels of 4 bytes) counts as a
# finding, and so does an input that runs longer than FUZZ_TIMEOUT seconds.
# Usage: tests/fuzz/run-libfuzzer.sh <build folder> <work folder> <seconds> <parallel> [target...]
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd) work=$2 seconds=$3 parallel=$4
shift 4
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$build"/fuzz/fuzz_*; do targets+=("${program##*/fuzz_}"); done
fi
mkdir -p "$work"
work=$(cd "$work" && pwd)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=0:handle_abort=1:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp}

run() {
  local target=$1 dir="$work/$1"
  mkdir -p "$dir/corpus" "$dir/tmp"
  # The harness's scratch files and libFuzzer's job files stay in the target's folder.
  TMPDIR="$dir/tmp" nice -n 19 "$build/fuzz/fuzz_$target" -fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
    -max_total_time="$seconds" -rss_limit_mb="${FUZZ_RSS_MB:-2560}" -malloc_limit_mb="${FUZZ_MALLOC_MB:-1100}" \
    -timeout="${FUZZ_TIMEOUT:-10}" -artifact_prefix="$dir/" -print_final_stats=1 \
    "$dir/corpus" "$root/tests/fuzz/seeds/$target" >"$dir/log" 2>&1
  echo "$target: exit $? after $seconds s"
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
  run "$target" &
done
wait

#!/usr/bin/env bash
# Builds the library and the given test programs with a sanitizer in a build folder of their own
# (ccache makes a rebuild of unchanged sources quick) and runs the tests that carry the
# sanitizer's CTest label there. Any report fails its test. scripts/tsan.sh and scripts/asan.sh
# name the programs; SANITIZER_JOBS limits the parallel compiles (default: every core);
# SANITIZER_CC and SANITIZER_CXX pick the compilers (default: CMake's choice).
# Usage: scripts/sanitizer.sh <label> <build folder> <compiler flags> <target>... -- [ctest options]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
label=$1 build=$2 flags=$3
shift 3
targets=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do targets+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
jobs=${SANITIZER_JOBS:-$(nproc)}

mkdir -p "$build"
start=$(date +%s)
# SANITIZER_OPT_FLAGS replaces the optimisation and debug flags. -O1 with line tables only (-g1)
# compiles in far less time than -O2 -g, and reports keep their lines.
opt=${SANITIZER_OPT_FLAGS:--O1 -g1 -DNDEBUG}
compilers=()
[ -n "${SANITIZER_CC:-}" ] && compilers+=("-DCMAKE_C_COMPILER=$SANITIZER_CC")
[ -n "${SANITIZER_CXX:-}" ] && compilers+=("-DCMAKE_CXX_COMPILER=$SANITIZER_CXX")
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOSAICRY_BUILD_BENCH=OFF "${compilers[@]}" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$opt" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$opt" \
  "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$flags" \
  "-DCMAKE_SHARED_LINKER_FLAGS=$flags" >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j"$jobs" --target "${targets[@]}" >"$build/build.log" 2>&1 || { tail -50 "$build/build.log"; exit 1; }
built=$(date +%s)
# The real-sprite corpus scripts/test.sh builds, when it is there: the checked runs read it too.
corpus=${BUILD_DIR:-$root/build}/corpus/sprites
[ -z "${MOSAICRY_CORPUS:-}" ] && [ -f "$corpus.tsv" ] && export MOSAICRY_CORPUS=$corpus
status=0
ctest --test-dir "$build" -L "^$label\$" --output-on-failure -j"$(nproc)" "$@" || status=$?
echo "$label: built in $((built - start)) s, tests ran in $(($(date +%s) - built)) s"
exit $status

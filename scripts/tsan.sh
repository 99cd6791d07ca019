#!/usr/bin/env bash
# Builds the packer tests with the thread checker in a build folder of their own and runs the
# concurrency tests under it (CTest label tsan). Not part of scripts/test.sh: the instrumented
# build of the library takes about as long as the ordinary one.
# Usage: scripts/tsan.sh [ctest options]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TSAN_BUILD_DIR:-$root/build-tsan}
jobs=${TSAN_JOBS:-$(nproc)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
  -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build "$build" -j"$jobs" --target tst_packer
ctest --test-dir "$build" -L tsan --output-on-failure "$@"

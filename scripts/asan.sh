#!/usr/bin/env bash
# Runs the fuzz smoke of every file reader and the programs that read project files, data files,
# exporter folders, sprites and images (the PNG optimiser's decoder, the image plug-ins) under the
# address and undefined-behaviour checkers, built in build-asan (ASAN_BUILD_DIR). clang compiles
# the undefined-behaviour checks in two thirds of the time gcc takes, and checks more.
# Usage: scripts/asan.sh [ctest options]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export SANITIZER_CC=${SANITIZER_CC:-clang} SANITIZER_CXX=${SANITIZER_CXX:-clang++}
exec bash "$root/scripts/sanitizer.sh" asan "${ASAN_BUILD_DIR:-$root/build-asan}" \
  "-fsanitize=address,undefined -fno-omit-frame-pointer" \
  tst_fuzz tst_splitter tst_settings tst_sprites tst_exporters tst_png_optimiser tst_qrv_tools \
  tst_leak_check mosaicry_fuzz -- "$@"

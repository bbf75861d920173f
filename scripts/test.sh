#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; window tests run in a real X server (Xvfb).
# --sanitize: the same suite built apart (build-sanitize) with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
configure=(-DBUILD_TESTING=ON)
if [[ "${1:-}" == "--sanitize" ]]; then
  export BUILD_DIR="${BUILD_DIR:-build-sanitize}"
  flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  # fortified calls would bypass the sanitizers' own interceptors
  configure+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$flags" -DTAVORN_HARDENING=OFF)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
fi
scripts/build.sh "${configure[@]}"
build="${BUILD_DIR:-build}"
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir "$build" --output-on-failure

#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over every C++ file under src/ with the flags of a compile database that a
# configure step alone writes (in build-tidy, or $BUILD_DIR); fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-tidy}"
cmake -S . -B "$build" -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# The build's -Werror would make errors of clang's own warnings, which are the compiler's business, not tidy's.
git ls-files -z 'src/*.cpp' |
  xargs -0 -P"$(nproc)" -n 8 clang-tidy -p "$build" --quiet --extra-arg=-Wno-error

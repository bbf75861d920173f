#!/usr/bin/env bash
# Configures and builds into ./build (or $BUILD_DIR); extra arguments go to the configure step. $BUILD_TARGET
# builds those targets (one or a list, and what they need) alone. A new build folder builds the programs alone
# (BUILD_TESTING off); -DBUILD_TESTING=ON (as scripts/test.sh gives) adds the tests and benchmarks, and the
# folder keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
launcher=()
testing=()
[ -f "$build/CMakeCache.txt" ] || testing=(-DBUILD_TESTING=OFF)
# ccache, when present, lets several checkouts of the tree share their compiled objects.
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR=true
  # The prefix maps and Qt Test's folders name the checkout's folder, but objects do not depend on it: the
  # maps take it away, and the folders serve only QFINDTESTDATA, which no test uses.
  export CCACHE_IGNOREOPTIONS="-ffile-prefix-map=* -DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*"
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "${testing[@]}" "$@" >/dev/null
# shellcheck disable=SC2086 # a list of targets
cmake --build "$build" -j"$(nproc)" ${BUILD_TARGET:+--target $BUILD_TARGET}

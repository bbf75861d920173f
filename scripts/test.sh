#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; window tests run in a real X server (Xvfb).
# --sanitize: the same suite built apart (build-sanitize) with AddressSanitizer and UndefinedBehaviorSanitizer.
# --tsan: the unit and store tests (the labels that run threads of their own) built apart (build-tsan) with
# ThreadSanitizer; only the programs those tests need are built.
# --coverage: the suite built apart (build-coverage) with gcov's counters, then a gcovr report of src/ in
# build-coverage/coverage/index.html and a summary on standard output; no figure is required of it.
# The sanitized builds are optimised at -O1 with line tables alone (-g1): quicker to build and link, and their
# reports keep the call stacks with files and lines. The coverage build is not optimised, so that every line
# counts where it stands.
set -euo pipefail
cd "$(dirname "$0")/.."
configure=(-DBUILD_TESTING=ON)
labels=()
deps=()
report=""
apart() {  # folder, flags, optimisation
  export BUILD_DIR="${BUILD_DIR:-$1}"
  local flags="$2 -fno-omit-frame-pointer"
  # fortified calls would bypass the sanitizers' own interceptors
  configure+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=${3:--O1 -g1} -DNDEBUG"
              "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$flags" "-DCMAKE_SHARED_LINKER_FLAGS=$flags"
              -DTAVORN_HARDENING=OFF -DTAVORN_BENCHMARKS=OFF)
}
case "${1:-}" in
  --sanitize)
    apart build-sanitize "-fsanitize=address,undefined -fno-sanitize-recover=undefined"
    # the tests run several times slower, the large imports among them: their timeouts are doubled
    configure+=(-DTAVORN_TIMEOUT_SCALE=2)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
    ;;
  --tsan)
    apart build-tsan "-fsanitize=thread"
    configure+=(-DTAVORN_TIMEOUT_SCALE=3)
    # Qt and GLib are not instrumented: their own memory accesses go unchecked, while the locks they take
    # still order the program's threads (ignoring those libraries outright would drop the locks too and
    # report races that are none). The tests run several times slower: their timeouts are tripled.
    export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1"
    labels=(unit store)
    ;;
  --coverage)
    apart build-coverage --coverage "-O0 -g"
    configure+=(-DTAVORN_TIMEOUT_SCALE=2)  # unoptimised, the tests run slower
    deps=(--coverage)
    report=1
    ;;
esac
scripts/deps.sh "${deps[@]}"
build="${BUILD_DIR:-build}"
if [ ${#labels[@]} -gt 0 ]; then
  # each label has a target that builds its tests
  BUILD_TARGET="${labels[*]/#/tests_}" scripts/build.sh "${configure[@]}"
  only=(-L "^($(IFS='|'; echo "${labels[*]}"))\$")
else
  scripts/build.sh "${configure[@]}"
  only=()
fi
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "${only[@]}"
if [ -n "$report" ]; then
  mkdir -p "$build/coverage"
  gcovr --root . --filter 'src/' --html-details "$build/coverage/index.html" --print-summary "$build"
fi

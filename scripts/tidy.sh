#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) with the flags of a compile database that a configure step alone writes (in
# build-tidy, or $BUILD_DIR); fails on any finding. Without arguments it checks every C++ file under src/, a
# long run; --changed [BASE] checks only the files under src/ that differ from BASE (default: the previous
# commit), a header through the source file of its name, as .ci/run does for each change.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-tidy}"
if [ "${1:-}" = "--changed" ]; then
  base="${2:-HEAD~1}"
  if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
    echo "tidy: no commit $base in this clone to compare with" >&2
    exit 2
  fi
  files=()
  declare -A seen
  while IFS= read -r file; do
    [[ "$file" == *.h ]] && file="${file%.h}.cpp"
    if [ -f "$file" ] && [ -z "${seen[$file]:-}" ]; then
      seen[$file]=1
      files+=("$file")
    fi
  done < <(git diff --name-only --diff-filter=d "$base" -- 'src/*.cpp' 'src/*.h')
  if [ ${#files[@]} -eq 0 ]; then
    echo "tidy: no C++ file under src/ changed since $base" >&2
    exit 0
  fi
else
  mapfile -t files < <(git ls-files 'src/*.cpp')
fi
cmake -S . -B "$build" -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# The build's -Werror would make errors of clang's own warnings, which are the compiler's business, not tidy's.
printf '%s\0' "${files[@]}" | xargs -0 -P"$(nproc)" -n 8 clang-tidy -p "$build" --quiet --extra-arg=-Wno-error

#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; window tests run in a real X server (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
build="${BUILD_DIR:-build}"
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir "$build" --output-on-failure

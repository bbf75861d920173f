#!/usr/bin/env bash
# Installs what building and running the program needs, builds the window program alone and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --run
BUILD_TARGET=tavorn-lite scripts/build.sh
exec "${BUILD_DIR:-build}/src/app/tavorn-lite"

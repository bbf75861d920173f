#!/usr/bin/env bash
# Fails on any shellcheck finding in the tree's shell scripts: those of scripts/, .ci/ and the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z 'scripts/*.sh' '.ci/*' 'tests/*.sh' | xargs -0 shellcheck

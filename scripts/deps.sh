#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing: with --run only what building and running the program
# needs, otherwise also what the tests, benchmarks, package checks, formatter, clang-tidy and shellcheck need;
# --coverage adds gcovr, which scripts/test.sh --coverage reports with.
set -euo pipefail
packages=(build-essential cmake pkg-config qt6-base-dev qt6-charts-dev libgl-dev libcpuid-dev libpci-dev
          libxcb1-dev ccache fonts-ipafont fonts-liberation2
          libqt6sql6-sqlite libqt6sql6-psql qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
if [[ "${1:-}" != "--run" ]]; then
  packages+=(xvfb xauth imagemagick desktop-file-utils appstream file dpkg-dev openbox xdotool
             fio lintian btrfs-progs postgresql python3-pyatspi at-spi2-core
             clang-format clang-tidy shellcheck chromium)
fi
if [[ "${1:-}" == "--coverage" ]]; then
  packages+=(gcovr)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
# sudo resets the environment: the setting goes on apt-get's own command line
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
[ "$(id -u)" -ne 0 ] && apt=(sudo "${apt[@]}")
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq "${missing[@]}"

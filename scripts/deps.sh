#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need (only those missing).
set -euo pipefail
packages=(build-essential cmake pkg-config qt6-base-dev qt6-charts-dev libgl-dev libcpuid-dev libpci-dev
          libxcb1-dev xvfb xauth imagemagick ccache fonts-ipafont fonts-liberation2 libbenchmark-dev
          desktop-file-utils appstream file dpkg-dev openbox xdotool fio btrfs-progs)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"

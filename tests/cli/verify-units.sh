#!/usr/bin/env bash
# The nightly service and timer as systemd reads them (no running systemd needed), with the built program in
# place of the installed one, and the service's options as the program takes them.
#   verify-units.sh PROGRAM UNITS_FOLDER
set -euo pipefail
program=$1
units=$2
command -v systemd-analyze >/dev/null || { echo "systemd-analyze is not installed"; exit 77; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
sed "s#/usr/bin/tavorn-lite-cli#$program#" "$units/tavorn-lite-nightly.service" >"$folder/tavorn-lite-nightly.service"
cp "$units/tavorn-lite-nightly.timer" "$folder/"
# the man page named by Documentation= is installed with the package, not here
findings=$(systemd-analyze verify --man=no "$folder/tavorn-lite-nightly.service" "$folder/tavorn-lite-nightly.timer" 2>&1) ||
  { echo "$findings"; exit 1; }
[ -z "$findings" ] || { echo "$findings"; exit 1; }
# the options of ExecStart= parse (--list answers without running)
read -r -a options <<<"$(sed -n 's#^ExecStart=[^ ]* ##p' "$units/tavorn-lite-nightly.service")"
"$program" "${options[@]}" --list >/dev/null

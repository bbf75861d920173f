#!/usr/bin/env bash
# Checks the installation: the desktop entry and the AppStream metadata validate, `cmake --install`
# into a staging folder holds every expected file, and the Debian package holds the same files and
# depends on the fonts, and lintian finds no error or warning in the package. Installs what is missing and builds first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
build="${BUILD_DIR:-build}"
id=example.zuli.TavornLite

expected=(
  usr/bin/tavorn-lite
  usr/share/applications/"$id".desktop
  usr/share/metainfo/"$id".metainfo.xml
  usr/share/icons/hicolor/16x16/apps/"$id".png
  usr/share/icons/hicolor/32x32/apps/"$id".png
  usr/share/icons/hicolor/48x48/apps/"$id".png
  usr/share/icons/hicolor/256x256/apps/"$id".png
  usr/share/icons/hicolor/scalable/apps/"$id".svg
  usr/share/man/man1/tavorn-lite.1.gz
  usr/share/doc/tavorn-lite/copyright
  usr/share/doc/tavorn-lite/changelog.gz
  usr/share/doc/tavorn-lite/manual.html
  usr/share/doc/tavorn-lite/manual.ja.html
  usr/share/doc/tavorn-lite/main-window.png
  usr/share/doc/tavorn-lite/main-window.ja.png
)
if [ -n "$(find "$build" -name tavorn-lite-cli -type f -perm -u+x -print -quit)" ]; then
  expected+=(usr/bin/tavorn-lite-cli usr/share/man/man1/tavorn-lite-cli.1.gz
             usr/lib/systemd/system/tavorn-lite-nightly.service usr/lib/systemd/system/tavorn-lite-nightly.timer)
fi

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
failed=0
fail() { echo "check-install: $*" >&2; failed=1; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$stage/root/usr/share/applications/$id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$stage/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "AppStream metadata does not validate"
for file in "${expected[@]}"; do
  [ -f "$stage/root/$file" ] || fail "cmake --install did not install $file"
done

(cd "$build" && cpack -G DEB -B "$stage/package" >/dev/null)
package=("$stage"/package/*.deb)
[ -f "${package[0]}" ] || { fail "cpack made no .deb"; exit 1; }
listing="$(dpkg-deb -c "${package[0]}" | awk '{print $NF}')"
for file in "${expected[@]}"; do
  grep -qxF "./$file" <<<"$listing" || fail "the package lacks $file"
done
depends="$(dpkg-deb -f "${package[0]}" Depends)"
for needed in libqt6widgets6 qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-psql fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation2 qt6-translations-l10n; do
  grep -qw -- "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

# Debian's rules: no error or warning. The informational tags kept are named in docs/lab-guide.md.
tags="$(lintian --pedantic --no-tag-display-limit "${package[0]}" 2>&1 || true)"
[ -n "$tags" ] && echo "$tags"
grep -qE '^[EW]: ' <<<"$tags" && fail "lintian reports errors or warnings"

[ "$failed" -eq 0 ] && echo "check-install: desktop entry, metadata, install and package hold all ${#expected[@]} files"
exit "$failed"

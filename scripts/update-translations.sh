#!/usr/bin/env bash
# Refreshes translations/*.ts from the texts in src/ (lupdate), keeping what is translated already.
# With --check, works on copies and fails if any text is new, unfinished or untranslated (the test
# "translations_complete" runs this, so a text added without its translation fails the suite), and if a text
# the code translates is missing from a file or a count lacks its plural forms (check-translation-texts.py).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${QT_HOST_BINS:-/usr/lib/qt6/bin}"
lupdate="${LUPDATE:-$bin/lupdate}"
lrelease="${LRELEASE:-$bin/lrelease}"
files=("$root"/translations/*.ts)
if [ "${1:-}" != "--check" ]; then
  "$lupdate" -silent -locations none -no-obsolete "$root/src" -ts "${files[@]}"
  exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for ts in "${files[@]}"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -no-obsolete "$root/src" -ts "$copy"
  report="$("$lrelease" "$copy" -qm "$work/out.qm")"
  echo "$report"
  if ! grep -q ' 0 unfinished)' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
    echo "$(basename "$ts"): unfinished or untranslated texts; run scripts/update-translations.sh and translate them" >&2
    status=1
  fi
  cmp -s "$ts" "$copy" || { echo "$(basename "$ts") is not up to date: run scripts/update-translations.sh" >&2; diff "$ts" "$copy" | head -20 >&2; status=1; }
done
python3 "$root/scripts/check-translation-texts.py" "$root/src" "${files[@]}" || status=1
exit $status

#!/usr/bin/env bash
# Every text the sources hand to the translation has its English in translations/brakvell_en.ts,
# and the file holds no text the sources no longer have: lupdate, run over src/ into a copy of
# the file, finds nothing new and nothing gone. The same check must catch a text added
# without its English.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
lupdate=$(command -v lupdate || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || { echo "FAIL: no lupdate (Debian: qt6-l10n-tools)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Prints the source texts that have no English (new ones, or ones left unfinished) and those
# the sources no longer hold, one a line; nothing when the file is complete.
gaps() {
  cp "$repo/translations/brakvell_en.ts" "$scratch/check.ts"
  "$lupdate" -silent -locations none "$1" -ts "$scratch/check.ts" >/dev/null 2>&1 ||
    fail "lupdate failed on $1"
  awk '/<source>/ { source = $0 }
       /type="(unfinished|vanished|obsolete)"/ { print source }' "$scratch/check.ts"
}

missing=$(gaps "$repo/src")
[ -z "$missing" ] || fail "texts without their English, or no longer in the sources:
$missing"

# A new text with no English, in a copy of the sources.
cp -r "$repo/src" "$scratch/src"
printf '%s\n' '#include <QCoreApplication>' \
  'QString added() { return QCoreApplication::translate("Form1", "新的说明文字"); }' \
  >"$scratch/src/window/Added.cpp"
case "$(gaps "$scratch/src")" in
  *新的说明文字*) ;;
  *) fail "a text without English went unnoticed" ;;
esac
echo "English translation: complete"

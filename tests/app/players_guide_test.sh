#!/usr/bin/env bash
# The zip's brakvell-guide.txt, as scripts/players-guide makes it from the README: plain text
# for Windows players in both languages, without Markdown and without what only Linux players
# need. A small README of every kind of line gives exactly the plain text beside it.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
fixtures=$repo/tests/fixtures/players-guide
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$scratch/scripts"
cp "$repo/scripts/players-guide" "$scratch/scripts/"
cp "$fixtures/README.md" "$scratch/README.md"
"$scratch/scripts/players-guide" >"$scratch/guide.txt"
diff -u "$fixtures/guide.txt" "$scratch/guide.txt" >&2 || fail "the fixture's guide differs"

[ "$(head -c 3 "$scratch/guide.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  fail "no UTF-8 byte order mark for Notepad"
guide=$("$repo/scripts/players-guide")
markdown=$(grep -nE '\*\*|`|\]\(|^!\[|^#|<!--' <<<"$guide" || true)
[ -z "$markdown" ] || fail "Markdown left in the guide:
$markdown"
# The Linux packages may be named (they are not for the Steam Deck), never installed.
linux=$(grep -nE '\bapt\b|apt-get|sudo|dpkg' <<<"$guide" || true)
[ -z "$linux" ] || fail "Linux-only instructions in the Windows guide:
$linux"
for heading in 中文 English; do
  grep -qx "$heading" <<<"$guide" || fail "no heading $heading"
done
# Each language starts with what a Windows player does first.
english=$(sed -n '/^English$/,$p' <<<"$guide")
chinese=$(sed -n '/^中文$/,/^English$/p' <<<"$guide")
for part in "$chinese" "$english"; do
  first_windows=$(grep -n -m1 'brakvell\.exe' <<<"$part" | cut -d: -f1)
  first_linux=$(grep -n -m1 'Linux' <<<"$part" | cut -d: -f1 || true)
  [ -n "$first_windows" ] || fail "a language without brakvell.exe"
  [ -z "$first_linux" ] || [ "$first_windows" -lt "$first_linux" ] ||
    fail "Linux before Windows in: $(head -n 1 <<<"$part")"
done
grep -q 'brakvell-guide.txt' <<<"$english" || fail "the English guide does not name itself"
echo "Players' guide: plain text"

#!/usr/bin/env bash
# The editor started with no graphical session: one line on standard error that says so,
# status 1, no abort. With no platform named Qt tries the display's; with one that cannot
# start, the same. $1: the build's bin folder.
set -euo pipefail
brakvell="$1/brakvell"
err="$(mktemp)"
game="$(mktemp -d)"
trap 'rm -rf "$err" "$game"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for platform in "" xcb no-such-platform; do
  status=0
  (cd "$game" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    ${platform:+QT_QPA_PLATFORM=$platform} timeout 60 "$brakvell" 2>"$err") || status=$?
  [ "$status" = 1 ] || fail "platform '$platform': status $status: $(cat "$err")"
  [ "$(wc -l <"$err")" = 1 ] || fail "platform '$platform': not one line: $(cat "$err")"
  grep -q 'no graphical session' "$err" || fail "platform '$platform': $(cat "$err")"
done
echo "no display: fine"

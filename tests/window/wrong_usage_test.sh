#!/usr/bin/env bash
# The editor's arguments that it does not understand: the usage on standard error, status 2,
# no window. They are looked at once Qt has taken its own options, so on a platform (which
# the Windows program has only its own of). $1: the build's bin folder.
set -euo pipefail
brakvell="$1/brakvell"
err="$(mktemp)"
trap 'rm -f "$err"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for arguments in "--chose" "-x" "first second" "--choose folder"; do
  status=0
  # shellcheck disable=SC2086  # one call's arguments, split on purpose
  out="$(QT_QPA_PLATFORM=offscreen timeout 60 "$brakvell" $arguments 2>"$err")" || status=$?
  [ "$status" = 2 ] || fail "brakvell $arguments exited with $status: $(cat "$err")"
  [ -z "$out" ] || fail "brakvell $arguments printed on standard output: $out"
  grep -qx 'usage: brakvell \[--help | --version | --choose | GAME_FOLDER\]' "$err" ||
    fail "brakvell $arguments did not print the usage: $(cat "$err")"
done
echo "wrong usage: fine"

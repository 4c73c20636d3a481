#!/usr/bin/env bash
# The packages made from this build: cpack into a scratch folder, then every check of
# scripts/check-package (lintian and the validators too where they are installed). $1: the
# build's bin folder.
set -euo pipefail
build="$(cd "$1/.." && pwd)"
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
"$root/scripts/check-package" "$out"

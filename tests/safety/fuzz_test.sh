#!/usr/bin/env bash
# A short bounded fuzz run of the profile reader and writer (built by scripts/test into
# build-fuzz/). A longer run: build-fuzz/profile_fuzz -max_total_time=3600 CORPUS fuzz/seeds
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
fuzzer="$repo/build-fuzz/profile_fuzz"
if [ ! -x "$fuzzer" ]; then
  echo "no fuzz target at $fuzzer: build it with scripts/test (or see fuzz/CMakeLists.txt)" >&2
  exit 1
fi
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cd "$corpus"
"$fuzzer" -max_total_time="${BRAKVELL_FUZZ_SECONDS:-20}" -rss_limit_mb=2048 -print_final_stats=0 \
  "$corpus" "$repo/fuzz/seeds" 2>&1 | tail -n 5

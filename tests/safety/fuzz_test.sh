#!/usr/bin/env bash
# A short bounded fuzz run of the profile reader and writer. The test builds its target itself,
# first (with clang, into build-fuzz/; up to date, that costs nothing). A longer run:
#   build-fuzz/profile_fuzz -max_total_time=3600 CORPUS fuzz/seeds
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
fuzzer="$repo/build-fuzz/profile_fuzz"
if [ ! -f "$repo/build-fuzz/CMakeCache.txt" ]; then
  CXX="${BRAKVELL_FUZZ_CXX:-clang++}" cmake -S "$repo/fuzz" -B "$repo/build-fuzz" -G Ninja >/dev/null
fi
cmake --build "$repo/build-fuzz" >/dev/null
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cd "$corpus"
"$fuzzer" -max_total_time="${BRAKVELL_FUZZ_SECONDS:-20}" -rss_limit_mb=2048 -print_final_stats=0 \
  "$corpus" "$repo/fuzz/seeds" 2>&1 | tail -n 5

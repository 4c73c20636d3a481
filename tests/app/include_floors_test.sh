#!/usr/bin/env bash
# The include check the build runs before each folder's library: it refuses an include
# that runs up or sideways (or climbs out with "../"), and lets every other one pass.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
check="$repo/cmake/CheckIncludes.cmake"
src=$(mktemp -d)
trap 'rm -rf "$src"' EXIT
floors="profile;app;loadout;equipment;career;window"

# Runs the check of src/loadout; prints its output.
check_loadout() {
  cmake -DSOURCE_DIR="$src" -DFOLDER=loadout "-DSEES=loadout;app;profile" "-DFLOORS=$floors" \
    -DSTAMP="$src/checked" -P "$check" 2>&1
}
write() { mkdir -p "$(dirname "$src/$1")" && printf '%s\n' "$2" >"$src/$1"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

write loadout/Editor.h '#pragma once
#include <QString>
#include <QtCore/qglobal.h>
#include "Version.h"
#include "app/EditorContext.h"
#include "loadout/TorpedoTypes.h"
#include "profile/ProfileStore.h"  // 中文'
output=$(check_loadout) || fail "allowed includes refused: $output"
[ -f "$src/checked" ] || fail "no stamp after a passed check"

for include in '"window/Form1.h"' '"equipment/GunEditor.h"' '<career/CareerEditor.h>' \
  '"../window/Form1.h"' ' "career/CareerEditor.h"'; do
  rm -f "$src/checked"
  write loadout/deeper/Editor.cpp "#include $include"
  if output=$(check_loadout); then fail "#include $include passed"; fi
  [ ! -f "$src/checked" ] || fail "a stamp after #include $include"
  grep -qF "src/loadout/deeper/Editor.cpp includes ${include# }" <<<"$output" ||
    fail "#include $include refused without naming it: $output"
done

# The real tree passes, floor by floor.
for floor in "profile:profile" "app:app;profile" "loadout:loadout;app;profile" \
  "equipment:equipment;app;profile" "career:career;app;profile" "window:$floors"; do
  cmake -DSOURCE_DIR="$repo/src" -DFOLDER="${floor%%:*}" "-DSEES=${floor#*:}" \
    "-DFLOORS=$floors" -P "$check" || fail "src/${floor%%:*} refused"
done
echo "include floors hold"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a build folder with Ninja, as scripts/run.sh and scripts/test.sh
# build:
#   scripts/configure.sh DIR [CMAKE-ARGUMENT]...
# A folder configured before with another generator is configured afresh
# (CMake refuses to switch generators in place).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
fresh=()
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    fresh=(--fresh)
fi
exec cmake "${fresh[@]}" -G Ninja -S . -B "$dir" "$@" >/dev/null

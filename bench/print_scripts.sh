#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --print with the names and digits in each script, each as a whole process,
# with hyperfine: Persian or Arabic names and digits are tables chosen once,
# so the run must cost what the Latin one does, the dual date's Gregorian
# part in the same digits and language included.
#   bench/print_scripts.sh [build-folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-50}
program="$build/orvadel"
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export XDG_CONFIG_HOME="$settings" LC_ALL=C QT_QPA_PLATFORM=offscreen
day="--date 2027-05-29 --pattern 'dddd d mmmm y BE'"
mkdir -p "$settings/Orvadel"
# The dual date with its long form, the longest way through the composition.
printf '[Preferences]\nDual%%20Dates=True\nGregorian%%20Short=False\nPrefix="Minutes of "\n' \
    >"$settings/Orvadel/Orvadel.conf"
hyperfine --runs "$runs" --warmup 5 -N \
    -n latin "$program --print $day --names latin --digits latin" \
    -n persian "$program --print $day --names persian --digits persian" \
    -n arabic "$program --print $day --names arabic --digits arabic"

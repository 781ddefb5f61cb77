#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --print in the fixed and in the equinox calendar, each as a whole process,
# with hyperfine: a day of the published years must cost the equinox
# calendar no more than the fixed one (it reckons no computed year), and
# a day after them reckons the computed years once.
#   bench/print_calendars.sh [build-folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-30}
program="$build/orvadel"
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export XDG_CONFIG_HOME="$settings" LC_ALL=C QT_QPA_PLATFORM=offscreen
hyperfine --runs "$runs" --warmup 3 -N \
    -n fixed "$program --print --calendar fixed --date 2026-12-11" \
    -n equinox "$program --print --calendar equinox --date 2026-12-11" \
    -n "equinox, a computed year" "$program --print --calendar equinox --date 2100-12-11"

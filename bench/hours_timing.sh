#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times --fast and --today end to end with hyperfine, at a stored place and at
# the zone's city, beside --holy-days with and without hours. Each run reads
# the tzdata tables and computes its sunrises and sunsets afresh.
#   bash bench/hours_timing.sh [build-folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/stored/Orvadel" "$work/none"
printf '[Preferences]\nLatitude=19.0728\nLongitude=72.8826\n' >"$work/stored/Orvadel/Orvadel.conf"
export LC_ALL=C.UTF-8
o="$build/orvadel"
hyperfine --warmup 3 --runs 30 -N \
    --command-name "fast, stored place" "env TZ=Asia/Kolkata XDG_CONFIG_HOME=$work/stored $o --fast 183" \
    --command-name "fast, the zone's city" "env TZ=Europe/London XDG_CONFIG_HOME=$work/none $o --fast 183" \
    --command-name "today --sunset, the zone's city" "env TZ=Europe/London XDG_CONFIG_HOME=$work/none $o --today --sunset" \
    --command-name "holy-days, the zone's city" "env TZ=Europe/London XDG_CONFIG_HOME=$work/none $o --holy-days 183" \
    --command-name "holy-days, no place" "env TZ=UTC XDG_CONFIG_HOME=$work/none $o --holy-days 183"

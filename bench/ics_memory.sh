#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The peak memory (maximum resident set, /usr/bin/time -v) and the time of a
# timed calendar file with reminders: one year against the whole range the
# Western calendar reaches, written to /dev/null. A file written as it is
# made takes about the same for both.
#   bash bench/ics_memory.sh [build-folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/Orvadel"
: >"$XDG_CONFIG_HOME/Orvadel/Orvadel.conf"

measure() {  # measure RANGE: prints the range, its peak memory and its time
    /usr/bin/time -v "$build/orvadel" --ics "$1" --calendar fixed --timed --remind 1h \
        --place 51.5,-0.13,Europe/London >"$work/file" 2>"$work/time"
    local size kib seconds
    size=$(stat -c %s "$work/file")
    kib=$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$work/time")
    seconds=$(sed -n 's/^\s*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")
    printf '%-8s %12s bytes  %8s KiB peak  %s\n' "$1" "$size" "$kib" "$seconds"
    echo "$kib" >"$work/peak.$2"
}
measure 183 year
measure 1:8155 range
echo "the whole range takes $(( $(cat "$work/peak.range") * 100 / $(cat "$work/peak.year") )) % of one year's peak memory"

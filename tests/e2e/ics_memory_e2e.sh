#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A timed calendar file under limits of address space: just below the least
# it takes (found by halving, to 256 KiB), and in steps below that down to
# where the module itself no longer fits, the program says "out of memory"
# in one line with status 1, or writes the whole file; never a signal, an
# empty file with status 0, nor status 0 for less. The sanitizers' shadow
# memory takes more address space than any such limit leaves: a build with
# them has no such test.
source "$(dirname "$0")/lib.sh"

ics_limited() {  # ics_limited KIB: sets LIMITED_STATUS, with the file in $WORK/ics and stderr in $WORK/stderr
    prlimit --as=$(($1 * 1024)) "$ORVADEL" --ics=183 --timed --remind 1h --place 51.5,-0.13,Europe/London \
        >"$WORK/ics" 2>"$WORK/stderr"
    LIMITED_STATUS=$?
}

fresh_settings </dev/null
enough=$((1024 * 1024))
short=$((16 * 1024))
while [ $((enough - short)) -gt 256 ]; do
    middle=$(((enough + short) / 2))
    ics_limited "$middle"
    if [ "$LIMITED_STATUS" -eq 0 ]; then enough=$middle; else short=$middle; fi
done
least=$enough

started=$(milliseconds)
ics_limited $((least - 256))
took=$(( $(milliseconds) - started ))
check "just below the least it takes: status 1" 1 "$LIMITED_STATUS"
check "just below the least it takes: one line" "orvadel: --ics: the calendar file cannot be printed: out of memory" \
    "$(cat "$WORK/stderr")"
check "just below the least it takes: no file written" "" "$(head -c 100 "$WORK/ics")"
check "just below the least it takes: within 5 s (took $took ms)" yes "$( [ "$took" -lt 5000 ] && echo yes )"

ics_limited "$least"
whole=$(md5sum <"$WORK/ics")
check "the least limit writes the whole file" "0 END:VCALENDAR" "$LIMITED_STATUS $(tail -n 1 "$WORK/ics" | tr -d '\r')"
outcomes=""
for kib in $(seq $((least - 256)) -512 $((least - 8192))); do
    ics_limited "$kib"
    case "$LIMITED_STATUS $(wc -l <"$WORK/stderr")" in
        "0 0") [ "$(md5sum <"$WORK/ics")" = "$whole" ] || outcomes+="$kib KiB: status 0 for less; " ;;
        "1 1") grep -q '^orvadel: ' "$WORK/stderr" || outcomes+="$kib KiB: $(cat "$WORK/stderr"); " ;;
        *) outcomes+="$kib KiB: status $LIMITED_STATUS, $(head -c 200 "$WORK/stderr"); " ;;
    esac
done
check "every limit below it, down 8 MiB: one line and status 1" "" "$outcomes"

summary

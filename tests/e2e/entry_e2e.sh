#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the command line does, from outside: the stamp loads no GUI library,
# and an X server that never answers costs a few seconds, not a hang.
source "$(dirname "$0")/lib.sh"
start_xvfb
fresh_settings </dev/null

# GUI libraries mapped by a run: LD_DEBUG names every library the loader
# opens, in one file per process (the clipboard server's too).
gui_libraries() {  # gui_libraries ARG...: sets STATUS, and LIBRARIES to the GUI libraries loaded
    local log="$WORK/ld.$RANDOM"
    mkdir "$log"
    LD_DEBUG=libs LD_DEBUG_OUTPUT="$log/trace" faketime "2000-03-21 12:00:00" "$ORVADEL" "$@" \
        >"$WORK/stdout" 2>/dev/null
    STATUS=$?
    LIBRARIES=$(grep -ho 'libQt6\(Gui\|Widgets\)[^ ]*' "$log"/trace.* 2>/dev/null | sort -u | tr '\n' ' ')
}

# --- the stamp loads no GUI library -------------------------------------------
gui_libraries
check "a stamp: status 0" 0 "$STATUS"
check "a stamp: the date is on the clipboard" "1 Bahá 157 BE" "$(clipboard)"
check "a stamp maps no QtGui or QtWidgets library" "" "$LIBRARIES"

# --- an X server that accepts but never answers -----------------------------------
# Each case: the program must end within the display deadline (3 s) plus slack.
bounded_run() {  # bounded_run ARG...: sets STATUS, ERR and SECONDS_TAKEN
    local start
    start=$(milliseconds)
    timeout 30 "$ORVADEL" "$@" 2>"$WORK/stderr" </dev/null
    STATUS=$?
    ERR=$(cat "$WORK/stderr")
    SECONDS_TAKEN=$(( ($(milliseconds) - start) / 1000 ))
}

mute_display_rows() {  # mute_display_rows NAME: the three entry paths against $DISPLAY
    local name=$1 reason
    bounded_run
    reason="the X display $DISPLAY did not answer"
    check "$name, stamp: status 1" 1 "$STATUS"
    check "$name, stamp: one line" yes \
        "$( [[ $ERR == "orvadel: the date was not placed on the clipboard: $reason"* && $ERR != *$'\n'* ]] && echo yes || echo "$ERR")"
    check "$name, stamp: ends within 6 s" yes "$( [ "$SECONDS_TAKEN" -lt 6 ] && echo yes || echo "$SECONDS_TAKEN s")"
    bounded_run /s
    check "$name, /s: status 1" 1 "$STATUS"
    check "$name, /s: one line" yes \
        "$( [[ $ERR == "orvadel: cannot open the preferences: $reason"* && $ERR != *$'\n'* ]] && echo yes || echo "$ERR")"
    check "$name, /s: ends within 6 s" yes "$( [ "$SECONDS_TAKEN" -lt 6 ] && echo yes || echo "$SECONDS_TAKEN s")"
    bounded_run bogus
    check "$name, bogus: status 2" 2 "$STATUS"
    check "$name, bogus: the message alone" \
        'orvadel: Command-line option "bogus" not recognised. Use "/s" to set preferences' "$ERR"
    check "$name, bogus: ends within 6 s" yes "$( [ "$SECONDS_TAKEN" -lt 6 ] && echo yes || echo "$SECONDS_TAKEN s")"
}

kill -STOP "$XVFB_PID"
mute_display_rows "a stopped X server"
kill -CONT "$XVFB_PID"

for mode in silent garbage; do
    coproc MUTE { exec /usr/bin/python3 "$SOURCE_DIR/tests/tools/mute_x_display.py" "$mode"; }
    CLEANUP_PIDS+=("$MUTE_PID")
    read -r number <&"${MUTE[0]}"
    DISPLAY="127.0.0.1:$number" mute_display_rows "a $mode TCP display"
    kill "$MUTE_PID"
    wait "$MUTE_PID" 2>/dev/null
done

summary

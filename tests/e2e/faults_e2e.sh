#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Bad input and faults around the real program: damaged settings files, odd
# arguments, many stamps at once, and servers that go away.
source "$(dirname "$0")/lib.sh"
start_xvfb

one_server() { [ "$(servers | wc -l)" -eq 1 ]; }

stamp() {  # stamp [ARG...]: runs orvadel on 21 March 2000; sets STATUS and ERR
    faketime "2000-03-21 12:00:00" "$ORVADEL" "$@" 2>"$WORK/stderr"
    STATUS=$?
    ERR=$(cat "$WORK/stderr")
}

# --- damaged settings files: the stamp still stamps, with the defaults ---------
fresh_settings </dev/null; head -c 4096 /dev/urandom | tr -d '[]' >"$SETTINGS_FILE"
stamp
check "random bytes: status 0" 0 "$STATUS"
check "random bytes: the default text" "1 Bahá 157 BE" "$(clipboard)"

fresh_settings < <(printf 'Prefix=\xff\xfe\xc3(\nSuffix=" \xe2\x82"\n')
stamp
check "invalid UTF-8: status 0" 0 "$STATUS"
check "invalid UTF-8: the date is still there" yes "$(clipboard | grep -q '1 Bahá 157 BE' && echo yes)"

fresh_settings </dev/null; : >"$SETTINGS_FILE"
stamp
check "an empty file: the default text" "1 Bahá 157 BE" "$(clipboard)"
check "an empty file: nothing to say" "" "$ERR"

fresh_settings </dev/null; rm "$SETTINGS_FILE"; mkdir "$SETTINGS_FILE"
stamp
check "a folder in its place: the default text" "1 Bahá 157 BE" "$(clipboard)"
check "a folder in its place: says why" \
    "orvadel: cannot read the settings in $SETTINGS_FILE: a folder stands where the file should be; using the defaults" "$ERR"

# Unreadable for its user. Root reads everything through its capabilities, so
# as root the program runs without them (still as root, so that it reaches a
# build tree under a private home, as /root is).
unreadable_as=()
[ "$(id -u)" -eq 0 ] && unreadable_as=(setpriv --bounding-set=-dac_override,-dac_read_search)
fresh_settings <<<'Prefix=secret'
chmod 000 "$SETTINGS_FILE"
if ! "${unreadable_as[@]}" cat "$SETTINGS_FILE" >/dev/null 2>&1; then
    "${unreadable_as[@]}" faketime "2000-03-21 12:00:00" "$ORVADEL" 2>"$WORK/stderr"
    check "an unreadable file: status 0" 0 "$?"
    check "an unreadable file: the default text" "1 Bahá 157 BE" "$(clipboard)"
    check "an unreadable file: says why" \
        "orvadel: cannot read the settings in $SETTINGS_FILE: the file cannot be read; using the defaults" \
        "$(cat "$WORK/stderr")"
else
    check "an unreadable file: the test could make one" unreadable readable
fi
chmod 600 "$SETTINGS_FILE"

# --- odd arguments: quoted as given, status 2, clipboard untouched ---------------
echo "untouched" | xclip -selection clipboard
long=$(head -c 10000 /dev/zero | tr '\0' 'x')
for argument in "$long" 'say "hi"' $'two\nlines' $'caf\xe9 \xff'; do
    env -u DISPLAY "$ORVADEL" "$argument" 2>"$WORK/stderr"
    status=$?
    check "argument of ${#argument} bytes without a display: status 2" 2 "$status"
    expected="orvadel: Command-line option \"$argument\" not recognised. Use \"/s\" to set preferences"
    check "argument of ${#argument} bytes: the message quotes it byte for byte" \
        "$(printf '%s\n' "$expected" | od -An -tx1)" "$(od -An -tx1 <"$WORK/stderr")"
done
"$ORVADEL" $'two\nlines "quoted"' 2>/dev/null &
program=$!
wait_for 10 "$program"
check "an odd argument with a display: status 2 without waiting for the box" 2 "$?"
xdotool windowfocus --sync "$(window_named Orvadel 10)" key Return 2>/dev/null
check "and the clipboard is untouched" "untouched" "$(clipboard)"

# --- twenty stamps at once ---------------------------------------------------------
fresh_settings </dev/null
pids=()
for i in $(seq 20); do
    faketime "2000-03-21 12:00:00" "$ORVADEL" 2>"$WORK/stderr.$i" &
    pids+=($!)
done
statuses=""
for pid in "${pids[@]}"; do wait_for 30 "$pid"; statuses+="$?"; done
check "twenty stamps at once: each returns 0" "$(printf '0%.0s' $(seq 20))" "$statuses"
check "twenty stamps at once: the clipboard holds the stamp" "1 Bahá 157 BE" "$(clipboard)"
wait_until 30 one_server
check "twenty stamps at once: one clipboard server is left" 1 "$(servers | wc -l)"
echo "taken" | xclip -selection clipboard
wait_until 15 no_servers
check "twenty stamps at once: it leaves when xclip takes the clipboard" "" "$(servers)"

# --- a clipboard manager keeps the text when the server is told to end ---------------
fresh_settings </dev/null
"$X11_PROBE" manager 15 >"$WORK/manager" &
manager=$!
CLEANUP_PIDS+=("$manager")
wait_until 5 grep -q ready "$WORK/manager"
stamp
wait_until 15 one_server
kill -TERM "$(servers)"
wait_until 10 no_servers
check "with a clipboard manager: the server ends on SIGTERM" "" "$(servers)"
check "with a clipboard manager: the text survives it" "1 Bahá 157 BE" "$(clipboard)"
kill "$manager"
wait_for 5 "$manager" 2>/dev/null
echo "cleared" | xclip -selection clipboard
stamp
wait_until 15 one_server
kill -TERM "$(servers)"
wait_until 10 no_servers
check "without one: the text leaves with the server" "" "$(clipboard)"

# --- the X server goes away -----------------------------------------------------------
fresh_settings </dev/null
stamp
wait_until 15 one_server
server=$(servers)
kill "$XVFB_PID"
wait_for 10 "$XVFB_PID" 2>/dev/null
gone() { ! kill -0 "$server" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$server/stat" 2>/dev/null)" = Z ]; }
wait_until 10 gone
check "the X server killed: the clipboard server ends" yes "$(gone && echo yes)"

# A display that vanishes while the stamp plays its sound: the stamp ends in
# bounded time and its server with the display. The sound goes to a private
# PulseAudio server, which plays it in real time, so the stamp is still
# playing when the display goes.
start_xvfb
start_pulse
folder="$WORK/long sound"
copy_program "$folder"
sox -n -r 8000 -c 1 -b 16 "$folder/feedback.wav" synth 3 sine 440 vol 0.1
fresh_settings </dev/null
ALSA_CONFIG_PATH="$PULSE_ASOUNDRC" "$folder/orvadel" 2>"$WORK/stderr" &
program=$!
wait_until 10 pulse_playing
# The stamp itself is on the display too; its server is the other one.
server_beside_stamp() { server=$(servers | grep -vx "$program") && [ -n "$server" ]; }
wait_until 10 server_beside_stamp
check "the display vanishing mid-stamp: the stamp is playing when it goes" yes \
    "$(kill -0 "$program" 2>/dev/null && pulse_playing && echo yes)"
kill "$XVFB_PID"
ended() { ! kill -0 "$program" 2>/dev/null; }
wait_until 15 ended
check "the display vanishing mid-stamp: the stamp ends" yes "$(ended && echo yes)"
wait_until 10 gone
check "the display vanishing mid-stamp: its server ends too" yes "$(gone && echo yes)"
wait_for 5 "$program" >/dev/null

# --- the fault table -----------------------------------------------------------
# Each row sets up one fault and runs the program against it; every row must end
# within its time bound with its status, its one stderr line and the clipboard
# as given ("untouched": as it was before the row). SETTINGS in a line stands for
# the row's settings file. A row function runs the program with `bounded` and
# returns its status.
start_xvfb

# The time bound counts from the program's start, not from the row's setup.
started() { milliseconds >"$WORK/started"; }
bounded() { started; timeout -k 2 $((BOUND + 10)) "$@"; }  # a hang fails the row, not the test
stamp_in_2000() { bounded faketime "2000-03-21 12:00:00" "$ORVADEL" "$@" 2>"$WORK/stderr"; }

# "[Preferences" without its "]": QSettings still reads the lines after it.
damaged_settings() {
    fresh_settings </dev/null
    printf '[Preferences\nPrefix="Kept: "\n' >"$SETTINGS_FILE"
}
damaged_stamp() { damaged_settings; stamp_in_2000; }

# Default saves and stays open, then Save and Exit saves again and ends it.
damaged_save_twice() {
    damaged_settings
    started
    faketime "2000-03-21 12:00:00" "$ORVADEL" /s 2>"$WORK/stderr" &
    local program=$! window
    window=$(window_named "Set Date Preferences" 10)
    xdotool mousemove --window "$window" 67 342 click 1  # Default
    wait_until 5 grep -qxF '[Preferences]' "$SETTINGS_FILE"
    xdotool mousemove --window "$window" 326 342 click 1  # Save and Exit
    wait_for "$BOUND" "$program"
}

fifo_settings() { fresh_settings </dev/null; rm "$SETTINGS_FILE"; mkfifo "$SETTINGS_FILE"; }
fifo_settings_stamp() { fifo_settings; stamp_in_2000; }
fifo_settings_argument() { fifo_settings; (unset DISPLAY; bounded "$ORVADEL" bogus 2>"$WORK/stderr"); }
fifo_settings_preferences() {
    fifo_settings
    started
    faketime "2000-03-21 12:00:00" "$ORVADEL" /s 2>"$WORK/stderr" &
    local program=$! window
    window=$(window_named "Set Date Preferences" 10) && "$X11_PROBE" close "$window"
    wait_for "$BOUND" "$program"
}

fifo_feedback() {
    fresh_settings </dev/null
    local folder="$WORK/fifo sound"
    copy_program "$folder"
    mkfifo "$folder/feedback.wav"
    bounded faketime "2000-03-21 12:00:00" "$folder/orvadel" 2>"$WORK/stderr"
}

# A Wayland socket that takes connections and never answers, and a text larger
# than a pipe holds. No faketime: it reaches wl-copy too, which then hangs.
silent_wayland() {
    fresh_settings < <(printf 'Prefix=%s\n' "$(head -c 200000 /dev/zero | tr '\0' x)")
    rm -f "$XDG_RUNTIME_DIR/silent-wayland" "$WORK/silent.ready"
    python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(16)
open(sys.argv[2], "w").close(); time.sleep(120)' "$XDG_RUNTIME_DIR/silent-wayland" "$WORK/silent.ready" &
    local listener=$!
    CLEANUP_PIDS+=("$listener")
    wait_until 10 test -e "$WORK/silent.ready"
    (unset DISPLAY; WAYLAND_DISPLAY=silent-wayland bounded "$ORVADEL" 2>"$WORK/stderr")
    local status=$?
    kill "$listener"
    wait_for 5 "$listener" 2>/dev/null
    return "$status"
}

far_future_clock() { fresh_settings </dev/null; bounded faketime -f +8000y "$ORVADEL" 2>"$WORK/stderr"; }

# On a terminal (stderr and stdout both reach `script`'s output), with a
# display that answers. A box shown by mistake is a window of its own; the row
# waits 3 s for one and fails if it comes.
on_a_terminal() {  # on_a_terminal COMMAND...: sets $WORK/stderr from the terminal's text
    bounded script -qec "$(printf '%q ' "$@")" /dev/null >"$WORK/terminal" </dev/null
    local status=$?
    tr -d '\r' <"$WORK/terminal" >"$WORK/stderr"
    return "$status"
}
mistyped_on_a_terminal() {
    fresh_settings </dev/null
    on_a_terminal "$ORVADEL" --hoy-days
    local status=$?
    [ -z "$(window_named Orvadel 3)" ] || echo "a box was shown" >>"$WORK/stderr"
    return "$status"
}
# The clock in the year 0: a grid of a given month needs it only to mark today.
month_on_a_terminal_in_year_zero() {
    fresh_settings </dev/null
    on_a_terminal faketime "0000-06-01 12:00:00" "$ORVADEL" --month=183-1
    local status=$?
    # The grid is there: what is left to compare is any line of complaint.
    if grep -q "^Bahá (Splendor) 183 BE, equinox calendar$" "$WORK/stderr"; then
        grep -E "^orvadel:|terminate|out_of_range" "$WORK/stderr" >"$WORK/complaints"
        mv "$WORK/complaints" "$WORK/stderr"
    fi
    return "$status"
}
ics_in_year_zero() {
    fresh_settings </dev/null
    bounded faketime "0000-06-01 12:00:00" "$ORVADEL" --ics=183 >/dev/null 2>"$WORK/stderr"
}
last_sunset_of_9999() {
    fresh_settings <<<$'Latitude=51.5\nLongitude=-0.13'
    bounded "$ORVADEL" -p --at '9999-12-31 23:59' --sunset 2>"$WORK/stderr"
}

# A stand-in for the clipboard server that says the display answered and then
# misbehaves: an answer nobody knows, or its report closed while it runs on.
# The stamp must neither wait for it nor leave it running.
misbehaving_server() {  # misbehaving_server FOLDER-NAME SCRIPT-AFTER-CONNECTED
    fresh_settings </dev/null
    local folder="$WORK/$1"
    copy_program "$folder"
    printf '#!/bin/bash\nprintf C >&4\n%s\nexec 4>&-\nexec -a stand-in-server sleep 300\n' "$2" \
        >"$folder/orvadel-selection-server"
    bounded "$folder/orvadel" 2>"$WORK/stderr"
    local status=$?
    [ -z "$(pgrep -f "stand-in-server|$folder/orvadel-selection-server")" ] || echo "a stand-in is left running" >>"$WORK/stderr"
    return "$status"
}
server_unknown_answer() { misbehaving_server "unknown answer" "printf Z >&4"; }
server_silent_after_connecting() { misbehaving_server "silent server" ":"; }

# So few descriptors that the pipes to the clipboard server cannot be made.
few_descriptors() { fresh_settings </dev/null; bounded prlimit --nofile=8 "$ORVADEL" 2>"$WORK/stderr"; }

# Settings far larger than any this program writes: refused unread, as a FIFO is.
blank_lines_settings() {
    fresh_settings </dev/null
    yes '' | head -c 5000000 >>"$SETTINGS_FILE"
    SIZE_BEFORE=$(stat -c %s "$SETTINGS_FILE")
    stamp_in_2000 --print >/dev/null
}
sparse_settings() {
    fresh_settings <<<'Prefix=big'
    truncate -s 4G "$SETTINGS_FILE"
    SIZE_BEFORE=$(stat -c %s "$SETTINGS_FILE")
    stamp_in_2000
}
fifo_behind_link() {
    fresh_settings </dev/null
    rm "$SETTINGS_FILE"
    local fifo="$WORK/fifo.$RANDOM"
    mkfifo "$fifo"
    ln -s "$fifo" "$SETTINGS_FILE"
    stamp_in_2000
}

# A tzdata folder of its own ($TZDIR): London's zone file, and zone1970.tab
# as a FIFO that nobody writes, or with London off the globe. zone.tab has
# London, so a FIFO passed over still gives the sunset's place (at 12:00 on
# 21 March 2000 the day is 1 Bahá either way); out of range, no place, so
# the day began at 18:00 and 18:01 is already 2 Bahá (the Sun sets at 18:15).
zone_folder() {  # zone_folder KIND: fills $WORK/tzdata-KIND, sets ZONES
    fresh_settings <<<'Day%20Starts%20At%20Sunset=True'
    ZONES="$WORK/tzdata-$1"
    rm -rf "$ZONES"
    mkdir -p "$ZONES/Europe"
    cp -L /usr/share/zoneinfo/Europe/London "$ZONES/Europe/London"
    printf 'GB\t+5130-00007\tEurope/London\n' >"$ZONES/zone.tab"
}
zone_stamp() { bounded env TZ=Europe/London TZDIR="$ZONES" faketime "$1" "$ORVADEL" 2>"$WORK/stderr"; }
fifo_zone_table_stamp() { zone_folder fifo; mkfifo "$ZONES/zone1970.tab"; zone_stamp "2000-03-21 12:00:00"; }
fifo_zone_table_preferences() {
    zone_folder fifo
    mkfifo "$ZONES/zone1970.tab"
    started
    TZ=Europe/London TZDIR="$ZONES" faketime "2000-03-21 12:00:00" "$ORVADEL" /s 2>"$WORK/stderr" &
    local program=$! window
    window=$(window_named "Set Date Preferences" 10) && "$X11_PROBE" close "$window"
    wait_for "$BOUND" "$program"
}
zone_table_off_the_globe() {
    zone_folder range
    printf 'GB,GG,IM,JE\t+9130-00007\tEurope/London\n' >"$ZONES/zone1970.tab"
    printf 'GB\t+5130-18100\tEurope/London\n' >"$ZONES/zone.tab"
    zone_stamp "2000-03-21 18:01:00"
}
# The zone file the C library would read, damaged: "TZif" and zeros (which
# glibc reads as a zone without a single local time, and falls over), or cut
# short (which it quietly takes for UTC). Refused before it is read.
damaged_zone_file() {  # damaged_zone_file KIND: Europe/London of $ZONES made so, the day's start at midnight
    zone_folder "$1"
    fresh_settings </dev/null
    case $1 in
        zeros) { printf 'TZif'; head -c 40 /dev/zero; } >"$ZONES/Europe/London" ;;
        cut) head -c 100 /usr/share/zoneinfo/Europe/London >"$ZONES/Europe/London.cut"
             mv "$ZONES/Europe/London.cut" "$ZONES/Europe/London" ;;
    esac
}
zeros_zone_stamp() { damaged_zone_file zeros; zone_stamp "2000-03-21 12:00:00"; }
cut_zone_print() {
    damaged_zone_file cut
    bounded env TZ=Europe/London TZDIR="$ZONES" faketime "2000-03-21 12:00:00" "$ORVADEL" --today \
        2>"$WORK/stderr" >"$WORK/today"
    local status=$?
    grep -qx "Fidál, 1 Bahá 157 BE, equinox calendar; Tue 2000-03-21" "$WORK/today" ||
        echo "--today said: $(head -n 1 "$WORK/today")" >>"$WORK/stderr"
    return "$status"
}

# A prefix of a megabyte, stored by hand: the window still appears (it took
# minutes when the example was fitted by trying every cut). About 1 s on a
# plain build; a sanitizer build on a loaded machine has taken 10.5 s, so the
# bound is 30 s.
long_prefix_preferences() {
    fresh_settings < <(printf 'Prefix=%s\n' "$(head -c 1000000 /dev/zero | tr '\0' x)")
    SIZE_BEFORE=$(stat -c %s "$SETTINGS_FILE")
    started
    faketime "2000-03-21 12:00:00" "$ORVADEL" /s 2>"$WORK/stderr" &
    local program=$! window
    window=$(window_named "Set Date Preferences" "$BOUND") && "$X11_PROBE" close "$window"
    wait_for "$BOUND" "$program"
}

# A live program holds QSettings' lock file: Save gives up after a short wait
# and says so in its box; the window stays, with the choices in it.
locked_settings_save() {
    fresh_settings <<<'Prefix=kept'
    cp "$SETTINGS_FILE" "$WORK/settings-before"
    sleep 300 &
    local holder=$! program window box clicked
    CLEANUP_PIDS+=("$holder")
    printf '%s\nsleep\n%s\n' "$holder" "$(hostname)" >"$SETTINGS_FILE.lock"
    started
    # No faketime: a lock file from the real now would lie in its future.
    "$ORVADEL" /s 2>"$WORK/stderr" &
    program=$!
    window=$(window_named "Set Date Preferences" 10)
    clicked=$(milliseconds)
    xdotool mousemove --window "$window" 326 342 click 1  # Save and Exit
    wait_until 10 grep -q "another program holds the settings" "$WORK/stderr"
    SAVE_TOOK=$(( $(milliseconds) - clicked ))
    # The warning box bears the window's title.
    windows_titled() { timeout 5 xdotool search --onlyvisible --name "^Set Date Preferences\$" 2>/dev/null; }
    box_shown() { box=$(windows_titled | grep -vx "$window" | head -n 1) && [ -n "$box" ]; }
    wait_until 5 box_shown && "$X11_PROBE" close "$box"
    box_gone() { [ "$(windows_titled | wc -l)" -eq 1 ]; }
    wait_until 5 box_gone
    "$X11_PROBE" close "$window"
    wait_for "$BOUND" "$program"
    local status=$?
    kill "$holder"
    wait "$holder" 2>/dev/null
    return "$status"
}

# Output to a descriptor the caller closed goes nowhere: a failure, as with a
# full disk. No faketime here: it writes to stdout itself.
closed_stdout() { fresh_settings </dev/null; bounded "$ORVADEL" "$@" 2>"$WORK/stderr" >&-; }
closed_stdout_print() { closed_stdout --print; }
closed_stdout_conversion() { closed_stdout --to-gregorian 157-1-1; }
closed_stdout_help() { (unset DISPLAY; closed_stdout --help); }

# The calendar file is written as it is made: whatever stops it is one line
# and status 1, never a signal, and never a status 0 for a file cut short.
ics_to_full_disk() { fresh_settings </dev/null; bounded "$ORVADEL" --ics=183 2>"$WORK/stderr" >/dev/full; }
# Far more than a pipe holds, into a reader that reads none of it.
ics_into_closed_pipe() {
    fresh_settings </dev/null
    bounded "$ORVADEL" --ics=1:300 2>"$WORK/stderr" | true
    return "${PIPESTATUS[0]}"
}
ics_beside() {  # ics_beside CONTENT|missing: --ics=183 with that calendar file module beside the program
    fresh_settings </dev/null
    local folder="$WORK/calendar module $1"
    copy_program "$folder"
    if [ "$1" = missing ]; then rm "$folder/orvadel-calendar-file.so"; else printf '%s' "$1" >"$folder/orvadel-calendar-file.so"; fi
    bounded "$folder/orvadel" --ics=183 >"$WORK/ics" 2>"$WORK/stderr"
}
ics_without_module() { ics_beside missing; }
ics_with_damaged_module() { ics_beside 'not a module'; }
# name | row | status | stderr line | seconds | clipboard afterwards
while IFS='|' read -r name row status line BOUND expected; do
    echo "untouched" | xclip -selection clipboard
    : >"$WORK/stderr"
    rm -f "$WORK/started"
    "$row"
    actual=$?
    # A row that never started (a missing function, say) fails its checks
    # rather than stopping the table.
    took=$(( $(milliseconds) - $(cat "$WORK/started" 2>/dev/null || echo 0) ))
    check "$name: status $status" "$status" "$actual"
    line=${line//SETTINGS/$SETTINGS_FILE}
    check "$name: stderr" "${line//WORK/$WORK}" "$(grep -v XDG_RUNTIME_DIR "$WORK/stderr")"
    check "$name: within $BOUND s (took $took ms)" yes "$( [ "$took" -lt $((BOUND * 1000)) ] && echo yes )"
    check "$name: the clipboard afterwards" "$expected" "$(clipboard)"
    # Nothing placed, so no clipboard server of ours stays (one started
    # ahead of the text included).
    [ "$expected" = untouched ] &&
        check "$name: no clipboard server stays" yes "$(wait_until 10 no_servers && echo yes)"
    case "$row" in
        locked_settings_save)
            check "$name: Save answers within 5 s (took $SAVE_TOOK ms)" yes "$( [ "$SAVE_TOOK" -lt 5000 ] && echo yes )"
            check "$name: the file is as it was" "" "$(diff "$WORK/settings-before" "$SETTINGS_FILE")" ;;
        damaged_save_twice)
            check "$name: the file is whole again" "[Preferences]" "$(head -n 1 "$SETTINGS_FILE")" ;;
        fifo_settings_* | fifo_behind_link)
            check "$name: the FIFO is left alone" yes "$( [ -p "$SETTINGS_FILE" ] && echo yes )" ;;
        blank_lines_settings | sparse_settings | long_prefix_preferences)
            check "$name: the file is left alone" "$SIZE_BEFORE" "$(stat -c %s "$SETTINGS_FILE")" ;;
        ics_without_module | ics_with_damaged_module)
            check "$name: no file written" "" "$(head -c 100 "$WORK/ics")" ;;
    esac
done <<'TABLE'
a damaged settings file: the stamp uses what could be read|damaged_stamp|0|orvadel: cannot read all of the settings in SETTINGS: some lines are not valid; using the values that could be read|5|Kept: 1 Bahá 157 BE
a damaged settings file: Save twice|damaged_save_twice|0|orvadel: cannot read all of the settings in SETTINGS: some lines are not valid; using the values that could be read|15|untouched
a FIFO as the settings file: the stamp|fifo_settings_stamp|0|orvadel: cannot read the settings in SETTINGS: it is a FIFO, not a regular file; using the defaults|5|1 Bahá 157 BE
a FIFO as the settings file: the preferences|fifo_settings_preferences|0|orvadel: cannot read the settings in SETTINGS: it is a FIFO, not a regular file; using the defaults|15|untouched
a FIFO as the settings file: an unknown argument|fifo_settings_argument|2|orvadel: Command-line option "bogus" not recognised. Use "/s" to set preferences|5|untouched
a FIFO as feedback.wav|fifo_feedback|0||5|1 Bahá 157 BE
a silent Wayland compositor and 200 KB of text|silent_wayland|1|orvadel: the date was not placed on the clipboard: wl-copy did not answer in time|10|untouched
a clock past the year 9999|far_future_clock|1|orvadel: the clock's date lies outside the years 1 to 9999 that the calendar covers|5|untouched
a mistyped option on a terminal with a display|mistyped_on_a_terminal|2|orvadel: unrecognised option "--hoy-days"; did you mean --holy-days? See "orvadel --help"|5|untouched
a month's grid on a terminal with the clock in the year 0|month_on_a_terminal_in_year_zero|0||5|untouched
--ics of a given year with the clock in the year 0|ics_in_year_zero|1|orvadel: the clock's date lies outside the years 1 to 9999 that the calendar covers|5|untouched
--at after the last sunset of 9999|last_sunset_of_9999|1|orvadel: --at: the day of "9999-12-31 23:59" lies outside the years 1 to 9999 that the calendar covers|5|untouched
a server that answers what nobody knows|server_unknown_answer|1|orvadel: the date was not placed on the clipboard: the clipboard server said something not understood (byte 90)|5|untouched
a server that closes its report and runs on|server_silent_after_connecting|1|orvadel: the date was not placed on the clipboard: the clipboard server stopped reporting before it said whether it took the clipboard|5|untouched
a limit of eight descriptors|few_descriptors|1|orvadel: the date was not placed on the clipboard: could not make the pipes to the clipboard server: Too many open files|5|untouched
5 MB of blank lines as the settings: --print|blank_lines_settings|0|orvadel: cannot read the settings in SETTINGS: it is larger than 4 MiB, far more than settings take; using the defaults|5|untouched
a sparse settings file of 4 GB: the stamp|sparse_settings|0|orvadel: cannot read the settings in SETTINGS: it is larger than 4 MiB, far more than settings take; using the defaults|5|1 Bahá 157 BE
a symbolic link to a FIFO as the settings file: the stamp|fifo_behind_link|0|orvadel: cannot read the settings in SETTINGS: it is a FIFO, not a regular file; using the defaults|5|1 Bahá 157 BE
a stored prefix of 1 MB: the preferences appear and close|long_prefix_preferences|0||30|untouched
a live program holding the settings' lock: Save|locked_settings_save|0|orvadel: The preferences could not be saved to SETTINGS: another program holds the settings: their lock file SETTINGS.lock was still taken after 2 seconds.|20|untouched
a FIFO as zone1970.tab: the stamp|fifo_zone_table_stamp|0||5|1 Bahá 157 BE
a FIFO as zone1970.tab: the preferences|fifo_zone_table_preferences|0||15|untouched
coordinates off the globe in the zone tables|zone_table_off_the_globe|0|orvadel: the time zone "Europe/London" has no place in tzdata's zone tables, so the Badí' day begins at 18:00; set "Latitude" and "Longitude" in SETTINGS to begin it at sunset|5|2 Bahá 157 BE
a zone file of TZif and zeros: the stamp in UTC|zeros_zone_stamp|0|orvadel: the time zone file WORK/tzdata-zeros/Europe/London is damaged (it holds no local time types); the dates and hours are reckoned in UTC|5|1 Bahá 157 BE
a zone file cut short: --today in UTC|cut_zone_print|0|orvadel: the time zone file WORK/tzdata-cut/Europe/London is damaged (it is cut short); the dates and hours are reckoned in UTC|5|untouched
--print with stdout closed|closed_stdout_print|1|orvadel: cannot write to standard output: Bad file descriptor|5|untouched
--to-gregorian with stdout closed|closed_stdout_conversion|1|orvadel: cannot write to standard output: Bad file descriptor|5|untouched
--help with stdout closed|closed_stdout_help|1|orvadel: cannot write to standard output: Bad file descriptor|5|untouched
--ics to a full disk|ics_to_full_disk|1|orvadel: --ics: cannot write to standard output: No space left on device|5|untouched
--ics into a pipe whose reader has gone|ics_into_closed_pipe|1|orvadel: --ics: cannot write to standard output: Broken pipe|10|untouched
--ics without the calendar file module|ics_without_module|1|orvadel: --ics: the calendar file module cannot be opened: WORK/calendar module missing/orvadel-calendar-file.so: cannot open shared object file: No such file or directory|5|untouched
--ics with a damaged calendar file module|ics_with_damaged_module|1|orvadel: --ics: the calendar file module cannot be opened: WORK/calendar module not a module/orvadel-calendar-file.so: file too short|5|untouched
TABLE

# --- a failed stamp's reason on the desktop ------------------------------------------
# Started by a hotkey, nobody reads the stamp's stderr: the same line goes to
# the notification service, else to the message box on a display that answers,
# else nowhere more. Each row runs the program with stderr in $WORK/stderr
# (unless it says otherwise) and returns its status; BODY is the notification
# recorded, "" for none. The recorded fields: app name, replaced id, icon,
# summary, body, urgency (1, normal), expiry (-1, the service's own).
notification() { printf 'Orvadel\t0\torg.orvadel.Orvadel\tOrvadel\t%s\t1\t-1' "$1"; }

no_display_stamp() { env -u DISPLAY -u WAYLAND_DISPLAY "$ORVADEL" 2>"$WORK/stderr"; }
refused_display_stamp() { env -u WAYLAND_DISPLAY DISPLAY="$NO_SUCH_DISPLAY" "$ORVADEL" 2>"$WORK/stderr"; }
wayland_without_wl_copy() {
    env -u DISPLAY WAYLAND_DISPLAY=wayland-of-nobody PATH=/nonexistent "$ORVADEL" 2>"$WORK/stderr"
}
# The same stamp on a terminal: stderr and stdout both reach `script`'s output.
no_display_on_a_terminal() {
    script -qec "env -u DISPLAY -u WAYLAND_DISPLAY '$ORVADEL'" /dev/null >"$WORK/terminal" </dev/null
    local status=$?
    tr -d '\r' <"$WORK/terminal" >"$WORK/stderr"
    return "$status"
}
# No notification service, and a display that answers: the message box, here
# for a clock the calendar does not reach. The stamp does not wait for it: a
# hotkey daemon or a script waits on the status. Its stderr is a pipe, which
# the box must not hold open: the pipeline ends with the stamp. The box is
# then looked for; its caption and text are read from the command line of
# the program that shows it, and it is dismissed once seen.
box_process() {  # the message box's process on this display, if one runs
    local pid
    for pid in $(pgrep -f -- "^orvadel --message Orvadel "); do
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" && echo "$pid" && return
    done
}
no_service_box() {
    stop_notification_service
    local start status
    start=$(milliseconds)
    timeout -k 2 30 faketime -f +8000y "$ORVADEL" 2>&1 >/dev/null | cat >"$WORK/stderr"
    status=${PIPESTATUS[0]}
    STAMP_TOOK=$(( $(milliseconds) - start ))
    BOX=$(window_named Orvadel 15)
    if [ -n "$BOX" ]; then
        local pid
        pid=$(xdotool getwindowpid "$BOX")
        BOX_SHOWS=$(tr '\0' '|' <"/proc/$pid/cmdline")
        BOX_SESSION=$( [ "$(ps -o sid= -p "$pid" | tr -d ' ')" = "$pid" ] && echo own)
        xdotool windowfocus --sync "$BOX" key Return
        box_closed() { [ -z "$(box_process)" ]; }
        wait_until 15 box_closed
    fi
    start_notification_service
    return "$status"
}
# A notification service that takes its time: each call answered 2.5 s after
# it came. The notification reaches it, and is therefore not followed by the
# box. The stamp has started the box, if it did, before it ends. No faketime:
# it would reach the notifier's timers; the stamp fails through a stand-in
# clipboard server that answers what nobody knows, on a display that answers.
slow_service_stamp() {
    stop_notification_service
    start_notification_service --answer-after=2.5
    local folder="$WORK/slow service" start status
    copy_program "$folder"
    cp "$(dirname "$ORVADEL")/orvadel-preferences" "$folder/"
    printf '#!/bin/bash\nprintf Z >&4\n' >"$folder/orvadel-selection-server"
    start=$(milliseconds)
    timeout -k 2 30 "$folder/orvadel" 2>"$WORK/stderr"
    status=$?
    STAMP_TOOK=$(( $(milliseconds) - start ))
    BOX_STARTED=$(box_process)
    [ -z "$BOX_STARTED" ] || kill "$BOX_STARTED"
    stop_notification_service
    start_notification_service
    return "$status"
}
# A DISPLAY value that reads as markup: a service that takes the body as
# markup gets it escaped; one that does not, as it stands.
markup_display_stamp() { env -u WAYLAND_DISPLAY DISPLAY='<b>&amp;' "$ORVADEL" 2>"$WORK/stderr"; }
markup_display_stamp_to_markup_service() {
    stop_notification_service
    start_notification_service body body-markup
    markup_display_stamp
    local status=$?
    stop_notification_service
    start_notification_service
    return "$status"
}
no_service_no_display() {
    stop_notification_service
    no_display_stamp
    local status=$?
    start_notification_service
    return "$status"
}

no_display_reason="the date was not placed on the clipboard: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"
# name | row | status | stderr | seconds | body
while IFS='|' read -r name row status line BOUND body; do
    : >"$NOTIFICATIONS"
    : >"$WORK/stderr"
    BOX="" BOX_SHOWS="" BOX_SESSION="" BOX_STARTED="" STAMP_TOOK=""
    started
    "$row"
    actual=$?
    took=$(( $(milliseconds) - $(cat "$WORK/started") ))
    check "$name: status $status" "$status" "$actual"
    check "$name: stderr as ever" "$line" "$(cat "$WORK/stderr")"
    check "$name: the notification" "$( [ -n "$body" ] && notification "$body")" "$(notifications)"
    check "$name: within $BOUND s (took $took ms)" yes "$( [ "$took" -lt $((BOUND * 1000)) ] && echo yes )"
    case "$row" in
        no_service_box)
            check "$name: the stamp and its pipe end within 3 s, the box not waited for (took $STAMP_TOOK ms)" \
                yes "$( [ -n "$STAMP_TOOK" ] && [ "$STAMP_TOOK" -lt 3000 ] && echo yes )"
            check "$name: the box showed the line after the stamp ended" \
                "orvadel|--message|Orvadel|the clock's date lies outside the years 1 to 9999 that the calendar covers|" \
                "$BOX_SHOWS"
            check "$name: the box runs in a session of its own" own "$BOX_SESSION" ;;
        slow_service_stamp)
            # Two waits of about 2 s for the answers, and the notifier's
            # start: a service that answered at once would take no 3 s.
            check "$name: the stamp waits out the answers and ends within 10 s (took $STAMP_TOOK ms)" \
                yes "$( [ -n "$STAMP_TOOK" ] && [ "$STAMP_TOOK" -ge 3000 ] && [ "$STAMP_TOOK" -lt 10000 ] && echo yes )"
            check "$name: no box after the notification" "" "$BOX_STARTED" ;;
    esac
done <<TABLE
no display at all|no_display_stamp|1|orvadel: $no_display_reason|5|$no_display_reason
an X display that refuses us|refused_display_stamp|1|orvadel: the date was not placed on the clipboard: the X display $NO_SUCH_DISPLAY refused the connection: no X server is there, or it does not let this user in (XAUTHORITY)|5|the date was not placed on the clipboard: the X display $NO_SUCH_DISPLAY refused the connection: no X server is there, or it does not let this user in (XAUTHORITY)
Wayland without wl-copy|wayland_without_wl_copy|1|orvadel: the date was not placed on the clipboard: no X display, and wl-copy (from wl-clipboard) is not installed to set the Wayland clipboard|5|the date was not placed on the clipboard: no X display, and wl-copy (from wl-clipboard) is not installed to set the Wayland clipboard
stderr on a terminal: no notification|no_display_on_a_terminal|1|orvadel: $no_display_reason|5|
no notification service, an X display: the box|no_service_box|1|orvadel: the clock's date lies outside the years 1 to 9999 that the calendar covers|30|
a notification service that answers after 2.5 s: no box|slow_service_stamp|1|orvadel: the date was not placed on the clipboard: the clipboard server said something not understood (byte 90)|30|the date was not placed on the clipboard: the clipboard server said something not understood (byte 90)
no notification service, no display: stderr alone|no_service_no_display|1|orvadel: $no_display_reason|30|
a DISPLAY that looks like markup, plain service|markup_display_stamp|1|orvadel: the date was not placed on the clipboard: DISPLAY=<b>&amp; does not name an X display and screen|5|the date was not placed on the clipboard: DISPLAY=<b>&amp; does not name an X display and screen
a DISPLAY that looks like markup, markup service|markup_display_stamp_to_markup_service|1|orvadel: the date was not placed on the clipboard: DISPLAY=<b>&amp; does not name an X display and screen|30|the date was not placed on the clipboard: DISPLAY=&lt;b&gt;&amp;amp; does not name an X display and screen
TABLE

summary

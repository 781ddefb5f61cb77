#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "orvadel /s" on a private X server with a window manager (openbox): the
# window appears, a real click on "Save and Exit" writes the settings and ends
# the program, closing the window or pressing Escape ends it without writing,
# a second "/s" raises the open window instead of opening another, and a
# window destroyed from outside ends its program.
source "$(dirname "$0")/lib.sh"
start_xvfb

TITLE="Set Date Preferences"

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
CLEANUP_PIDS+=("$!")
wait_until 30 wm_ready || { echo "openbox did not start"; cat "$WORK/openbox.log"; exit 1; }

visible_windows() { timeout 5 xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null; }
window_count() { visible_windows | wc -l; }
one_window() { [ "$(window_count)" -eq 1 ]; }
no_window() { [ "$(window_count)" -eq 0 ]; }
active_window_is() { [ "$(timeout 5 xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
ended() { ! kill -0 "$1" 2>/dev/null; }
ended_within() {  # ended_within SECONDS PID: true when the process has ended by then
    wait_until "$1" ended "$2"
}

open_preferences() {  # sets PROGRAM and WINDOW
    faketime "2000-03-21 12:00:00" "$ORVADEL" /s 2>"$WORK/stderr" &
    PROGRAM=$!
    WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -n 1)
}

focus_window() { timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1; }

# --- Save and Exit -------------------------------------------------------------
fresh_settings <<<'Prefix=kept'
echo "before" | xclip -selection clipboard
open_preferences
check "/s shows the preferences window" yes "$( [ -n "$WINDOW" ] && echo yes )"
# WM_CLASS is the instance (the program's name) and the class, which docks
# match against desktop entries.
check "in the class of its desktop entry" '"org.orvadel.Orvadel.Preferences"' \
    "$(xprop -id "$WINDOW" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = "[^"]*", //p')"
# Motif hints: functions (second field) and decorations (third) without
# minimise (0x08, 0x20) or maximise (0x10, 0x40).
read -r functions decorations < <(xprop -id "$WINDOW" _MOTIF_WM_HINTS 2>/dev/null |
    sed -n 's/.*= *0x[0-9a-f]*, *\(0x[0-9a-f]*\), *\(0x[0-9a-f]*\).*/\1 \2/p')
check "the window asks for no minimise or maximise button" "yes" \
    "$( [ -n "${functions:-}" ] && (( (functions & 0x18) == 0 && (decorations & 0x60) == 0 )) && echo yes )"
# The centre of "Save and Exit": 276,328 and 101 x 28 pixels inside the window.
xdotool mousemove --window "$WINDOW" 326 342 click 1
ended_within 5 "$PROGRAM" && wait "$PROGRAM"
check "a click on Save and Exit ends the program" 0 "$?"
for line in 'BE%20Date%20Format=d mmma y BE' 'Prefix=kept' 'Suffix=' 'Dual%20Dates=False' \
    'Gregorian%20First=True' 'Gregorian%20Short=True' 'Voice=True'; do
    check "and stores $line" yes "$(grep -qxF "$line" "$SETTINGS_FILE" && echo yes)"
done
check "nothing went onto the clipboard" "before" "$(clipboard)"
check "and nothing onto stderr" "" "$(grep -v XDG_RUNTIME_DIR "$WORK/stderr")"

# --- closing the window ----------------------------------------------------------
fresh_settings <<<'Prefix=kept'
cp "$SETTINGS_FILE" "$WORK/settings-before"
open_preferences
focus_window "$WINDOW"
xdotool type --window "$WINDOW" "typed but not saved"
"$X11_PROBE" close "$WINDOW"
ended_within 5 "$PROGRAM" && wait "$PROGRAM"
check "closing the window ends the program" 0 "$?"
check "and writes nothing" "" "$(diff "$WORK/settings-before" "$SETTINGS_FILE")"

# --- Escape -----------------------------------------------------------------------
fresh_settings <<<'Prefix=kept'
cp "$SETTINGS_FILE" "$WORK/settings-before"
open_preferences
focus_window "$WINDOW"
check "the window takes the focus" yes "$(wait_until 5 active_window_is "$WINDOW" && echo yes)"
xdotool type "typed but not saved"
xdotool key Escape
ended_within 5 "$PROGRAM" && wait "$PROGRAM"
check "Escape ends the program" 0 "$?"
check "and writes nothing" "" "$(diff "$WORK/settings-before" "$SETTINGS_FILE")"

# --- Escape in a popup closes the popup only -------------------------------------------
# The edits typed before must survive it: Alt+S then saves them. A popup (a
# list, a menu) is a window of its own, of the program's class as the window is.
class_windows() { timeout 5 xdotool search --onlyvisible --class '^org\.orvadel\.Orvadel\.Preferences$' 2>/dev/null | wc -l; }
popup_open() { [ "$(class_windows)" -ge 2 ]; }
popup_closed() { [ "$(class_windows)" -eq 1 ]; }
# name | keys that open the popup from the Preceding text box
while IFS='|' read -r name opening; do
    fresh_settings <<<'Prefix=kept'
    open_preferences
    focus_window "$WINDOW"
    wait_until 5 active_window_is "$WINDOW"
    xdotool key End
    xdotool type " and typed"
    # shellcheck disable=SC2086
    xdotool key $opening
    check "$name: the popup opens" yes "$(wait_until 5 popup_open && echo yes)"
    xdotool key Escape
    check "$name: Escape closes it" yes "$(wait_until 5 popup_closed && echo yes)"
    xdotool key alt+s
    ended_within 5 "$PROGRAM" && wait "$PROGRAM"
    check "$name: the window stayed, and saves what was typed before" "0 yes" \
        "$? $(grep -qxF 'Prefix=kept and typed' "$SETTINGS_FILE" && echo yes || echo no)"
done <<'POPUPS'
the pattern list|Tab alt+Down
the text box's context menu|Menu
POPUPS

# --- a second /s --------------------------------------------------------------------
fresh_settings <<<'Prefix=first'
open_preferences
FIRST=$PROGRAM
FIRST_WINDOW=$WINDOW
timeout 5 xdotool windowminimize --sync "$FIRST_WINDOW"
check "the first window is minimised" yes "$(wait_until 5 no_window && echo yes)"
timeout 10 "$ORVADEL" /s 2>"$WORK/stderr-second"
check "a second /s ends with status 0" 0 "$?"
check "and says nothing" "" "$(grep -v XDG_RUNTIME_DIR "$WORK/stderr-second")"
check "the first window is shown again" yes "$(wait_until 5 one_window && echo yes)"
check "it is the same window" "$FIRST_WINDOW" "$(visible_windows)"
check "and it has the focus" yes "$(wait_until 5 active_window_is "$FIRST_WINDOW" && echo yes)"
check "the first program still runs" yes "$(kill -0 "$FIRST" 2>/dev/null && echo yes)"
# Raised over another window too, not only restored.
xmessage -name other -title other "another window" &
OTHER=$!
CLEANUP_PIDS+=("$OTHER")
OTHER_WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^other\$" 2>/dev/null | head -n 1)
focus_window "$OTHER_WINDOW"
check "another window takes the focus" yes "$(wait_until 5 active_window_is "$OTHER_WINDOW" && echo yes)"
timeout 10 "$ORVADEL" /s 2>/dev/null
check "a third /s ends with status 0" 0 "$?"
check "and brings the first window back to the front" yes \
    "$(wait_until 5 active_window_is "$FIRST_WINDOW" && echo yes)"
check "still one window" 1 "$(window_count)"
kill "$OTHER"
"$X11_PROBE" close "$FIRST_WINDOW"
ended_within 5 "$FIRST" && wait "$FIRST"
check "the first window still closes as usual" 0 "$?"

# --- a first window that cannot be reached ---------------------------------------------
# A first /s that is stopped (its connections still taken by the kernel) or
# that shows its window on another display with the same runtime folder: a
# later /s must show a window here, not end with 0 and nothing on screen.
stopped_first() {  # the first /s here, stopped once its window shows
    "$ORVADEL" /s 2>/dev/null &  # without faketime, whose own process would take the signal
    FIRST=$!
    FIRST_WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -n 1)
    kill -STOP "$FIRST"
    SECOND_DISPLAY=$DISPLAY
}
first_elsewhere() {  # the first /s on a second X server
    local here=$DISPLAY
    start_xvfb
    OTHER_DISPLAY=$DISPLAY
    "$ORVADEL" /s 2>/dev/null &
    FIRST=$!
    FIRST_WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -n 1)
    export DISPLAY=$here
    SECOND_DISPLAY=$here
}
new_window_here() {
    local id
    for id in $(timeout 5 xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null); do
        [ "$id" != "$FIRST_WINDOW" ] && SECOND_WINDOW=$id && return 0
    done
    return 1
}
# name | setup | seconds for the window to show | stderr of the later /s
while IFS='|' read -r name setup bound line; do
    fresh_settings <<<'Prefix=kept'
    FIRST="" FIRST_WINDOW="" SECOND_WINDOW=""
    "$setup"
    check "$name: the first window shows" yes "$( [ -n "$FIRST_WINDOW" ] && echo yes )"
    started=$(milliseconds)
    DISPLAY=$SECOND_DISPLAY "$ORVADEL" /s 2>"$WORK/stderr-second" &
    SECOND=$!
    shown=""
    wait_until "$bound" new_window_here && shown=yes  # not in a subshell: it sets SECOND_WINDOW
    took=$(( $(milliseconds) - started ))
    check "$name: the later /s shows a window here within $bound s (took $took ms)" yes "$shown"
    [ -n "$SECOND_WINDOW" ] && "$X11_PROBE" close "$SECOND_WINDOW"
    ended_within 10 "$SECOND" && wait "$SECOND"
    check "$name: and ends with 0 once it is closed" 0 "$?"
    check "$name: its stderr" "$line" "$(grep -v XDG_RUNTIME_DIR "$WORK/stderr-second")"
    kill -CONT "$FIRST" 2>/dev/null
    kill "$FIRST" 2>/dev/null
    wait "$FIRST" 2>/dev/null
done <<TABLE
a first /s that is stopped|stopped_first|15|orvadel: more than one preferences window may open: the preferences window that holds $XDG_RUNTIME_DIR/org.orvadel.Orvadel.Preferences.lock does not answer
a first /s on another display|first_elsewhere|10|
TABLE

# --- after a crash ---------------------------------------------------------------
fresh_settings <<<'Prefix=kept'
"$ORVADEL" /s 2>"$WORK/stderr" &  # without faketime, whose own process would take the signal
PROGRAM=$!
WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -n 1)
check "a window to kill" yes "$( [ -n "$WINDOW" ] && echo yes )"
kill -KILL "$PROGRAM"
ended_within 5 "$PROGRAM"
wait "$PROGRAM" 2>/dev/null
check "a killed window leaves no window" yes "$(wait_until 5 no_window && echo yes)"
open_preferences
check "the next /s opens a window despite the lock it left" yes "$( [ -n "$WINDOW" ] && echo yes )"
"$X11_PROBE" close "$WINDOW"
ended_within 5 "$PROGRAM" && wait "$PROGRAM"
check "and that one closes as usual" 0 "$?"

# --- destroyed by another client ---------------------------------------------------
# XDestroyWindow from outside (xdotool windowclose): the program must not stay
# behind without a window, holding the lock, so that each later /s shows nothing.
fresh_settings <<<'Prefix=kept'
cp "$SETTINGS_FILE" "$WORK/settings-before"
open_preferences
check "a window to destroy" yes "$( [ -n "$WINDOW" ] && echo yes )"
xdotool windowclose "$WINDOW" 2>/dev/null
ended_within 5 "$PROGRAM" && wait "$PROGRAM"
check "a window destroyed by another client ends the program within 5 s, status 0" 0 "$?"
check "and writes nothing" "" "$(diff "$WORK/settings-before" "$SETTINGS_FILE")"
check "and says nothing" "" "$(grep -v XDG_RUNTIME_DIR "$WORK/stderr")"
open_preferences
check "the next /s shows a window" yes "$( [ -n "$WINDOW" ] && echo yes )"
"$X11_PROBE" close "$WINDOW"
ended_within 5 "$PROGRAM" && wait "$PROGRAM"
check "and that one closes as usual" 0 "$?"

# --- in the user's language ---------------------------------------------------------
# The window program takes its language from the environment, as the stamp does.
# In Persian and Arabic the grid is read from the right: "Save and Exit" has its
# centre at 70,342 there (where "Default" lies in the other languages), and a
# click on it saves and ends the program. An empty title is not checked.
# name | locale | title | x | y of Save and Exit
while IFS='|' read -r name locale title x y; do
    fresh_settings <<<'Prefix=kept'
    LC_ALL=$locale faketime "2000-03-21 12:00:00" "$ORVADEL" /s 2>"$WORK/stderr" &
    PROGRAM=$!
    WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --class '^org\.orvadel\.Orvadel\.Preferences$' \
        2>/dev/null | head -n 1)
    check "$name: /s shows the window" yes "$( [ -n "$WINDOW" ] && echo yes )"
    [ -z "$title" ] || check "$name: its title" "$title" "$(xdotool getwindowname "$WINDOW" 2>/dev/null)"
    xdotool mousemove --window "$WINDOW" "$x" "$y" click 1
    ended_within 5 "$PROGRAM" && wait "$PROGRAM"
    check "$name: a click on Save and Exit at its place ends the program" 0 "$?"
    check "$name: and stores the settings" yes "$(grep -qxF 'Dual%20Dates=False' "$SETTINGS_FILE" && echo yes)"
    check "$name: and says nothing" "" "$(grep -v XDG_RUNTIME_DIR "$WORK/stderr")"
    # Its program is ended, not the faketime wrapper: a wrapper killed leaves
    # its files in /dev/shm, and a later wrapper given its pid cannot start.
    ended "$PROGRAM" || { pkill -P "$PROGRAM"; wait "$PROGRAM" 2>/dev/null; }
done <<'TABLE'
German|de_DE.UTF-8|Datumseinstellungen|326|342
French|fr_FR.UTF-8|Préférences de date|326|342
Persian, right to left|fa_IR.UTF-8||70|342
Arabic, right to left|ar_EG.UTF-8||70|342
TABLE

# --- the month view -----------------------------------------------------------------
# Opened on a month of the command line's; Enter stamps the chosen day with
# the user's own pattern, through the stamp itself.
fresh_settings <<<'Suffix=.'
echo "before" | xclip -selection clipboard
"$ORVADEL" --month-view 183-14 2>"$WORK/stderr" &
PROGRAM=$!
WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --name "^Badí' Month\$" 2>/dev/null | head -n 1)
check "--month-view shows its window" yes "$( [ -n "$WINDOW" ] && echo yes )"
focus_window "$WINDOW"
xdotool key Right Right Return
clipboard_holds() { [ "$(clipboard)" = "$1" ]; }
check "the month view: Enter stamps the third day with the user's suffix" yes \
    "$(wait_until 10 clipboard_holds "3 Qawl 183 BE." && echo yes)"
"$X11_PROBE" close "$WINDOW"
check "the month view: closed, it ends" yes "$(ended_within 10 "$PROGRAM" && echo yes)"
check "the month view: nothing on stderr" "" "$(cat "$WORK/stderr")"

# --- no display -------------------------------------------------------------------
env -u DISPLAY "$ORVADEL" /s 2>"$WORK/stderr"
check "/s without a display: status 1" 1 "$?"
check "/s without a display: one clear line" \
    "orvadel: cannot open the preferences: no display: neither DISPLAY nor WAYLAND_DISPLAY is set" \
    "$(cat "$WORK/stderr")"

summary

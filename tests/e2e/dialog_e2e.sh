#!/usr/bin/env bash
# "orvadel /s" on a private X server: the window appears, a real click on
# "Save and Exit" writes the settings and ends the program, closing the window
# ends it without writing. With SCREENSHOT set, also saves a picture of the window.
source "$(dirname "$0")/lib.sh"
start_xvfb

open_preferences() {  # sets PROGRAM and WINDOW
    faketime "2000-03-21 12:00:00" "$ORVADEL" /s 2>"$WORK/stderr" &
    PROGRAM=$!
    wait_until 10 window_named "Set Date Preferences" >/dev/null
    WINDOW=$(window_named "Set Date Preferences")
}

ended_within() {  # ended_within SECONDS PID: true when the process has ended by then
    wait_until "$1" bash -c "! kill -0 $2 2>/dev/null"
}

# --- Save and Exit -------------------------------------------------------------
fresh_settings <<<'Prefix=kept'
echo "before" | xclip -selection clipboard
open_preferences
check "/s shows the preferences window" yes "$( [ -n "$WINDOW" ] && echo yes )"
if [ -n "${SCREENSHOT:-}" ] && [ -n "$WINDOW" ]; then
    sleep 0.5
    import -display "$DISPLAY" -window "$WINDOW" "$SCREENSHOT"
fi
# The centre of "Save and Exit": 276,344 and 101 x 28 pixels inside the window.
xdotool mousemove --window "$WINDOW" 326 358 click 1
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
xdotool windowfocus --sync "$WINDOW" type "typed but not saved"
"$X11_PROBE" close "$WINDOW"
ended_within 5 "$PROGRAM" && wait "$PROGRAM"
check "closing the window ends the program" 0 "$?"
check "and writes nothing" "" "$(diff "$WORK/settings-before" "$SETTINGS_FILE")"

# --- no display -------------------------------------------------------------------
env -u DISPLAY "$ORVADEL" /s 2>"$WORK/stderr"
check "/s without a display: status 1" 1 "$?"
check "/s without a display: one clear line" \
    "orvadel: cannot open the preferences: no display: neither DISPLAY nor WAYLAND_DISPLAY is set" \
    "$(cat "$WORK/stderr")"

summary

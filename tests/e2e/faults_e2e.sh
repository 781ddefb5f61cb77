#!/usr/bin/env bash
# Bad input and faults around the real program: damaged settings files, odd
# arguments, many stamps at once, and servers that go away.
source "$(dirname "$0")/lib.sh"
start_xvfb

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

# Unreadable for its user: root reads everything, so this runs as nobody.
if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$WORK"
    fresh_settings <<<'Prefix=secret'
    chmod 755 "$XDG_CONFIG_HOME" "$XDG_CONFIG_HOME/Orvadel"
    chmod 000 "$SETTINGS_FILE"
    runtime="$WORK/nobody-runtime"
    mkdir -m 700 "$runtime" && chown nobody "$runtime"
    XDG_RUNTIME_DIR="$runtime" setpriv --reuid=nobody --regid=nogroup --clear-groups \
        faketime "2000-03-21 12:00:00" "$ORVADEL" 2>"$WORK/stderr"
    check "an unreadable file: status 0" 0 "$?"
    check "an unreadable file: the default text" "1 Bahá 157 BE" "$(clipboard)"
    check "an unreadable file: says why" \
        "orvadel: cannot read the settings in $SETTINGS_FILE: the file cannot be read; using the defaults" \
        "$(cat "$WORK/stderr")"
fi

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
wait_until 5 window_named Orvadel >/dev/null
xdotool windowfocus --sync "$(window_named Orvadel)" key Return 2>/dev/null
wait "$program"
check "an odd argument with a display: status 2 once the box is dismissed" 2 "$?"
check "and the clipboard is untouched" "untouched" "$(clipboard)"

# --- twenty stamps at once ---------------------------------------------------------
fresh_settings </dev/null
pids=()
for i in $(seq 20); do
    faketime "2000-03-21 12:00:00" "$ORVADEL" 2>"$WORK/stderr.$i" &
    pids+=($!)
done
statuses=""
for pid in "${pids[@]}"; do wait "$pid"; statuses+="$?"; done
check "twenty stamps at once: each returns 0" "$(printf '0%.0s' $(seq 20))" "$statuses"
check "twenty stamps at once: the clipboard holds the stamp" "1 Bahá 157 BE" "$(clipboard)"
one_server() { [ "$(servers | wc -l)" -eq 1 ]; }
wait_until 5 one_server
check "twenty stamps at once: one clipboard server is left" 1 "$(servers | wc -l)"
echo "taken" | xclip -selection clipboard
wait_until 3 no_servers
check "twenty stamps at once: it leaves when xclip takes the clipboard" "" "$(servers)"

# --- a clipboard manager keeps the text when the server is told to end ---------------
fresh_settings </dev/null
"$X11_PROBE" manager 15 >"$WORK/manager" &
manager=$!
CLEANUP_PIDS+=("$manager")
wait_until 5 grep -q ready "$WORK/manager"
stamp
kill -TERM "$(servers)"
wait_until 2 no_servers
check "with a clipboard manager: the server ends on SIGTERM" "" "$(servers)"
check "with a clipboard manager: the text survives it" "1 Bahá 157 BE" "$(clipboard)"
kill "$manager"
wait "$manager" 2>/dev/null
echo "cleared" | xclip -selection clipboard
stamp
kill -TERM "$(servers)"
wait_until 2 no_servers
check "without one: the text leaves with the server" "" "$(clipboard)"

# --- the X server goes away -----------------------------------------------------------
fresh_settings </dev/null
stamp
server=$(servers)
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
gone() { ! kill -0 "$server" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$server/stat" 2>/dev/null)" = Z ]; }
wait_until 2 gone
check "the X server killed: the clipboard server ends within two seconds" yes "$(gone && echo yes)"

# A display that vanishes while the stamp plays its sound: the stamp ends in
# bounded time and its server with the display.
start_xvfb
folder="$WORK/long sound"
mkdir -p "$folder"
cp "$ORVADEL" "$folder/orvadel"
cp "$(dirname "$ORVADEL")/orvadel-selection-server" "$folder/"
sox -n -r 8000 -c 1 -b 16 "$folder/feedback.wav" synth 3 sine 440 vol 0.1
printf 'pcm.!default { type file slave.pcm { type null } file "/dev/null" }\n' >"$WORK/paced.asoundrc"
fresh_settings </dev/null
ALSA_CONFIG_PATH="$WORK/paced.asoundrc" "$folder/orvadel" 2>"$WORK/stderr" &
program=$!
sleep 0.3
server=$(servers)
kill "$XVFB_PID"
ended() { ! kill -0 "$program" 2>/dev/null; }
wait_until 8 ended
check "the display vanishing mid-stamp: the stamp ends" yes "$(ended && echo yes)"
wait_until 2 gone
check "the display vanishing mid-stamp: its server ends too" yes "$(gone && echo yes)"

summary

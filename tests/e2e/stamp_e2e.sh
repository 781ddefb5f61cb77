#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a private X server: what lands on the clipboard, how
# long the clipboard server lives, and what happens without a display.
source "$(dirname "$0")/lib.sh"
start_xvfb

stamp_on() {  # stamp_on DAY [ARG...]: runs orvadel with "today" fixed; sets STATUS and ERR
    local day=$1
    shift
    timeout 20 env LC_ALL="${LOCALE:-C}" faketime "$day 12:00:00" "$ORVADEL" "$@" 2>"$WORK/stderr"
    STATUS=$?
    ERR=$(cat "$WORK/stderr")
}

# --- stored settings to clipboard text --------------------------------------
# name | day | locale | settings lines (\n-separated) | expected clipboard
while IFS='|' read -r name day locale settings expected; do
    fresh_settings < <(printf '%b' "$settings")
    LOCALE=$locale stamp_on "$day"
    check "$name: status" 0 "$STATUS"
    check "$name: clipboard" "$expected" "$(clipboard)"
done <<'TABLE'
no settings|2000-03-21|C||1 Bahá 157 BE
prefix and suffix|2000-03-21|C|Prefix="Today: "\nSuffix=.|Today: 1 Bahá 157 BE.
dual, Gregorian first, short|2000-03-21|en_US.UTF-8|Dual%20Dates=True|3/21/00, 1 Bahá 157 BE
dual, Bahá'í first, long|2000-03-21|en_US.UTF-8|Dual%20Dates=True\nGregorian%20First=False\nGregorian%20Short=False|1 Bahá 157 BE, Tuesday, March 21, 2000
dual, Gregorian first, long, German|2000-03-21|de_DE.UTF-8|Dual%20Dates=-1\nGregorian%20Short=0|Dienstag, 21. März 2000, 1 Bahá 157 BE
dual off ignores damaged Gregorian flags|2000-03-21|C|Gregorian%20First=perhaps|1 Bahá 157 BE
empty pattern uses the fallback|2000-03-21|C|BE%20Date%20Format=|1 Bahá (Splendor), 157 BE
intercalary day, weekday names|2000-02-26|C|BE%20Date%20Format=ddda d, mmma y BE|Jalál 1, Ayyám-I-Há 156 BE
'Alá|2000-03-02|C|BE%20Date%20Format=ddda, m mmma y BE|Istijlál, 20 'Alá 156 BE
before the epoch|1844-03-20|C|BE%20Date%20Format=y|-1
fixed calendar on 20 March 2024|2024-03-20|C|Calendar=Fixed|19 'Alá 180 BE
the calendar kept since 2015 on a fresh home, 20 March 2024|2024-03-20|C||1 Bahá 181 BE
equinox calendar on 20 March 2024|2024-03-20|C|Calendar=Equinox|1 Bahá 181 BE
equinox calendar in Ayyám-i-Há|2025-02-26|C|Calendar=Equinox\nBE%20Date%20Format=d/m/y|2/19/181
the calendar's names in Persian|2000-03-21|fa_IR.UTF-8|BE%20Date%20Format=dddd mmmm y BE|Fidál (Grace) Bahá (Splendor) 157 BE
the calendar's names in Arabic|2000-02-26|ar_EG.UTF-8|Prefix=<\nSuffix=>\nBE%20Date%20Format=ddda d, mmma y BE|<Jalál 1, Ayyám-I-Há 156 BE>
the calendar's names in Spanish|2000-03-02|es_ES.UTF-8|BE%20Date%20Format=ddde, m mmme y BE|Majesty, 20 Loftiness 156 BE
the calendar's names in French|2000-03-21|fr_FR.UTF-8|BE%20Date%20Format=dd/mm/y BE|01/01/157 BE
the calendar's names in German|2000-03-21|de_DE.UTF-8||1 Bahá 157 BE
Persian names and digits, the long date in Persian|2027-05-29|C|Names=Persian\nDigits=Persian\nBE%20Date%20Format=d mmma y\nDual%20Dates=True\nGregorian%20First=False\nGregorian%20Short=False|۱۳ عظمت ۱۸۴, شنبه ۲۹ مهٔ ۲۰۲۷
Arabic names and digits beside an Arabic prefix|2027-05-29|C|Names=arabic\nDigits=ARABIC\nPrefix="اليوم "\nBE%20Date%20Format=ddda d mmma y|اليوم جلال ١٣ عظمة ١٨٤
TABLE

# --- a right-to-left date beside English keeps its order: isolated ---------
fresh_settings <<<$'Names=Arabic\nDigits=Arabic\nPrefix="Minutes of "\nBE%20Date%20Format=d mmma y'
stamp_on 2027-05-29
expected=$(printf 'Minutes of \xe2\x81\xa8\xd9\xa1\xd9\xa3 \xd8\xb9\xd8\xb8\xd9\x85\xd8\xa9 \xd9\xa1\xd9\xa8\xd9\xa4\xe2\x81\xa9')  # Minutes of U+2068 ١٣ عظمة ١٨٤ U+2069
check "isolated date beside English: status" 0 "$STATUS"
check "isolated date beside English: the bytes" "$(printf '%s' "$expected" | od -An -tx1)" "$(clipboard | od -An -tx1)"

# --- byte for byte, for every reader ---------------------------------------
fresh_settings <<<'BE%20Date%20Format="dddd mmmm y, \"BE\""'
stamp_on 2000-03-21
expected='Fidál (Grace) Bahá (Splendor) 157, "BE"'
check "xclip reads UTF-8 bytes" "$(printf '%s' "$expected" | od -An -tx1)" "$(clipboard | od -An -tx1)"
check "xsel reads the same" "$expected" "$(xsel -ob)"

# --- a damaged flag is reported, not fatal -----------------------------------
fresh_settings <<<'Voice=loud'
stamp_on 2000-03-21
check "damaged flag: status" 0 "$STATUS"
check "damaged flag: still stamps" "1 Bahá 157 BE" "$(clipboard)"
check "damaged flag: one warning naming key, text and file" \
    "orvadel: setting \"Voice\" in $SETTINGS_FILE is \"loud\", which is neither True, False nor a number; using True" "$ERR"

# --- a damaged calendar is reported, and the default one used ----------------
fresh_settings <<<'Calendar=Sunset'
stamp_on 2024-03-20
check "damaged calendar: status" 0 "$STATUS"
check "damaged calendar: the default calendar's date" "1 Bahá 181 BE" "$(clipboard)"
check "damaged calendar: one warning naming key, text and file" \
    "orvadel: setting \"Calendar\" in $SETTINGS_FILE is \"Sunset\", which is neither Fixed nor Equinox; using Equinox" "$ERR"

# --- past the equinox calendar's end, the fixed one stamps ------------------
# Stored or by default alike: the date is never left out, and stderr says why.
for stored in 'Calendar=Equinox' ''; do
    fresh_settings <<<"$stored"
    stamp_on 2400-03-21
    check "past the equinox calendar (${stored:-the default}): status" 0 "$STATUS"
    check "past the equinox calendar (${stored:-the default}): the fixed calendar's date" "1 Bahá 557 BE" "$(clipboard)"
    check "past the equinox calendar (${stored:-the default}): says so" \
        "orvadel: 2400-03-21 is past the last day of the equinox calendar (2352-03-20); the date is given in the fixed calendar" "$ERR"
done

# --- the clipboard server ---------------------------------------------------
fresh_settings </dev/null
stamp_on 2000-03-21
wait_until 5 one_server
check "one clipboard server after a stamp" 1 "$(servers | wc -l)"
first=$(servers)
stamp_on 2000-03-22
replaced() { ended_pid "$first" && one_server; }
wait_until 5 replaced
check "the next stamp replaces it" 1 "$(servers | wc -l)"
check "and the first server has left" yes "$(ended_pid "$first" && echo yes)"
check "with the new day" "2 Bahá 157 BE" "$(clipboard)"
echo "someone else" | xclip -selection clipboard
wait_until 2 no_servers
check "the server leaves when another client takes the clipboard" "" "$(servers)"
check "and the other client's text stays" "someone else" "$(clipboard)"

start=$(milliseconds)
output=$(timeout 10 "$ORVADEL" | cat)
check "a stamp inside \$(...) and a pipe returns at once" "yes" \
    "$( [ $(( $(milliseconds) - start )) -lt 2000 ] && echo yes || echo "no: $(( $(milliseconds) - start )) ms")"
check "and prints nothing" "" "$output"
wait_until 5 one_server
check "while its server still serves" 1 "$(servers | wc -l)"

for signal in TERM HUP; do
    timeout 20 "$ORVADEL"
    # The server of the stamp before may not have left yet.
    wait_until 5 one_server
    server=$(servers)
    check "SIG$signal: one server to signal" 1 "$(wc -w <<<"$server")"
    kill -s "$signal" $server
    wait_until 5 no_servers
    check "SIG$signal ends the server" "" "$(servers)"
done

# --- unrecognised arguments --------------------------------------------------
echo "before" | xclip -selection clipboard
"$ORVADEL" "x y" 2>"$WORK/stderr" &
program=$!
wait_until 5 window_named Orvadel >/dev/null
box=$(window_named Orvadel)
check "an unrecognised argument shows a box titled Orvadel" "yes" "$( [ -n "$box" ] && echo yes )"
timeout 5 xdotool windowfocus --sync "$box" key Return 2>/dev/null
wait_for 10 "$program"
check "which ends with status 2 when dismissed" 2 "$?"
check "and says why on stderr too" \
    'orvadel: Command-line option "x y" not recognised. Use "/s" to set preferences' "$(cat "$WORK/stderr")"
check "leaving the clipboard alone" "before" "$(clipboard)"

# --- no display ---------------------------------------------------------------
# A display number that no X server can take while these rows run: its lock
# file names this shell, which is alive, so an Xvfb (-displayfd or not) passes
# it by, and nothing listens on its sockets.
unused=""
for number in $(seq 1000 1999); do
    [ -e "/tmp/.X11-unix/X$number" ] && continue
    if (set -o noclobber; printf '%10d\n' $$ >"/tmp/.X$number-lock") 2>/dev/null; then
        unused=$number
        break
    fi
done
[ -n "$unused" ] || { echo "no display number could be reserved"; exit 1; }
while IFS='|' read -r name display wayland message; do
    display=${display/UNUSED/$unused}
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY ${display:+DISPLAY=$display} ${wayland:+WAYLAND_DISPLAY=$wayland} \
        "$ORVADEL" 2>"$WORK/stderr"
    status=$?
    check "$name: status 1" 1 "$status"
    check "$name: one clear line" "orvadel: the date was not placed on the clipboard: ${message/UNUSED/$unused}" \
        "$(cat "$WORK/stderr")"
done <<'TABLE'
nothing set|||no display: neither DISPLAY nor WAYLAND_DISPLAY is set
a Wayland display nobody serves||wayland-0|wl-copy could not set the Wayland clipboard: Failed to connect to a Wayland server
an X display nobody serves|:UNUSED||the X display :UNUSED refused the connection: no X server is there, or it does not let this user in (XAUTHORITY)
a DISPLAY that names no display|nonsense||DISPLAY=nonsense does not name an X display and screen
TABLE
rm -f "/tmp/.X$unused-lock"

timeout 20 env -u DISPLAY "$ORVADEL" /S 2>"$WORK/stderr"
check "no display, unrecognised argument: status 2" 2 "$?"
check "no display, unrecognised argument: message on stderr" \
    'orvadel: Command-line option "/S" not recognised. Use "/s" to set preferences' "$(cat "$WORK/stderr")"

summary

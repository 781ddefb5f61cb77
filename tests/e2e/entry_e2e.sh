#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the command line does, from outside: the stamp and --print load no GUI
# library (and no sound library unless there is a sound, no libical, which
# only --ics needs), --print needs no display, the original arguments behave as they
# always have, the bash completion works, and an X server that never answers
# costs a few seconds, not a hang.
source "$(dirname "$0")/lib.sh"
start_xvfb
fresh_settings </dev/null

# Libraries mapped by a run: LD_DEBUG names every library the loader opens,
# in one file per process (the clipboard server's too).
gui_libraries() {  # gui_libraries ARG...: sets STATUS, and LIBRARIES to the GUI libraries loaded
    local log="$WORK/ld.$RANDOM"
    mkdir "$log"
    LD_DEBUG=libs LD_DEBUG_OUTPUT="$log/trace" faketime "2000-03-21 12:00:00" "$ORVADEL" "$@" \
        >"$WORK/stdout" 2>/dev/null
    STATUS=$?
    LIBRARIES=$(grep -ho 'libQt6\(Gui\|Widgets\)[^ ]*' "$log"/trace.* 2>/dev/null | sort -u | tr '\n' ' ')
    SOUND_LIBRARIES=$(grep -ho 'lib\(sndfile\|asound\)\.so[^ ]*' "$log"/trace.* 2>/dev/null | sort -u | tr '\n' ' ')
    PLACE_LIBRARIES=$(grep -ho 'lib\(geonames\|gio-2\.0\)\.so[^ ]*' "$log"/trace.* 2>/dev/null | sort -u | tr '\n' ' ')
    CALENDAR_FILE_LIBRARIES=$(grep -ho 'libical[a-z]*\.so[^ ]*' "$log"/trace.* 2>/dev/null | sort -u | tr '\n' ' ')
    # Without this, a trace that was never written would pass for a clean one.
    TRACED=$(grep -qs 'libQt6Core' "$log"/trace.* && echo yes)
}

# --- the stamp loads no GUI library -------------------------------------------
gui_libraries
check "a stamp: status 0" 0 "$STATUS"
check "a stamp: the date is on the clipboard" "1 Bahá 157 BE" "$(clipboard)"
check "a stamp: the loader's trace shows QtCore loading" yes "$TRACED"
check "a stamp maps no QtGui or QtWidgets library" "" "$LIBRARIES"
check "a stamp with the voice maps the sound libraries to play it" \
    "libasound.so.2 libsndfile.so.1 " "$SOUND_LIBRARIES"

check "the stamp's program links QtCore alone of Qt" "libQt6Core.so.6" \
    "$(ldd "$ORVADEL" | grep -o 'libQt6[A-Za-z]*\.so[.0-9]*' | sort -u | tr '\n' ' ' | sed 's/ $//')"
check "the stamp's program links no place library" "" \
    "$(ldd "$ORVADEL" | grep -o 'lib\(geonames\|gio-2\.0\)\.so[.0-9]*' | sort -u)"
check "a stamp maps no place library" "" "$PLACE_LIBRARIES"
check "a stamp maps no calendar file library" "" "$CALENDAR_FILE_LIBRARIES"
check "the stamp's program links no calendar file library" "" \
    "$(ldd "$ORVADEL" | grep -o 'libical[a-z]*\.so[.0-9]*' | sort -u)"
gui_libraries --print --place Mumbai
check "a run at a city: status 0" 0 "$STATUS"
check "a run at a city maps the place libraries to look it up" "libgeonames.so.0 libgio-2.0.so.0 " "$PLACE_LIBRARIES"
check "a run at a city maps no QtGui or QtWidgets library" "" "$LIBRARIES"

fresh_settings <<<"Voice=False"
gui_libraries
check "a stamp without the voice: status 0" 0 "$STATUS"
check "a stamp without the voice: the loader's trace shows QtCore loading" yes "$TRACED"
check "a stamp without the voice maps no sound library" "" "$SOUND_LIBRARIES"
fresh_settings </dev/null

# --- a stamp reads no translation ---------------------------------------------
# A stamp that succeeds says nothing, so even in a translated locale it opens
# no .qm file; the first thing it says opens one. strace follows the program
# alone, not the clipboard server it leaves behind.
translations_opened() {  # translations_opened ARG...: sets STATUS, and OPENED to the .qm files orvadel opened
    LC_ALL=de_DE.UTF-8 strace -e trace=openat -o "$WORK/opened" "$ORVADEL" "$@" >/dev/null 2>&1
    STATUS=$?
    OPENED=$(grep -o 'orvadel_[A-Za-z_]*\.qm' "$WORK/opened" | sort -u | tr '\n' ' ')
}
translations_opened
check "a stamp in German: status 0" 0 "$STATUS"
check "a stamp in German opens no translation" "" "$OPENED"
translations_opened --print --date x
check "a message in German: status 2" 2 "$STATUS"
check "a message in German opens the German translation" "orvadel_de.qm " "$OPENED"

gui_libraries --print
check "--print: the loader's trace shows QtCore loading" yes "$TRACED"
check "--print maps no QtGui or QtWidgets library" "" "$LIBRARIES"
check "--print maps no calendar file library" "" "$CALENDAR_FILE_LIBRARIES"
gui_libraries --ics=183
check "--ics: status 0" 0 "$STATUS"
# (A build with the sanitizers links the rest of the libical family too.)
check "--ics maps libical to print its file" "libical.so.3" "$(grep -o 'libical\.so\.3' <<<"$CALENDAR_FILE_LIBRARIES")"
check "--ics maps no QtGui or QtWidgets library" "" "$LIBRARIES"
check "--print: status 0" 0 "$STATUS"

# --- --print: no display, no clipboard, any stdout ---------------------------------
echo "before" | xclip -selection clipboard
output=$(env -u DISPLAY -u WAYLAND_DISPLAY faketime "2000-03-21 12:00:00" "$ORVADEL" --print 2>"$WORK/stderr")
check "--print without any display: status 0" 0 "$?"
check "--print without any display: the text" "1 Bahá 157 BE" "$output"
check "--print without any display: nothing on stderr" "" "$(cat "$WORK/stderr")"
faketime "2000-03-21 12:00:00" "$ORVADEL" --print --date 2000-03-22 2>"$WORK/stderr" | od -An -tx1 >"$WORK/piped"
check "--print into a pipe: the bytes and one newline" \
    "$(printf '2 Bah\xc3\xa1 157 BE\n' | od -An -tx1)" "$(cat "$WORK/piped")"
check "--print leaves the clipboard alone" "before" "$(clipboard)"
"$ORVADEL" --print >/dev/full 2>"$WORK/stderr"
check "--print to a full disk: status 1" 1 "$?"
check "--print to a full disk: one line" \
    "orvadel: cannot write to standard output: No space left on device" "$(cat "$WORK/stderr")"
check "--help without a display: status 0 and usage" "0 Usage: orvadel [OPTION]..." \
    "$(env -u DISPLAY "$ORVADEL" --help >"$WORK/help"; echo "$? $(head -n 1 "$WORK/help")")"

# --- the user's language ------------------------------------------------------------
# The environment chooses the language as gettext does; the run's first line on
# the stream (out or err) that holds the given piece is checked literally.
# name | environment | arguments | stream | piece | expected line
while IFS='|' read -r name environment arguments stream piece expected; do
    # shellcheck disable=SC2086  # the environment and the arguments are words
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $environment \
        "$ORVADEL" $arguments >"$WORK/out" 2>"$WORK/err"
    check "$name" "$expected" "$(grep -F -m 1 -- "$piece" "$WORK/$stream")"
done <<'TABLE'
--help in German: the usage|LC_ALL=de_DE.UTF-8|--help|out|[OPTION]|Aufruf: orvadel [OPTION]...
--help in German: an option|LANG=de_DE.UTF-8|--help|out|--print |  -p, --print               Text auf stdout: keine Zwischenablage, kein Klang
--help in French: an example|LANG=fr_FR.UTF-8|--help|out|--date 2000|  orvadel --print --date 2000-03-21     le texte d'un autre jour
LANGUAGE before the locale|LANGUAGE=fr:de LANG=de_DE.UTF-8|--help|out|--date 2000|  orvadel --print --date 2000-03-21     le texte d'un autre jour
LC_ALL before LC_MESSAGES before LANG|LC_ALL=de_DE.UTF-8 LC_MESSAGES=fr_FR.UTF-8 LANG=C|--help|out|[OPTION]|Aufruf: orvadel [OPTION]...
LC_MESSAGES before LANG|LC_MESSAGES=de_DE.UTF-8 LANG=fr_FR.UTF-8|--help|out|[OPTION]|Aufruf: orvadel [OPTION]...
LANGUAGE is not heeded in the C locale|LANGUAGE=de LC_ALL=C|--help|out|[OPTION]|Usage: orvadel [OPTION]...
English ends LANGUAGE's list|LANGUAGE=en:de LANG=de_DE.UTF-8|--help|out|[OPTION]|Usage: orvadel [OPTION]...
a language without a translation: English|LANG=ja_JP.UTF-8|--help|out|[OPTION]|Usage: orvadel [OPTION]...
a bad option value in German|LC_ALL=de_DE.UTF-8|--print --date 21.03.2000|err|--date|orvadel: --date: "21.03.2000" ist kein Datum der Form JJJJ-MM-TT
a bad option value in English|LC_ALL=C.UTF-8|--print --date 21.03.2000|err|--date|orvadel: --date: "21.03.2000" is not a date of the form YYYY-MM-DD
an option that reads another's value, named as itself in French|LC_ALL=fr_FR.UTF-8|--month-view 183-21|err|183-21|orvadel: --month-view : "183-21" n'a pas de mois 21 (1-18, 19 Ayyám-i-Há, 20 'Alá)
--at named in its date's message in French|LC_ALL=fr_FR.UTF-8|-p --at 2026-02-30T12:00|err|2026-02-30|orvadel: --at : "2026-02-30" n'est pas un jour du calendrier
the unrecognised argument in German|LANG=de_AT.UTF-8|xy|err|xy|orvadel: Befehlszeilenoption "xy" nicht erkannt. Mit "/s" öffnen Sie die Einstellungen
TABLE

# --- the original arguments, as before ----------------------------------------------
for argument in "/s" " /s "; do
    "$ORVADEL" "$argument" 2>"$WORK/stderr" &
    program=$!
    wait_until 10 window_named "Set Date Preferences" >/dev/null
    window=$(window_named "Set Date Preferences")
    check "\"$argument\" opens the preferences window" yes "$( [ -n "$window" ] && echo yes )"
    check "\"$argument\": the window belongs to the process that was started" "$program" \
        "$(xdotool getwindowpid "$window" 2>/dev/null)"
    "$X11_PROBE" close "$window"
    wait_until 5 bash -c "! kill -0 $program 2>/dev/null"
    wait "$program"
    check "\"$argument\": closing the window ends it with status 0" 0 "$?"
done

for arguments in "x y" "--bogus"; do
    "$ORVADEL" $arguments 2>"$WORK/stderr" &
    program=$!
    wait_until 10 window_named Orvadel >/dev/null
    box=$(window_named Orvadel)
    check "$arguments: a box titled Orvadel" yes "$( [ -n "$box" ] && echo yes )"
    xdotool windowfocus --sync "$box" key Return 2>/dev/null
    wait_until 5 bash -c "! kill -0 $program 2>/dev/null"
    wait "$program"
    check "$arguments: status 2 once dismissed" 2 "$?"
    check "$arguments: the same line on stderr" \
        "orvadel: Command-line option \"$arguments\" not recognised. Use \"/s\" to set preferences" "$(cat "$WORK/stderr")"
    check "$arguments: the clipboard untouched" "before" "$(clipboard)"
done

fresh_settings <<<'Prefix=Stamp-'
faketime "2000-03-21 12:00:00" "$ORVADEL" "" 2>"$WORK/stderr"
check "an empty argument stamps: status 0" 0 "$?"
check "an empty argument stamps: the text" "Stamp-1 Bahá 157 BE" "$(clipboard)"
fresh_settings </dev/null

# --- bash completion --------------------------------------------------------------
completion="$SOURCE_DIR/data/bash-completion/orvadel"
complete_words() {  # complete_words WORD...: what bash offers for the last word
    bash --norc --noprofile -c 'source "$1" || exit 1
        shift; COMP_WORDS=(orvadel "$@"); COMP_CWORD=$#; _orvadel; printf "%s\n" "${COMPREPLY[@]}"' \
        _ "$completion" "$@"
}
check "the completion loads in bash and is registered for orvadel" "complete -F _orvadel orvadel" \
    "$(bash --norc --noprofile -c 'source "$1" && complete -p orvadel' _ "$completion" 2>&1)"
check "--pr offers --print among the options it begins" "--preferences --primary --print" \
    "$(complete_words --pr | sort | tr '\n' ' ' | sed 's/ $//')"
check "--prin completes to --print" "--print" "$(complete_words --prin)"
check "after --date, today's date" "$(date +%Y-%m-%d)" "$(complete_words -p --date '')"
check "after --calendar, the two calendars" "equinox" "$(complete_words --calendar e)"
check "--calendar=<Tab> offers both calendars" "equinox fixed" \
    "$(complete_words --calendar = | sort | tr '\n' ' ' | sed 's/ $//')"
check "--calendar=eq<Tab> completes the value" "equinox" "$(complete_words --calendar = eq)"
check "after --digits, the three scripts" "arabic latin persian" \
    "$(complete_words --digits '' | sort | tr '\n' ' ' | sed 's/ $//')"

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
    local name=$1 reason before
    before=$(servers | wc -l)
    bounded_run
    reason="the X display $DISPLAY did not answer"
    check "$name, stamp: the server started ahead is not left waiting" "$before" "$(servers | wc -l)"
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

# A terminal of 80 columns shows the help in every language without wrapping:
# a letter with its accents is one column, the marks that set direction none.
help_columns() {
    /usr/bin/python3 -c '
import sys, unicodedata
print(max(sum(unicodedata.category(c) not in ("Mn", "Me", "Cf") for c in line)
          for line in sys.stdin.read().splitlines()))'
}
for language in de_DE es_ES fr_FR fa_IR ar_EG; do
    columns=$(LANG=$language.UTF-8 "$ORVADEL" --help | help_columns)
    check "--help in $language within 80 columns ($columns)" yes "$( [ "$columns" -le 80 ] && echo yes )"
done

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

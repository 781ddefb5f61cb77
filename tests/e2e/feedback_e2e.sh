#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The confirmation after a stamp: the feedback sound beside the program, or
# the X bell, observed on a private X server and a private PulseAudio server.
source "$(dirname "$0")/lib.sh"
: "${PLAY_SOUND:?path of the play_sound tool}"
start_xvfb
SOUND="$(dirname "$ORVADEL")/feedback.wav"

# Installs a copy of the program with or without its sound, or with the
# sound but without the module that plays it, in a folder whose name has
# spaces and accented letters.
install_copy() {  # install_copy with-sound|without-sound|without-module; sets COPY
    local folder="$WORK/Dátum Stämpel $RANDOM"
    copy_program "$folder"
    [ "$1" != without-sound ] && cp "$SOUND" "$folder/feedback.wav"
    [ "$1" = without-module ] && rm "$folder/orvadel-sound.so"
    COPY="$folder/orvadel"
}


printf 'pcm.!default { type hw card 63 }\n' >"$WORK/nodevice.asoundrc"

install_copy with-sound
WITH_SOUND=$COPY
install_copy without-sound
WITHOUT_SOUND=$COPY
install_copy without-module
WITHOUT_MODULE=$COPY
ln -s "$WITH_SOUND" "$WORK/linked-orvadel"

# name | settings | program | ALSA configuration | bells expected
while IFS='|' read -r name settings program alsa bells; do
    fresh_settings < <(printf '%b' "$settings")
    program=${program/WITH_SOUND/$WITH_SOUND}
    program=${program/WITHOUT_SOUND/$WITHOUT_SOUND}
    program=${program/WITHOUT_MODULE/$WITHOUT_MODULE}
    program=${program/LINK/$WORK/linked-orvadel}
    check "$name" "$bells" "$(ALSA_CONFIG_PATH="$WORK/$alsa" bells_during 20 "$program")"
done <<'TABLE'
the sound plays: no bell|Voice=True|WITH_SOUND|null.asoundrc|0
found through a symbolic link: no bell|Voice=True|LINK|null.asoundrc|0
voice off: the bell|Voice=False|WITH_SOUND|null.asoundrc|1
no sound file: the bell|Voice=True|WITHOUT_SOUND|null.asoundrc|1
no sound module: the bell|Voice=True|WITHOUT_MODULE|null.asoundrc|1
no audio device: the bell|Voice=True|WITH_SOUND|nodevice.asoundrc|1
TABLE

# A damaged module is a broken installation: the bell rings and a line says why.
install_copy with-sound
printf 'not a module' >"$(dirname "$COPY")/orvadel-sound.so"
fresh_settings </dev/null
check "a damaged sound module: the bell" 1 "$(ALSA_CONFIG_PATH="$WORK/null.asoundrc" bells_during 20 "$COPY")"
ALSA_CONFIG_PATH="$WORK/null.asoundrc" "$COPY" 2>"$WORK/stderr"
check "a damaged sound module: one line says why" \
    "orvadel: the sound module cannot be used, so the bell rang instead: $(dirname "$COPY")/orvadel-sound.so: file too short" \
    "$(cat "$WORK/stderr")"
check "no sound module: nothing on stderr" "" "$(ALSA_CONFIG_PATH="$WORK/null.asoundrc" "$WITHOUT_MODULE" 2>&1)"

fresh_settings </dev/null
ALSA_CONFIG_PATH="$WORK/nodevice.asoundrc" "$WITH_SOUND" 2>"$WORK/stderr"
check "no audio device: ALSA says nothing on stderr" "" "$(grep -v XDG_RUNTIME_DIR "$WORK/stderr")"

# --- a real sound server ---------------------------------------------------------
start_pulse

# Recorded raw, so that it can be examined while the recording goes on.
parec -d capture.monitor --format=s16le --rate=8000 --channels=1 >"$WORK/recorded.raw" &
recorder=$!
recording() { [ -n "$(pactl list short source-outputs 2>/dev/null)" ]; }
wait_until 5 recording
read -r result took < <(ALSA_CONFIG_PATH="$PULSE_ASOUNDRC" "$PLAY_SOUND" "$SOUND")
recorded_peak() {
    sox -t raw -r 8000 -e signed -b 16 -c 1 "$WORK/recorded.raw" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}'
}
heard() { awk -v p="$(recorded_peak)" 'BEGIN { exit !(p > 0.1) }'; }
wait_until 5 heard
peak=$(recorded_peak)
kill "$recorder"
wait_for 5 "$recorder" 2>/dev/null
length_ms=$(soxi -D "$SOUND" | awk '{printf "%d", $1 * 1000}')
check "PulseAudio: the sound plays" played "$result"
check "PulseAudio: the call lasts as long as the sound (${took} ms for ${length_ms} ms)" yes \
    "$( [ "$took" -ge $((length_ms * 8 / 10)) ] && [ "$took" -lt $((length_ms + 1000)) ] && echo yes )"
check "PulseAudio: the sink heard it (peak $peak)" yes "$(awk -v p="$peak" 'BEGIN { print (p > 0.1) ? "yes" : "no" }')"

kill -STOP "$PULSE"
read -r result took < <(ALSA_CONFIG_PATH="$PULSE_ASOUNDRC" "$PLAY_SOUND" "$SOUND")
check "stopped server: nothing played" not-played "$result"
check "stopped server: given up after the sound's length and a grace period (${took} ms)" yes \
    "$( [ "$took" -lt $((length_ms + 3000)) ] && echo yes )"
fresh_settings </dev/null
# Without faketime: it also fakes the clock that the sound's watchdog waits on.
bells=$(ALSA_CONFIG_PATH="$PULSE_ASOUNDRC" bells_during 20 "$WITH_SOUND")
check "stopped server: the stamp rings the bell instead" 1 "$bells"
check "stopped server: the stamp still stamps" yes "$(clipboard | grep -qE '^[0-9]+ .+ [0-9]+ BE$' && echo yes)"
kill -CONT "$PULSE"

summary

# SPDX-License-Identifier: GPL-3.0-or-later
# Shared helpers for the end-to-end tests: a private X server, a private
# settings folder, a private session bus, and a small pass/fail tally. Source
# it; it needs ORVADEL (the program under test) and X11_PROBE
# (tests/tools/x11_probe).
set -u

: "${ORVADEL:?path of the orvadel program}"
: "${X11_PROBE:?path of the x11_probe tool}"

PASSED=0
FAILED=0
WORK=$(mktemp -d)
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The place module's cache of cities is the run's own, made by its first lookup.
export XDG_CACHE_HOME="$WORK/cache"
# And its own state: the indicator's record of the notices it gave.
export XDG_STATE_HOME="$WORK/state"
unset WAYLAND_DISPLAY
# The program's texts are checked in English, its own language, whatever the
# caller's locale; a test that wants another language sets it for one run.
unset LANGUAGE LC_ALL
export LC_MESSAGES=C
# No sound card is needed: plays go to ALSA's null device unless a test says otherwise.
printf 'pcm.!default { type null }\n' >"$WORK/null.asoundrc"
export ALSA_CONFIG_PATH="$WORK/null.asoundrc"
CLEANUP_PIDS=()

finish() {
    for pid in $(servers 2>/dev/null) "${CLEANUP_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap finish EXIT

check() {  # check NAME EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        PASSED=$((PASSED + 1))
        echo "ok   - $1"
    else
        FAILED=$((FAILED + 1))
        echo "FAIL - $1"
        echo "       expected: $(printf '%q' "$2")"
        echo "       actual:   $(printf '%q' "$3")"
    fi
}

summary() {
    echo "$PASSED passed, $FAILED failed"
    [ "$FAILED" -eq 0 ]
}

# Starts Xvfb on a display number it picks itself, and exports DISPLAY.
start_xvfb() {
    local numberFile="$WORK/display.$RANDOM"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$numberFile" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    CLEANUP_PIDS+=("$XVFB_PID")
    # A loaded machine (two cores, a build beside the tests) can take several
    # seconds to start it: wait for the number it writes once it listens, and
    # then for the display to answer a client.
    wait_until 30 test -s "$numberFile"
    export DISPLAY=":$(head -n 1 "$numberFile")"
    [ "$DISPLAY" != ":" ] || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
    wait_until 30 xdpyinfo >/dev/null 2>&1 ||
        { echo "Xvfb on $DISPLAY does not answer"; cat "$WORK/xvfb.log"; exit 1; }
}

# A new, empty settings folder; stdin (if any) becomes the [Preferences] section.
fresh_settings() {
    export XDG_CONFIG_HOME="$WORK/config.$RANDOM$RANDOM"
    mkdir -p "$XDG_CONFIG_HOME/Orvadel"
    SETTINGS_FILE="$XDG_CONFIG_HOME/Orvadel/Orvadel.conf"
    if [ ! -t 0 ]; then
        { echo "[Preferences]"; cat; } >"$SETTINGS_FILE"
    fi
}

# copy_program FOLDER: a copy of the program and what it finds beside itself
# (the selection server, the sound, place and calendar file modules), in FOLDER.
copy_program() {
    local built
    built=$(dirname "$ORVADEL")
    mkdir -p "$1"
    cp "$ORVADEL" "$1/orvadel"
    cp "$built/orvadel-selection-server" "$built/orvadel-sound.so" "$built/orvadel-places.so" \
        "$built/orvadel-calendar-file.so" "$built/orvadel-notify" "$1/"
}

# Clipboard servers still serving this display (zombies excluded).
servers() {
    local pid
    for pid in $(pgrep -fx '(.*/)?orvadel-selection-server( .*)?'); do
        [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = Z ] && continue
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" && echo "$pid"
    done
}

# wait_until SECONDS COMMAND...: true once COMMAND succeeds, false at the deadline.
wait_until() {
    local deadline=$(( $(date +%s%N) + ${1%.*} * 1000000000 ))
    shift
    while ! "$@"; do
        [ "$(date +%s%N)" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

no_servers() { [ -z "$(servers)" ]; }
one_server() { [ "$(servers | wc -l)" -eq 1 ]; }

# True once process PID has ended (a zombie child counts as ended).
ended_pid() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

# wait_for SECONDS PID: waits for a child of this shell and returns its
# status; at the deadline it kills it and returns 124.
wait_for() {
    if ! wait_until "$1" ended_pid "$2"; then
        kill -KILL "$2" 2>/dev/null
        wait "$2" 2>/dev/null
        return 124
    fi
    wait "$2"
}

clipboard() { xclip -o -selection clipboard 2>/dev/null; }

# window_named NAME [SECONDS]: prints the id of a shown window of that name,
# waiting for one up to SECONDS (5); false when none is shown by then. A window
# that exists but is not yet mapped does not count: keys sent to it are lost.
window_named() {
    local id
    id=$(timeout "${2:-5}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && echo "$id"
}

# An X display that no test can be given: Xvfb -displayfd only picks numbers
# whose TCP port (6000 + number) fits in 16 bits, so nothing parallel serves it.
NO_SUCH_DISPLAY=:65000

# Starts a private PulseAudio server with a null sink named "capture" and
# writes an ALSA configuration that plays to it at PULSE_ASOUNDRC. Sound sent
# there takes its real time, as on a desktop.
start_pulse() {
    export HOME="$WORK/home" PULSE_SERVER="unix:$WORK/pulse.socket"
    mkdir -p "$HOME"
    cat >"$WORK/pulse.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$WORK/pulse.socket
load-module module-null-sink sink_name=capture norewinds=1
set-default-sink capture
PA
    PULSE_ASOUNDRC="$WORK/pulse.asoundrc"
    printf 'pcm.!default { type pulse }\nctl.!default { type pulse }\n' >"$PULSE_ASOUNDRC"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes -F "$WORK/pulse.pa" \
        --log-target=file:"$WORK/pulse.log" &
    PULSE=$!
    CLEANUP_PIDS+=("$PULSE")
    wait_until 10 pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start"; cat "$WORK/pulse.log"; exit 1; }
}

# True while some program plays into the private PulseAudio server.
pulse_playing() { [ -n "$(pactl list short sink-inputs 2>/dev/null)" ]; }

# bells_during SECONDS COMMAND...: runs COMMAND (for at most SECONDS) and prints
# how many times the X bell rang meanwhile. The program rings its bell with a
# round trip, so once COMMAND has ended every bell it rang is counted.
bells_during() {
    local limit=$1
    shift
    # A bell rung before the probe listens goes uncounted, so COMMAND waits
    # for its "ready". The last call's file is removed first: the shell opens
    # the new one in the probe's child, which a loaded machine may run only
    # after the wait below has read the old "ready". A probe that never
    # listens fails the check that reads the count.
    rm -f "$WORK/bells"
    "$X11_PROBE" bells $((limit + 60)) >"$WORK/bells" &
    local probe=$!
    if ! wait_until 60 grep -q ready "$WORK/bells"; then
        kill -KILL "$probe" 2>/dev/null
        wait "$probe" 2>/dev/null
        echo "the bell probe never listened"
        return
    fi
    timeout -k 2 "$limit" "$@" >/dev/null 2>&1
    kill -TERM "$probe"
    wait_for 10 "$probe"
    tail -n 1 "$WORK/bells"
}

milliseconds() { echo $(( $(date +%s%N) / 1000000 )); }

# --- a private session bus ------------------------------------------------------------
# Every script runs on a session bus of its own, where a stand-in notification
# service records each notification in $NOTIFICATIONS, one line of
# tab-separated fields (tests/tools/notification_recorder.py). A stamp that
# fails with its stderr in a file, as many rows make it, tells the stand-in
# why: no row reaches the user's own bus, and none waits on a message box.
NOTIFICATIONS="$WORK/notifications"
RECORDER="$(dirname "${BASH_SOURCE[0]}")/../tools/notification_recorder.py"

# The bus starts no service on demand: without the system's service files no
# accessibility bus or settings daemon comes up behind a window of the tests,
# and a notification service is there only while the stand-in runs.
start_session_bus() {
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/session-bus"
    cat >"$WORK/session-bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>$DBUS_SESSION_BUS_ADDRESS</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$WORK/session-bus.conf" --nofork --nopidfile --nosyslog 2>"$WORK/dbus.log" &
    CLEANUP_PIDS+=($!)
    # The socket is made when the daemon listens on it.
    wait_until 30 test -S "$WORK/session-bus" || { echo "dbus-daemon did not start"; cat "$WORK/dbus.log"; exit 1; }
}

# start_notification_service [CAPABILITY...]: the stand-in, with these
# capabilities (by default "body", no markup).
start_notification_service() {
    rm -f "$WORK/recorder.ready"
    /usr/bin/python3 "$RECORDER" "$NOTIFICATIONS" "$WORK/recorder.ready" "$@" 2>"$WORK/recorder.log" &
    RECORDER_PID=$!
    CLEANUP_PIDS+=("$RECORDER_PID")
    wait_until 30 test -e "$WORK/recorder.ready" ||
        { echo "the stand-in notification service did not start"; cat "$WORK/recorder.log"; exit 1; }
}

notification_name_free() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null | grep -q false
}

# Ends the stand-in, and waits until the bus has given up its name.
stop_notification_service() {
    kill "$RECORDER_PID"
    wait "$RECORDER_PID" 2>/dev/null
    wait_until 10 notification_name_free || { echo "the notification service's name stayed taken"; exit 1; }
}

# The notifications recorded so far, one a line.
notifications() { cat "$NOTIFICATIONS" 2>/dev/null; }

start_session_bus
start_notification_service

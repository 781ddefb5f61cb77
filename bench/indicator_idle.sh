#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What an idle orvadel-indicator costs: its wake-ups a minute (the context
# switches of all its threads, voluntary and not, from /proc/PID/task/*/status,
# counted over SECONDS once it has settled) and its private memory
# (Private_Clean + Private_Dirty of /proc/PID/smaps_rollup). Measured in
# both trays: a stand-in StatusNotifierWatcher on a private session bus, and
# trayer's XEmbed tray on Openbox under Xvfb.
#   taskset -c 0,1 bench/indicator_idle.sh [build-folder] [seconds]
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-120}
source_dir=$(dirname "$(realpath "$0")")/..
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n 1 "$work/display")
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run LANG=C.UTF-8
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile --nosyslog 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -S "$work/bus" ] && break; sleep 0.05; done

switches() {  # every thread's context switches so far
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {n += $2} END {print n}'
}
private_kib() { awk '/^Private_(Clean|Dirty)/ {n += $2} END {print n}' "/proc/$1/smaps_rollup"; }

# measure NAME: starts the indicator, lets it settle, then counts.
measure() {
    "$build/orvadel-indicator" 2>"$work/indicator.err" &
    local pid=$!
    # Settled: shown, and its start-up work (fonts, the menu) done.
    sleep 5
    local first last
    first=$(switches "$pid")
    sleep "$seconds"
    last=$(switches "$pid")
    printf '%-34s %6.2f wake-ups a minute  %6d KiB private  (%d threads)\n' "$1" \
        "$(echo "($last - $first) * 60 / $seconds" | bc -l)" "$(private_kib "$pid")" \
        "$(ls /proc/"$pid"/task | wc -l)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # The session's name goes with it; the next start must not find it taken.
    for _ in $(seq 100); do
        dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.orvadel.Orvadel.Indicator | grep -q false && break
        sleep 0.05
    done
}

/usr/bin/python3 "$source_dir/tests/tools/sni_watcher.py" "$work/items" "$work/watcher.ready" &
watcher=$!
pids+=($watcher)
for _ in $(seq 100); do [ -e "$work/watcher.ready" ] && break; sleep 0.05; done
measure "StatusNotifierItem (stand-in host)"
kill "$watcher"
wait "$watcher" 2>/dev/null || true

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
trayer --edge bottom --align right --widthtype pixel --width 200 --height 32 >/dev/null 2>&1 &
pids+=($!)
sleep 1
measure "XEmbed (Openbox, trayer)"

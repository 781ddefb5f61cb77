#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long each window of orvadel-preferences takes from its start until it
# is mapped on a private Xvfb: the preferences window and the month view,
# each started ROUNDS times (default 10) with empty settings; prints the
# median and the slowest, in milliseconds. Give it two cores at least: on
# one, the server and the polling starve the window's first connection.
#   taskset -c 0,1 bench/window_open_timing.sh [build-folder] [rounds]
set -euo pipefail
build=${1:-build}
rounds=${2:-10}
program=$(realpath "$build/orvadel-preferences")
work=$(mktemp -d)
# The server picks a free display and names it on the descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=:$(head -n 1 "$work/display")
[ "$display" != ":" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.05; done
export DISPLAY=$display HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run LANG=C.UTF-8
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# One start: the milliseconds until a window whose name matches $1 is visible.
time_one() {
    local title=$1
    shift
    local start end pid
    start=$(date +%s%N)
    "$program" "$@" >/dev/null 2>>"$work/stderr" &
    pid=$!
    # xdotool's own --sync looks only every half second.
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null || (($(date +%s%N) - start > 10000000000)); then
            echo "no window \"$title\" within 10 s:" >&2
            cat "$work/stderr" "$work/xvfb.log" >&2; kill -0 $xvfb && echo "Xvfb alive" >&2
            exit 1
        fi
        sleep 0.005
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(((end - start) / 1000000))
}

report() {
    local name=$1
    shift
    local times=()
    for _ in $(seq "$rounds"); do times+=("$(time_one "$@")"); done
    sorted=$(printf '%s\n' "${times[@]}" | sort -n)
    echo "$name: median $(echo "$sorted" | sed -n "$(((rounds + 1) / 2))p") ms, slowest $(echo "$sorted" | tail -1) ms"
}

report "preferences window" "Set Date Preferences"
report "month view" "Month" --month-view 183-14

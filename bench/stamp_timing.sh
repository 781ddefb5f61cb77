#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times a whole stamp (voice off) on a private Xvfb beside xclip setting the
# same text, and reports the memory of the stamping process and of the
# clipboard server it leaves behind, beside xclip's.
#   bash bench/stamp_timing.sh [build-folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
orvadel="$build/orvadel"
work=$(mktemp -d)
xvfb=""
# Clipboard servers on our private display: ours, and xclip's.
display_servers() {  # display_servers NAME-PATTERN
    local pid
    for pid in $(pgrep -fx "$1"); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" && echo "$pid"
    done
    return 0
}
ours='(.*/)?orvadel-selection-server'
cleanup() {
    if [ -n "$xvfb" ]; then
        for pid in $(display_servers "$ours") $(display_servers 'xclip .*'); do kill "$pid" 2>/dev/null; done
        kill "$xvfb" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Orvadel"
printf '[Preferences]\nVoice=False\n' >"$XDG_CONFIG_HOME/Orvadel/Orvadel.conf"

"$orvadel"
text=$(xclip -o -selection clipboard)
printf '%s' "$text" >"$work/text"
echo "Stamped text: $text"

hyperfine --warmup 5 --runs 50 --export-json "$work/times.json" \
    --command-name orvadel "$orvadel" \
    --command-name xclip "xclip -selection clipboard '$work/text'"
python3 - "$work/times.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
o, x = results["orvadel"], results["xclip"]
print(f"median: orvadel {o['median']*1000:.1f} ms, xclip {x['median']*1000:.1f} ms, ratio {o['median']/x['median']:.2f}")
PY

# Time to clipboard: from the start of orvadel until another client reads the text.
start=$(date +%s%N)
"$orvadel"
until [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$text" ]; do :; done
echo "time to clipboard: $(( ($(date +%s%N) - start) / 1000000 )) ms"

/usr/bin/time -v "$orvadel" 2>"$work/time.txt"
echo "stamping process peak RSS: $(awk '/Maximum resident/ {print $6}' "$work/time.txt") KiB"

# The memory a resident server holds: private (what the system gets back when
# it leaves), RSS and PSS, from /proc/PID/smaps_rollup.
memory() {  # memory LABEL PID
    awk -v label="$1" -v pid="$2" '
        /^Rss:/ {rss = $2} /^Pss:/ {pss = $2} /^Private_(Clean|Dirty):/ {private += $2}
        END {printf "%s (pid %s): private %d KiB, RSS %d KiB, PSS %d KiB\n", label, pid, private, rss, pss}' \
        "/proc/$2/smaps_rollup"
}
one_pid() {  # one_pid PATTERN: waits until exactly one such server serves our display, prints it
    local pids
    for _ in $(seq 100); do
        pids=$(display_servers "$1")
        [ "$(wc -w <<<"$pids")" -eq 1 ] && { echo "$pids"; return; }
        sleep 0.05
    done
    echo "no single server matching $1" >&2
    return 1
}
server=$(one_pid "$ours")
memory "orvadel's clipboard server" "$server"
xclip -selection clipboard "$work/text"
for _ in $(seq 100); do kill -0 "$server" 2>/dev/null || break; sleep 0.05; done
memory "xclip's clipboard server" "$(one_pid 'xclip .*')"

# The preferences window: from the start of "orvadel /s" until its window is
# shown, the median of several openings. The stamp path no longer carries the
# window's libraries, so this is where a cost of that split would show.
window_times=()
for _ in $(seq 7); do
    start=$(date +%s%N)
    "$orvadel" /s &
    dialog=$!
    if timeout 20 xdotool search --sync --onlyvisible --class '^org\.orvadel\.Orvadel\.Preferences$' >/dev/null 2>&1; then
        window_times+=($(( ($(date +%s%N) - start) / 1000000 )))
    fi
    kill "$dialog" 2>/dev/null
    wait "$dialog" 2>/dev/null || true
done
if [ ${#window_times[@]} -gt 0 ]; then
    echo "preferences window shown after (median of ${#window_times[@]}): $(printf '%s\n' "${window_times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}') ms"
else
    echo "preferences window: never shown"
fi

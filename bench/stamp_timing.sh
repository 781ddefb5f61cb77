#!/usr/bin/env bash
# Times a whole stamp (voice off) on a private Xvfb beside xclip setting the
# same text, and reports the memory of the stamping process and of the
# clipboard server it leaves behind.
#   bash bench/stamp_timing.sh [build-folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
orvadel="$build/orvadel"
work=$(mktemp -d)
# The clipboard servers left on this script's own display, and no other process.
our_servers() {
    [ -n "${DISPLAY:-}" ] || return 0
    for pid in $(pgrep -x orvadel); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" && echo "$pid"
    done
}
trap 'kill $(our_servers) 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT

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
sleep 0.5
for pid in $(pgrep -x orvadel); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY"; then
        echo "clipboard server (pid $pid): $(awk '/VmRSS|VmHWM/ {printf "%s %s KiB  ", $1, $2}' "/proc/$pid/status")"
    fi
done

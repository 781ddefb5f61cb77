#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine, builds Orvadel and stamps today's date onto the
# clipboard. Arguments go to orvadel ("/s" opens the preferences). Without a
# display it stamps inside a private Xvfb and prints what the clipboard holds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/configure.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target orvadel feedback_sound >/dev/null

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec ./build/orvadel "$@"
fi

echo "No display here: stamping inside a private Xvfb."
work=$(mktemp -d)
Xvfb -displayfd 3 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
status=0
./build/orvadel "$@" || status=$?
echo "orvadel exited with status $status; the clipboard holds:"
xclip -o -selection clipboard 2>/dev/null || echo "(nothing)"
echo
exit "$status"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The stamp on a Wayland session without XWayland: a headless sway, which
# offers the data-control protocol, and the text read back with wl-paste.
source "$(dirname "$0")/lib.sh"
unset DISPLAY

# sway refuses to run as root, so as root it runs as nobody; root can still
# reach its socket.
runtime="$WORK/wayland-runtime"
mkdir -m 700 "$runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$runtime"
    chmod 711 "$WORK"  # let nobody reach its runtime folder
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
: >"$WORK/sway.conf"
env HOME="$WORK" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman "${as_user[@]}" sway -c "$WORK/sway.conf" >"$WORK/sway.log" 2>&1 &
CLEANUP_PIDS+=($!)
export XDG_RUNTIME_DIR="$runtime"
socket_ready() { socket=$(cd "$runtime" && ls wayland-* 2>/dev/null | grep -v lock | head -n 1) && [ -n "$socket" ]; }
wait_until 10 socket_ready || { echo "sway did not start"; cat "$WORK/sway.log"; exit 1; }
export WAYLAND_DISPLAY=$socket

# No faketime here: its preloaded library also reaches wl-copy, which then hangs.
fresh_settings <<<'BE%20Date%20Format="«Ω» BE"
Prefix="Wayland, Bahá: "'
"$ORVADEL" 2>"$WORK/stderr"
check "status 0" 0 "$?"
check "nothing on stderr" "" "$(grep -v 'XDG_RUNTIME_DIR' "$WORK/stderr")"
check "wl-paste reads the text after orvadel returned" "Wayland, Bahá: «Ω» BE" "$(wl-paste --no-newline)"
check "as UTF-8 text" yes "$(wl-paste --list-types | grep -qxF 'text/plain;charset=utf-8' && echo yes)"

fresh_settings </dev/null
start=$(milliseconds)
output=$(timeout 10 "$ORVADEL")
check "inside \$(...) it returns at once" yes "$( [ $(( $(milliseconds) - start )) -lt 2000 ] && echo yes )"
check "today's date by default" yes "$(wl-paste --no-newline | grep -qE '^[0-9]+ .+ -?[0-9]+ BE$' && echo yes)"

echo "replaced" | wl-copy
check "another client replaces it" "replaced" "$(wl-paste --no-newline)"

WAYLAND_DISPLAY=no-such-socket "$ORVADEL" 2>"$WORK/stderr"
check "a Wayland display nobody serves: status 1" 1 "$?"
check "a Wayland display nobody serves: one clear line" \
    "orvadel: the date was not placed on the clipboard: wl-copy could not set the Wayland clipboard: Failed to connect to a Wayland server" \
    "$(cat "$WORK/stderr")"

env PATH=/nonexistent "$ORVADEL" 2>"$WORK/stderr"
check "without wl-copy: status 1" 1 "$?"
check "without wl-copy: one clear line" \
    "orvadel: the date was not placed on the clipboard: no X display, and wl-copy (from wl-clipboard) is not installed to set the Wayland clipboard" \
    "$(cat "$WORK/stderr")"

summary

# SPDX-License-Identifier: GPL-3.0-or-later
# The private X session the README's pictures are taken in, sourced by the
# screenshot scripts: a work folder that goes at exit with every process
# started into `pids` (or, run by the faketime wrapper, into `wrappers`), a private Xvfb of 800 × 600 on DISPLAY, and openbox
# drawing title bars as desktops that honour a window's own hints do (no
# minimise and maximise buttons, which openbox puts on every window).

work=$(mktemp -d)
pids=()
wrappers=()
cleanup() {
    # A faketime wrapper removes its files in /dev/shm when it ends of itself,
    # after its program, and leaves them when it is killed: its program is
    # ended instead.
    for wrapper in "${wrappers[@]}"; do pkill -P "$wrapper" || true; done
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# until_true SECONDS COMMAND...: true once COMMAND succeeds, false at the deadline.
until_true() {
    local deadline=$(( $(date +%s) + $1 ))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$work/display" 2>"$work/xvfb.log" &
pids+=("$!")
until_true 10 test -s "$work/display" || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

sed 's|<titleLayout>[A-Z]*</titleLayout>|<titleLayout>NLC</titleLayout>|' /etc/xdg/openbox/rc.xml >"$work/openbox.xml"
openbox --sm-disable --config-file "$work/openbox.xml" >"$work/openbox.log" 2>&1 &
pids+=("$!")
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
until_true 10 wm_ready || { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

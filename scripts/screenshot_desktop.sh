#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures of the indicator and the month view:
#   docs/indicator-menu.png     the indicator's menu, opened from trayer's tray
#   docs/month-view.png         the month view window
# and the same two in Persian, docs/indicator-menu-fa.png and
# docs/month-view-fa.png. The built programs run on a private Xvfb under
# openbox, with a stored city (Haifa) on a fixed day, the eve of the
# Declaration of the Báb, so that the menu shows when it begins.
#
#   scripts/screenshot_desktop.sh [OUTPUT_FOLDER]
#
# Needs the packages of scripts/setup.sh and a build in build/ (or
# ORVADEL=program). Persian needs no locale of the C library: the program
# takes its language from the environment's names.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${ORVADEL:-$root/build/orvadel}
output=${1:-$root/docs}
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }
[ -x "$(dirname "$program")/orvadel-indicator" ] || { echo "no orvadel-indicator beside $program: build first" >&2; exit 1; }
command -v faketime >/dev/null || { echo "no faketime: install it" >&2; exit 1; }
moment="2026-05-23 12:00:00"

source "$root/scripts/screenshot_session.sh"

# A plain desktop behind them, as a root window's background.
convert -size 800x600 xc:'#5a7d9a' "$work/desktop.png"
# (display sets it and ends with status 1 even so.)
display -window root "$work/desktop.png" || true

# A panel along the top, as most desktops have it, so that the menu opens
# downwards from the icon.
trayer --edge top --align right --widthtype pixel --width 120 --height 28 --transparent false \
    --tint 0x303030 >"$work/trayer.log" 2>&1 &
pids+=("$!")
tray_up() { xdotool search --classname '^trayer$' >/dev/null 2>&1; }
until_true 10 tray_up || { echo "trayer did not start" >&2; cat "$work/trayer.log" >&2; exit 1; }

export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime"
export TZ=Asia/Jerusalem
mkdir -p "$XDG_CONFIG_HOME/Orvadel" "$XDG_CONFIG_HOME/autostart"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/Orvadel/Orvadel.conf" <<'SETTINGS'
[Preferences]
BE%20Date%20Format=d mmmm y BE
Prefix=
Suffix=
Dual%20Dates=False
Voice=True
Place="Haifa, Israel"
Latitude=32.8156
Longitude=34.9892
Time%20Zone=Asia/Jerusalem
Notice=1 Hour
SETTINGS

# Geometry of a window on the root, as "X Y WIDTH HEIGHT".
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}

# The window on the root that holds window $1: for the icon, the panel
# (trayer maps its own window only once it holds an icon).
root_window=$(xwininfo -root | awk '/Window id/ {print $4}')
toplevel() {
    local id=$1 parent
    while parent=$(xwininfo -children -id "$id" | awk '/Parent window id/ {print $4}') &&
          [ -n "$parent" ] && [ "$(( parent ))" != "$(( root_window ))" ]; do
        id=$parent
    done
    echo "$id"
}

# settle TAKE: TAKE FILE writes a picture to FILE; true once two in a row
# agree, in $work/current.png (a menu fades in, a window draws after it maps).
settle() {
    local take=$1
    "$take" "$work/previous.png"
    settled() {
        "$take" "$work/current.png"
        if [ "$(compare -metric AE "$work/previous.png" "$work/current.png" null: 2>&1)" = 0 ]; then return 0; fi
        cp "$work/current.png" "$work/previous.png"
        return 1
    }
    until_true 20 settled
}

# Strips times and tool names, so that the same picture makes the same file.
store() {
    convert "$1" -strip -define png:exclude-chunks=date,time,gAMA,cHRM,bKGD,pHYs,vpAg "$2"
    echo "$2"
}

# picture LOCALE SUFFIX: the menu and the month view in that language.
picture() {
    local locale=$1 suffix=$2
    rm -rf "$XDG_STATE_HOME"
    # Checked in the menu: the entry "Start with the desktop" writes.
    printf '[Desktop Entry]\nType=Application\nName=Orvadel Indicator\nExec=orvadel --indicator\n' \
        >"$XDG_CONFIG_HOME/autostart/orvadel-indicator.desktop"
    LANGUAGE= LC_ALL="$locale" faketime "$moment" "$program" --indicator 2>"$work/indicator-$suffix.log" &
    local indicator=$!
    wrappers+=("$indicator")
    local icon
    embedded() {
        icon=$(xdotool search --classname '^orvadel-indicator$' 2>/dev/null | head -n 1)
        [ -n "$icon" ] && xwininfo -id "$icon" 2>/dev/null | grep -q 'Map State: IsViewable'
    }
    until_true 20 embedded || { echo "the icon did not appear in the tray" >&2; cat "$work/indicator-$suffix.log" >&2; exit 1; }

    # Clicked at its lower edge, as Qt opens the menu at the pointer: so it
    # hangs below the panel rather than over the icon.
    local iw ih
    read -r _ _ iw ih < <(geometry "$icon")
    xdotool mousemove --window "$icon" $(( iw / 2 )) $(( ih - 1 )) click 3
    # The menu is the indicator's other window, one that is shown.
    local menu=
    menu_shown() {
        local id
        for id in $(xdotool search --onlyvisible --classname '^orvadel-indicator$' 2>/dev/null); do
            [ "$id" != "$icon" ] && menu=$id && return 0
        done
        return 1
    }
    until_true 10 menu_shown || { echo "the menu did not open" >&2; cat "$work/indicator-$suffix.log" >&2; exit 1; }
    # The pointer away from the menu, so that no item is highlighted.
    xdotool mousemove 10 590
    read -r mx my mw mh < <(geometry "$menu")
    read -r tx ty tw th < <(geometry "$(toplevel "$icon")")
    # The tray and the menu together, with a margin of the desktop around them.
    local left=$(( (mx < tx ? mx : tx) - 8 )) top=$(( (my < ty ? my : ty) ))
    local right=$(( (mx + mw > tx + tw ? mx + mw : tx + tw) + 8 ))
    local bottom=$(( (my + mh > ty + th ? my + mh : ty + th) + 8 ))
    (( left < 0 )) && left=0
    (( right > 800 )) && right=800
    local crop="$(( right - left ))x$(( bottom - top ))+${left}+${top}"
    root_picture() { import -display "$DISPLAY" -window root -crop "$crop" +repage "$1"; }
    settle root_picture || { echo "the menu did not settle" >&2; exit 1; }
    store "$work/current.png" "$output/indicator-menu$suffix.png"
    xdotool key Escape
    # The program ends, and the faketime wrapper after it, taking its files in /dev/shm along.
    pkill -P "$indicator"
    wait "$indicator" 2>/dev/null || true

    LANGUAGE= LC_ALL="$locale" faketime "$moment" "$program" --month-view 2>"$work/month-$suffix.log" &
    local view=$!
    wrappers+=("$view")
    local window
    # Found by its program, since its title is in the locale's language.
    window=$(timeout 10 xdotool search --sync --onlyvisible --classname '^orvadel$' | head -n 1) || true
    [ -n "$window" ] || { echo "the month view did not appear" >&2; cat "$work/month-$suffix.log" >&2; exit 1; }
    xdotool mousemove 10 590
    window_picture() { import -display "$DISPLAY" -frame -window "$window" "$1"; }
    settle window_picture || { echo "the month view did not settle" >&2; exit 1; }
    store "$work/current.png" "$output/month-view$suffix.png"
    pkill -P "$view"
    wait "$view" 2>/dev/null || true
}

picture C.UTF-8 ""
picture fa_IR.UTF-8 "-fa"

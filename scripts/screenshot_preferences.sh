#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's picture of the preferences window, docs/preferences.png:
# the built program on a private Xvfb under openbox, with the settings a user
# might well have (a prefix "Minutes of ", dual dates, a chosen city) on a fixed day, in the
# language and date forms of LOCALE (English by default).
#
#   scripts/screenshot_preferences.sh [OUTPUT.png] [LOCALE]
#   scripts/screenshot_preferences.sh docs/preferences-de.png de_DE.UTF-8
#
# Needs the packages of scripts/setup.sh and a build in build/ (or ORVADEL=program
# and WINDOW_INVENTORY=the build's tests/window_inventory). The picture carries
# the window's description (its size and controls), which a test compares with
# the window as it is, so that a window that gains a control fails until the
# picture is made again.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${ORVADEL:-$root/build/orvadel}
inventory=${WINDOW_INVENTORY:-$(dirname "$program")/tests/window_inventory}
output=${1:-$root/docs/preferences.png}
locale=${2:-C.UTF-8}
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }
[ -x "$inventory" ] || { echo "no window_inventory at $inventory: build the tests first" >&2; exit 1; }
description=$("$inventory")

source "$root/scripts/screenshot_session.sh"

export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/Orvadel"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/Orvadel/Orvadel.conf" <<'SETTINGS'
[Preferences]
BE%20Date%20Format=d mmmm y BE
Prefix="Minutes of "
Suffix=
Dual%20Dates=True
Gregorian%20First=False
Gregorian%20Short=False
Voice=True
Place="Haifa, Israel"
Latitude=32.8156
Longitude=34.9892
Time%20Zone=Asia/Jerusalem
SETTINGS

LANGUAGE= LC_ALL="$locale" faketime "2026-06-15 10:00:00" "$program" /s 2>"$work/program.log" &
wrappers+=("$!")
# Found by its program, since its title is in the locale's language.
window=$(timeout 10 xdotool search --sync --onlyvisible --class '^org\.orvadel\.Orvadel\.Preferences$' | head -n 1)
[ -n "$window" ] || { echo "the window did not appear" >&2; cat "$work/program.log" >&2; exit 1; }

# The window is drawn once two pictures in a row agree (the text cursor blinks,
# so they may take a few tries).
previous="$work/previous.png"
current="$work/current.png"
import -display "$DISPLAY" -frame -window "$window" "$previous"
settled() {
    import -display "$DISPLAY" -frame -window "$window" "$current"
    if [ "$(compare -metric AE "$previous" "$current" null: 2>&1)" = 0 ]; then return 0; fi
    cp "$current" "$previous"
    return 1
}
until_true 20 settled || { echo "the window did not settle" >&2; exit 1; }
# Strip times and tool names, so that the same window makes the same file,
# then add the description (-strip would take it out again).
convert "$current" -strip "$work/stripped.png"
convert "$work/stripped.png" -set Orvadel-Window "$description" \
    -define png:exclude-chunks=date,time,gAMA,cHRM,bKGD,pHYs,vpAg "$output"
echo "$output"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The panel indicator on real hosts: on the private session bus with a
# stand-in StatusNotifierWatcher, read and clicked over D-Bus as a panel
# does; and on Openbox under Xvfb in trayer's XEmbed tray, clicked with the
# pointer. Its day turns at midnight and at sunset under a faked clock; it
# tells the stand-in notification service when a Holy Day begins, once; it
# registers again when the watcher comes back; one runs a session; with
# nowhere to show it, it ends with status 1.
source "$(dirname "$0")/lib.sh"
INDICATOR=${INDICATOR:-$(dirname "$ORVADEL")/orvadel-indicator}
TOOLS="$(dirname "${BASH_SOURCE[0]}")/../tools"
PY=/usr/bin/python3
# The faked clock is libfaketime preloaded. The first process that loads it
# keeps the clock's shared state in /dev/shm, named by its pid, for the
# programs it starts, and removes it only when it ends through exit(): one
# that is killed, or ends with _exit as orvadel does, leaves it there, and
# the faketime wrapper that a later test is given that pid by fails to start
# ("sem_open: File exists"). So every program here runs as the child of a
# bash that holds that state, ends through exit() with the program's status,
# and is never signalled itself.
FAKETIME_LIBRARY=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1
# at MOMENT COMMAND...: COMMAND with the clock started at MOMENT.
at() { env FAKETIME="@$1" LD_PRELOAD="$FAKETIME_LIBRARY" /bin/bash -c '"$@"; exit "$?"' bash "${@:2}"; }
start_xvfb

# --- a stand-in watcher, and reading the item it was told of --------------------------
ITEMS="$WORK/items"
start_watcher() {
    rm -f "$WORK/watcher.ready"
    $PY "$TOOLS/sni_watcher.py" "$ITEMS" "$WORK/watcher.ready" 2>>"$WORK/watcher.log" &
    WATCHER_PID=$!
    CLEANUP_PIDS+=("$WATCHER_PID")
    wait_until 30 test -e "$WORK/watcher.ready" || { echo "the stand-in watcher did not start"; exit 1; }
}
stop_watcher() {
    kill "$WATCHER_PID"
    wait "$WATCHER_PID" 2>/dev/null
}
registrations() { cat "$ITEMS" 2>/dev/null | wc -l; }
item() { read -r service path < <(tail -n 1 "$ITEMS"); $PY "$TOOLS/sni_item.py" "$service" "$path" "$@"; }
tooltip_line() { item tooltip 2>/dev/null | head -n 1; }
tooltip_is() { [ "$(tooltip_line)" == "$1" ]; }

# start_indicator MOMENT [PROGRAM [ARGUMENT...]]: the indicator with its
# clock started at MOMENT, in the background (INDICATOR_PID, started at
# INDICATOR_STARTED milliseconds), its stderr in $WORK/indicator.err; in the
# language of $INDICATOR_LANGUAGE when set. The bash around it
# (INDICATOR_HOLDER) ends with its status.
start_indicator() {
    local pidFile="$WORK/indicator.pid"
    rm -f "$pidFile"
    INDICATOR_STARTED=$(milliseconds)
    env ${INDICATOR_LANGUAGE:+LC_MESSAGES=$INDICATOR_LANGUAGE} FAKETIME="@$1" LD_PRELOAD="$FAKETIME_LIBRARY" \
        /bin/bash -c 'stderr=$0 pidFile=$1; shift; "$@" 2>"$stderr" & echo "$!" >"$pidFile"; wait "$!"' \
        "$WORK/indicator.err" "$pidFile" "${2:-$INDICATOR}" "${@:3}" &
    INDICATOR_HOLDER=$!
    wait_until 10 test -s "$pidFile"
    INDICATOR_PID=$(cat "$pidFile")
    CLEANUP_PIDS+=("$INDICATOR_PID")
}
# indicator_status SECONDS: the indicator's status once it has ended; at the
# deadline it is killed, and 124.
indicator_status() {
    if ! wait_until "$1" ended_pid "$INDICATOR_PID"; then
        kill -KILL "$INDICATOR_PID" 2>/dev/null
        wait "$INDICATOR_HOLDER" 2>/dev/null
        return 124
    fi
    wait "$INDICATOR_HOLDER"
}
indicator_name_free() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.orvadel.Orvadel.Indicator 2>/dev/null | grep -q false
}
stop_indicator() {
    kill "$INDICATOR_PID" 2>/dev/null
    indicator_status 10 >/dev/null
    wait_until 10 indicator_name_free
}
# registered_after COUNT: true once more than COUNT items have registered.
registered_after() { [ "$(registrations)" -gt "$1" ]; }

# The stored place: London, on its own clock.
london() {
    fresh_settings <<'INI'
Place=London
Latitude=51.5072
Longitude=-0.1276
Time Zone=Europe/London
INI
}
export TZ=Europe/London
start_watcher

# --- what it shows: title, tool tip, icon, menu ---------------------------------------
# name | faked moment | language
while IFS='|' read -r name moment language; do
    london
    before=$(registrations)
    INDICATOR_LANGUAGE=$language start_indicator "$moment"
    wait_until 30 registered_after "$before"
    check "$name: it registers with the watcher" yes "$(registered_after "$before" && echo yes)"
    expectedStamp=$(at "$moment" "$ORVADEL" --print 2>/dev/null)
    mapfile -t todayLines < <(LC_MESSAGES="${language:-C}" at "$moment" "$ORVADEL" --today 2>/dev/null)
    check "$name: the tool tip begins with the stamp's text" "$expectedStamp" "$(tooltip_line)"
    check "$name: the icon is drawn for the panels' sizes" "16x16 22x22 24x24 32x32 48x48 64x64" "$(item icon-sizes)"
    item menu >"$WORK/menu" 2>&1
    check "$name: the menu's direction" "$([ -n "$language" ] && echo rtl || echo ltr)" "$(head -n 1 "$WORK/menu")"
    expectedToday=$(printf '%s|disabled|-\n' "${todayLines[@]}")
    check "$name: today's lines, as --today gives them, read-only" "$expectedToday" \
        "$(sed -n "3,$((2 + ${#todayLines[@]}))p" "$WORK/menu")"
    check "$name: the menu's items around them" 6 "$(($(wc -l <"$WORK/menu") - ${#todayLines[@]}))"
    check "$name: says nothing on stderr" "" "$(cat "$WORK/indicator.err")"
    case $name in
        "a Holy Day")
            check "$name: the tool tip names the day and its hours" \
                "Declaration of the Báb, begins Sun 20:57; commemorated about 22:57 Sun (2 h 00 min after sunset)" \
                "$(item tooltip | sed -n 2p)"
            ;;
        "an ordinary day")
            check "$name: the tool tip is the stamp alone" 1 "$(item tooltip | wc -l)"
            check "$name: the menu's own items" \
                "Stamp|enabled|-"$'\n'"This month…|enabled|-"$'\n'"Preferences…|enabled|-"$'\n'"Start with the desktop|enabled|0"$'\n'"Quit|enabled|-" \
                "$(sed -n "2p;$((3 + ${#todayLines[@]})),\$p" "$WORK/menu")"
            ;;
    esac
    stop_indicator
done <<'ROWS'
a Holy Day|2027-05-24 12:00:00|
an ordinary day|2027-06-01 12:00:00|
in Persian|2027-06-01 12:00:00|fa_IR.UTF-8
ROWS

# --- a click stamps, as the hotkey does ----------------------------------------------
london
before=$(registrations)
start_indicator "2027-06-01 12:00:00"
wait_until 30 registered_after "$before"
expected=$(at "2027-06-01 12:00:00" "$ORVADEL" --print 2>/dev/null)
item activate
clipboard_is() { [ "$(clipboard)" == "$1" ]; }
wait_until 20 clipboard_is "$expected"
check "a click puts the stamp on the clipboard" "$expected" "$(clipboard)"
# The menu's "Quit" ends it, and takes nothing along.
item choose Quit
indicator_status 20
check "Quit ends it with status 0" 0 "$?"

# --- what the menu starts, and many clicks --------------------------------------------
# Beside a copy of the indicator, a stand-in orvadel that records how it was
# started and how many of it ran at once, and ends only once $WORK/go is
# there: so the clicks all arrive while the first stamp still runs, however
# slowly the indicator takes them.
mkdir -p "$WORK/stand-in"
cp "$INDICATOR" "$WORK/stand-in/"
RUNS="$WORK/runs"
cat >"$WORK/stand-in/orvadel" <<SH
#!/bin/sh
echo "start \$*" >>"$RUNS"
while [ ! -e "$WORK/go" ]; do sleep 0.05; done
echo "end" >>"$RUNS"
SH
chmod +x "$WORK/stand-in/orvadel"
fresh_settings </dev/null
before=$(registrations)
start_indicator "2027-06-01 12:00:00" "$WORK/stand-in/orvadel-indicator"
wait_until 30 registered_after "$before"
runs_ended() { [ "$(grep -c '^start' "$RUNS" 2>/dev/null)" == "$1" ] && [ "$(grep -c '^end' "$RUNS")" == "$1" ]; }
rm -f "$WORK/go"
# The calls' round trip returns once every click has reached the indicator.
item activate 1000
: >"$WORK/go"
wait_until 20 runs_ended 1
most_at_once() { awk '/^start/ {n++; if (n > m) m = n} /^end/ {n--} END {print m + 0}' "$RUNS"; }
check "1,000 clicks: one stamp at a time" 1 "$(most_at_once)"
check "1,000 clicks: the clicks during a stamp make no more" 1 "$(grep -c '^start' "$RUNS")"
# name | item | the stand-in's arguments
while IFS='|' read -r name label arguments; do
    rm -f "$RUNS"
    item choose "$label"
    wait_until 20 runs_ended 1
    check "$name" "start $arguments" "$(grep '^start' "$RUNS")"
done <<'ROWS'
Stamp in the menu stamps|Stamp|
This month… opens the month view|This month…|--month-view
Preferences… opens the window|Preferences…|/s
ROWS

# "Start with the desktop" writes the autostart entry and removes it.
entry="$XDG_CONFIG_HOME/autostart/orvadel-indicator.desktop"
toggle_state() { item menu | grep '^Start with the desktop|' | cut -d'|' -f3; }
item choose "Start with the desktop"
check "Start with the desktop writes the entry" "Exec=orvadel --indicator" "$(grep '^Exec=' "$entry" 2>/dev/null)"
check "and its item is checked" 1 "$(toggle_state)"
item choose "Start with the desktop"
check "chosen again, it removes the entry" no "$([ -e "$entry" ] && echo yes || echo no)"
check "and its item is not checked" 0 "$(toggle_state)"
# No folder can be made for it (a file stands in its way): one line, and the
# item stays unchecked.
rm -rf "$XDG_CONFIG_HOME/autostart" && : >"$XDG_CONFIG_HOME/autostart"
: >"$WORK/indicator.err"
item choose "Start with the desktop"
check "an entry that cannot be written is said in one line" 1 "$(grep -c 'Start with the desktop' "$WORK/indicator.err")"
check "and its item stays unchecked" 0 "$(toggle_state)"
rm -f "$XDG_CONFIG_HOME/autostart"

# --- the settings saved by the window are read again ----------------------------------
before=$(tooltip_line)
tmp="$SETTINGS_FILE.tmp"
# As QSettings saves: a new file renamed over the old.
printf '[Preferences]\nBE%%20Date%%20Format=d mmmm y\n' >"$tmp" && mv "$tmp" "$SETTINGS_FILE"
expected=$(at "2027-06-01 12:00:00" "$ORVADEL" --print 2>/dev/null)
wait_until 20 tooltip_is "$expected"
check "a pattern saved meanwhile is shown" "$expected" "$(tooltip_line)"
check "and was not the one before" yes "$([ "$before" != "$expected" ] && echo yes)"
printf '[Preferences]\nCalendar=Lunar\n' >"$tmp" && mv "$tmp" "$SETTINGS_FILE"
damage_said() { grep -q 'Calendar' "$WORK/indicator.err"; }
wait_until 20 damage_said
expected=$(at "2027-06-01 12:00:00" "$ORVADEL" --print 2>/dev/null)
check "a damaged setting is said on stderr, and it keeps running" yes \
    "$(damage_said && ! ended_pid "$INDICATOR_PID" && echo yes)"

# --- one a session --------------------------------------------------------------------
second=$(timeout 20 "$WORK/stand-in/orvadel-indicator" 2>&1)
check "a second start says so in one line, with status 0" "0|orvadel: the indicator is already running in this session" \
    "$?|$second"

# --- the watcher goes away and comes back ---------------------------------------------
stop_watcher
before=$(registrations)
start_watcher
wait_until 30 registered_after "$before"
check "a watcher that comes back is told of the item again" yes "$(registered_after "$before" && echo yes)"
check "the item it is told of answers" "$expected" "$(tooltip_line)"
stop_indicator

# --- the day turns --------------------------------------------------------------------
# The sunset's minute on a date, from the listing's "begins" (rounded to the
# minute): the faked clock starts 45 s before it, so the turn lies within
# 75 s of the start whichever way the minute was rounded.
# name | day begins at sunset | faked start | a moment after the turn
sunset=$(london; at "2027-05-23 12:00:00" "$ORVADEL" --holy-days 2>/dev/null |
    sed -n "s/.*Declaration of the Báb.*begins [A-Za-z]* \([0-9:]*\).*/\1/p")
sunsetStart=$(date -d "2027-05-23 $sunset:00 45 seconds ago" '+%Y-%m-%d %H:%M:%S')
sunsetAfter=$(date -d "2027-05-23 $sunset:00 60 seconds" '+%Y-%m-%d %H:%M:%S')
while IFS='|' read -r name sunsetFlag start later; do
    london
    [ -n "$sunsetFlag" ] && printf 'Day Starts At Sunset=true\n' >>"$SETTINGS_FILE"
    after=$(at "$later" "$ORVADEL" --print 2>/dev/null)
    check "$name: the day before is another" yes "$([ "$(at "$start" "$ORVADEL" --print 2>/dev/null)" != "$after" ] && echo yes)"
    before=$(registrations)
    start_indicator "$start"
    wait_until 30 registered_after "$before"
    wait_until 100 tooltip_is "$after"
    check "$name" "$after" "$(tooltip_line)"
    stop_indicator
done <<ROWS
at midnight||2027-03-20 23:59:50|2027-03-21 00:00:30
at sunset, when the day begins at sunset|true|$sunsetStart|$sunsetAfter
ROWS

# --- a notice when a day begins -------------------------------------------------------
# The hours as the listings print them at London: when the Declaration of
# the Báb begins in 2027 and when it is commemorated; the last day of the
# Fast of 183 BE, its sunrise and sunset, which is also when Naw-Rúz begins.
# Each faked clock starts a few seconds before the moment awaited.
bab="Declaration of the Báb"
babListed=$(london; at "2027-05-23 12:00:00" "$ORVADEL" --holy-days 2>/dev/null | grep -F "$bab")
commemorated=$(sed -n 's/.*; \(commemorated .*\)$/\1/p' <<<"$babListed")
fastListed=$(london; at "2027-03-01 12:00:00" "$ORVADEL" --fast 183 2>/dev/null | grep '^[0-9]\{4\}-')
fastDays=$(wc -l <<<"$fastListed")
firstFastDay=$(head -n 1 <<<"$fastListed" | cut -d' ' -f1)
lastFastDay=$(tail -n 1 <<<"$fastListed" | cut -d' ' -f1)
firstSunrise=$(awk 'NR == 1 {print $6}' <<<"$fastListed")
lastSunset=$(awk 'END {print $7}' <<<"$fastListed")
nawRuz=$(london; at "$lastFastDay 12:00:00" "$ORVADEL" --holy-days 184 2>/dev/null | grep -F "Naw-Rúz" |
    sed -n 's/.*begins [A-Za-z]* \([0-9:]*\).*/\1/p')
check "the listings: the Fast's last sunset is when Naw-Rúz begins" "$lastSunset" "$nawRuz"
dayStart="2027-05-23 $sunset:00"
# moment TIME SECONDS: the local time that many seconds after TIME (before it when negative).
moment() { date -d "@$(($(date -d "$1" +%s) + $2))" '+%F %T'; }
babBegins="$bab: $bab begins at $sunset\n$commemorated"

# Each notice the service was given, "SUMMARY: BODY", a body's lines
# joined by "\n".
given() { cut -f4,5 "$NOTIFICATIONS" 2>/dev/null | sed 's/\t/: /'; }
was_given() { given | grep -qxF "$1"; }
# wait_given NOTICE: true once it was given; GIVEN_AFTER is then the
# milliseconds from the indicator's start to that.
wait_given() { wait_until 20 was_given "$1" && GIVEN_AFTER=$(($(milliseconds) - INDICATOR_STARTED)); }
# True once the indicator has registered, its first look at the notices done
# by then, and no notifier it started still runs: whatever it has handed
# over by then has reached the service.
settled() { registered_after "$before" && ! pgrep -P "$INDICATOR_PID" >/dev/null; }
# A notifier of an indicator ended earlier, still on this bus.
notifier_here() {
    local pid
    for pid in $(pgrep -x orvadel-notify); do
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null |
            grep -qxF "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS" && return 0
    done
    return 1
}
no_notifier_here() { ! notifier_here; }
wait_until 20 no_notifier_here

# A record "fresh" is a new one; "kept", the row before's. A notice waited for
# at a moment comes at its minute, not before it: the keeper wakes at most a
# second early. "in all": the notices given since the record was fresh (at
# the Fast's last sunset, the day's sunrise too, missed and given at the
# start, as its day still runs).
# name | settings | record | faked start | started by | the notice waited for | at its moment | in all
while IFS='|' read -r name settings record start by notice atMoment inAll; do
    london
    [ -n "$settings" ] && tr ';' '\n' <<<"$settings" >>"$SETTINGS_FILE"
    if [ "$record" = fresh ]; then
        export XDG_STATE_HOME="$WORK/state.$RANDOM$RANDOM"
        : >"$NOTIFICATIONS"
    fi
    before=$(registrations)
    if [ "$by" = "orvadel --indicator" ]; then start_indicator "$start" "$ORVADEL" --indicator; else start_indicator "$start"; fi
    wait_until 30 registered_after "$before"
    GIVEN_AFTER=""
    if [ -n "$notice" ]; then
        wait_given "$notice"
        check "$name: the notice" "$notice" "$(given | grep -xF "$notice")"
        [ -n "$atMoment" ] && check "$name: not before its minute (given ${GIVEN_AFTER:-?} ms after a start 4 s before)" \
            yes "$([ -n "$GIVEN_AFTER" ] && [ "$GIVEN_AFTER" -ge 3000 ] && echo yes)"
    fi
    wait_until 30 settled
    check "$name: notices in all" "$inAll" "$(given | wc -l)"
    case $name in
        "Notice=Off"*)
            check "$name: no day's beginning told" "" "$(given | grep ' begins at ')" ;;
        "started 10 minutes"*)
            second=$(timeout 20 "$ORVADEL" --indicator 2>&1)
            check "orvadel --indicator a second time: one line, status 0" \
                "0|orvadel: the indicator is already running in this session" "$?|$second"
            # The settings saved meanwhile wake it again: the notice stays given.
            { cat "$SETTINGS_FILE"; printf 'BE%%20Date%%20Format=d mmmm y\n'; } >"$SETTINGS_FILE.tmp" &&
                mv "$SETTINGS_FILE.tmp" "$SETTINGS_FILE"
            expected=$(at "$start" "$ORVADEL" --print 2>/dev/null)
            wait_until 20 tooltip_is "$expected"
            wait_until 30 settled
            check "$name: woken again by the settings, still once" "$expected|1" "$(tooltip_line)|$(given | wc -l)" ;;
    esac
    check "$name: says nothing on stderr" "" "$(cat "$WORK/indicator.err")"
    stop_indicator
done <<ROWS
an hour ahead: not yet the day's own|Notice=1 Hour|fresh|$(moment "$dayStart" -3604)||$bab: $bab begins at $sunset, in 1 h|yes|1
at its start, and the notice ahead not again after a restart|Notice=1 Hour|kept|$(moment "$dayStart" -4)||$babBegins|yes|2
restarted while the day runs: its notice not again|Notice=1 Hour|kept|$(moment "$dayStart" 20)||||2
started 10 minutes into the day, by orvadel --indicator: given once|Notice=At Start|fresh|$(moment "$dayStart" 600)|orvadel --indicator|$babBegins||1
Fast Notices during the Fast: its first sunrise|Notice=Off;Fast Notices=true|fresh|$(moment "$firstFastDay $firstSunrise:00" -4)||The Fast, day 1 of $fastDays: Sunrise at $firstSunrise: the day's fast begins|yes|1
Notice=Off: the Fast's last sunset, and Naw-Rúz untold|Notice=Off;Fast Notices=true|fresh|$(moment "$lastFastDay $lastSunset:00" -4)||The Fast, day $fastDays of $fastDays: Sunset at $lastSunset: the day's fast ends|yes|2
ROWS

# No notification service: the notice is one line on stderr, and the
# indicator goes on.
stop_notification_service
london
export XDG_STATE_HOME="$WORK/state.$RANDOM$RANDOM"
before=$(registrations)
start_indicator "$(moment "$dayStart" 600)"
wait_until 30 registered_after "$before"
told_on_stderr() { grep -qF "begins at $sunset" "$WORK/indicator.err"; }
wait_until 20 told_on_stderr
check "no notification service: the notice on stderr, in one line" \
    "orvadel: $bab: $bab begins at $sunset; $commemorated" "$(cat "$WORK/indicator.err")"
expected=$(at "$dayStart" "$ORVADEL" --print 2>/dev/null)
check "and the indicator goes on, and answers" "running|$expected" \
    "$(ended_pid "$INDICATOR_PID" || echo running)|$(tooltip_line)"
stop_indicator
start_notification_service

# --- nowhere to show it ---------------------------------------------------------------
stop_watcher
fresh_settings </dev/null
start_indicator "2027-06-01 12:00:00"
indicator_status 60
check "with no tray and no watcher it ends with status 1" 1 "$?"
check "in one line" 1 "$(wc -l <"$WORK/indicator.err")"
check "leaving no process behind" "" "$(pgrep -f "$INDICATOR" | grep -v "^$$\$")"

# --- the XEmbed tray: Openbox and trayer ----------------------------------------------
openbox --sm-disable >/dev/null 2>&1 &
CLEANUP_PIDS+=($!)
tray_manager() { xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && xdotool search --classname trayer >/dev/null 2>&1; }
# The tray starts after the indicator, as a panel may at login.
london
start_indicator "2027-06-01 12:00:00"
trayer --edge bottom --align right --widthtype pixel --width 200 --height 32 --transparent false \
    >/dev/null 2>&1 &
CLEANUP_PIDS+=($!)
icon_window() { xdotool search --classname '^orvadel-indicator$' 2>/dev/null | head -n 1; }
embedded() { local id; id=$(icon_window) && [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; }
wait_until 30 embedded
check "in an XEmbed tray that came up after it, the icon is shown" yes "$(embedded && echo yes)"
printf '' | xclip -selection clipboard
xdotool mousemove --window "$(icon_window)" 8 8 click 1
expected=$(at "2027-06-01 12:00:00" "$ORVADEL" --print 2>/dev/null)
wait_until 20 clipboard_is "$expected"
check "a click on it stamps" "$expected" "$(clipboard)"
[ -n "${INDICATOR_SCREENSHOT:-}" ] && import -window root "$INDICATOR_SCREENSHOT"
stop_indicator

# --- its zone file replaced while it runs: damaged, then repaired ----------------------
# The file of $TZ is checked again whenever it changes, before the C library
# reads it: damaged, one line and UTC; repaired, its own zone again. Kiritimati
# keeps +14, so at 18:00 UT its date is the next day's; the faked clock is given
# in seconds, the same instant whichever zone reads it.
zones="$WORK/zones"
mkdir -p "$zones"
place_zone() { cp "$1" "$zones/localtime.new" && mv "$zones/localtime.new" "$zones/localtime"; }
{ printf 'TZif'; head -c 40 /dev/zero; } >"$WORK/zeros.tzif"
place_zone /usr/share/zoneinfo/Pacific/Kiritimati
zoneMoment=1811872800  # 2027-06-01 18:00 UT
# As `at`, with the moment in seconds.
at_instant() {
    env FAKETIME_FMT=%s FAKETIME="@$zoneMoment" LD_PRELOAD="$FAKETIME_LIBRARY" /bin/bash -c '"$@"; exit "$?"' bash "$@"
}
fresh_settings </dev/null
inZone=$(TZ=/usr/share/zoneinfo/Pacific/Kiritimati at_instant "$ORVADEL" --print 2>/dev/null)
inUtc=$(TZ=UTC at_instant "$ORVADEL" --print 2>/dev/null)
check "a zone file replaced: Kiritimati's date is not UTC's" yes "$([ "$inZone" != "$inUtc" ] && echo yes)"
start_watcher
before=$(registrations)
TZ="$zones/localtime" FAKETIME_FMT=%s start_indicator "$zoneMoment"
wait_until 30 registered_after "$before"
wait_until 20 tooltip_is "$inZone"
check "a zone file replaced: at first, its zone's date" "$inZone" "$(tooltip_line)"
place_zone "$WORK/zeros.tzif"
zone_damage_said() { grep -qF "the time zone file $zones/localtime is damaged" "$WORK/indicator.err"; }
wait_until 20 zone_damage_said
check "a zone file damaged while it runs is said in one line" 1 \
    "$(grep -cF "the time zone file $zones/localtime is damaged" "$WORK/indicator.err")"
check "and it keeps running" yes "$(! ended_pid "$INDICATOR_PID" && echo yes)"
wait_until 20 tooltip_is "$inUtc"
check "and reckons in UTC" "$inUtc" "$(tooltip_line)"
place_zone /usr/share/zoneinfo/Pacific/Kiritimati
wait_until 20 tooltip_is "$inZone"
check "a zone file repaired is followed again" "$inZone" "$(tooltip_line)"
stop_indicator
stop_watcher

summary

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The selection server that a stamp leaves behind, read by real clients: every
# target through xclip, xsel, a Qt reader and a GTK reader; large texts in
# chunks to several readers at once; careless and hostile readers; the stamp
# started with its standard descriptors closed.
source "$(dirname "$0")/lib.sh"
: "${SELECTION_READER:?path of tests/tools/selection_reader}"
SELECTION_SERVER=${SELECTION_SERVER:-$(dirname "$ORVADEL")/orvadel-selection-server}
start_xvfb

# Prints the bytes as hex, so that a difference shows byte for byte.
hex() { od -An -tx1 -v | tr -s ' \n' ' '; }
# A text as hex bytes, converted from UTF-8 to another encoding when given.
hex_of() { printf '%s' "$1" | if [ -n "${2:-}" ]; then iconv -f UTF-8 -t "$2"; else cat; fi | hex; }

stamp_with_prefix() {  # stamp_with_prefix PREFIX: stamps "PREFIX1 Bahá 157 BE"; sets STATUS
    fresh_settings < <(printf 'Prefix="%s"\n' "$1")
    faketime "2000-03-21 12:00:00" timeout 20 "$ORVADEL" 2>"$WORK/stderr"
    STATUS=$?
}

gtk_read() {  # the clipboard's text as a GTK 3 application pastes it
    timeout 20 /usr/bin/python3 -c '
import sys, gi
gi.require_version("Gtk", "3.0")
from gi.repository import Gtk, Gdk
text = Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).wait_for_text()
if text is None:
    sys.exit(3)
sys.stdout.buffer.write(text.encode("utf-8"))' 2>/dev/null
}

read_with() {  # read_with CLIENT TARGET: the bytes a client reads, as hex, or "refused"
    local out="$WORK/read.out" status
    case $1 in
        xclip) timeout 20 xclip -o -selection clipboard -t "$2" >"$out" 2>/dev/null ;;
        xsel) timeout 20 xsel -ob >"$out" 2>/dev/null ;;
        qt) timeout 20 "$X11_PROBE" qt-read >"$out" 2>/dev/null ;;
        gtk) gtk_read >"$out" ;;
        "obsolete client") timeout 20 "$SELECTION_READER" read CLIPBOARD "$2" none >"$out" ;;
    esac
    status=$?
    case $status in
        0) hex <"$out" ;;
        1 | 3) echo refused ;;  # xclip's and selection_reader's status for a refusal
        *) echo "failed ($status)" ;;
    esac
}

# --- (client, target) -> bytes --------------------------------------------------------
# text name | prefix
while IFS='|' read -r textName prefix; do
    stamp_with_prefix "$prefix"
    check "$textName: stamp status" 0 "$STATUS"
    check "$textName: the stamp says nothing" "" "$(cat "$WORK/stderr")"
    text="${prefix}1 Bahá 157 BE"
    utf8=$(hex_of "$text")
    if printf '%s' "$text" | iconv -f UTF-8 -t ISO-8859-1 >/dev/null 2>&1; then
        latin1=$(hex_of "$text" ISO-8859-1)
    else
        latin1=refused
    fi
    # client | target | expected (UTF8, LATIN1 or literal)
    while IFS='|' read -r client target expected; do
        case $expected in UTF8) expected=$utf8 ;; LATIN1) expected=$latin1 ;; esac
        check "$textName: $client reads $target" "$expected" "$(read_with "$client" "$target")"
    done <<'TABLE'
xclip|UTF8_STRING|UTF8
xclip|text/plain;charset=utf-8|UTF8
xclip|TEXT|UTF8
xclip|STRING|LATIN1
xclip|MULTIPLE|refused
xclip|image/png|refused
xclip|text/html|refused
xsel|UTF8_STRING|UTF8
qt|UTF8_STRING|UTF8
gtk|UTF8_STRING|UTF8
obsolete client|UTF8_STRING|UTF8
obsolete client|STRING|LATIN1
obsolete client|FOO|refused
TABLE
    if [ "$latin1" = refused ]; then stringTarget=""; else stringTarget=" STRING"; fi
    check "$textName: TARGETS lists what is offered" \
        "TARGETS TIMESTAMP MULTIPLE UTF8_STRING text/plain;charset=utf-8 TEXT$stringTarget" \
        "$(timeout 20 xclip -o -selection clipboard -t TARGETS | tr '\n' ' ' | sed 's/ $//')"
    check "$textName: TIMESTAMP is the server time it was taken at" yes \
        "$(timeout 20 xclip -o -selection clipboard -t TIMESTAMP | grep -qxE '[1-9][0-9]*' && echo yes)"
    check "$textName: twenty readers asking at once are all served" "$utf8" \
        "$(timeout 30 "$SELECTION_READER" together 20 | hex)"
done <<'TEXTS'
Latin-1 accents|Today: ¿Qué tal? Ünïcode ÿ «»
beyond Latin-1|بهاء – Ḥusayn ‘Alí — 🌞 
TEXTS

# --- MULTIPLE: several conversions in one request (ICCCM) -------------------------------
stamp_with_prefix "multi: "
check "MULTIPLE: each pair converted, one nobody offers replaced by None" \
    "UTF8_STRING: multi: 1 Bahá 157 BE|TARGETS: TARGETS TIMESTAMP MULTIPLE UTF8_STRING text/plain;charset=utf-8 TEXT STRING|None: " \
    "$(timeout 20 "$SELECTION_READER" multiple 3 | paste -sd '|')"
check "MULTIPLE: the longest list served" 32 "$(timeout 20 "$SELECTION_READER" multiple 32 | wc -l)"
check "MULTIPLE: a longer list is refused" refused "$(timeout 20 "$SELECTION_READER" multiple 33)"
check "MULTIPLE: the clipboard is still served" "multi: 1 Bahá 157 BE" "$(clipboard)"

# --- a megabyte, in chunks (INCR) ---------------------------------------------------------
chunk='Bahá ب Ḥ 0123456789 abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ '
big=""
while [ ${#big} -lt 1048576 ]; do big+=$chunk$chunk$chunk$chunk; done
stamp_with_prefix "$big"
check "a megabyte: stamp status" 0 "$STATUS"
bigSum=$(printf '%s' "${big}1 Bahá 157 BE" | md5sum)
check "a megabyte: xclip reads it whole" "$bigSum" "$(timeout 20 xclip -o -selection clipboard | md5sum)"
check "a megabyte: the GTK reader reads it whole" "$bigSum" "$(gtk_read | md5sum)"
# Three xcb readers each hold their first chunk until all three are
# mid-transfer; xclip and the GTK reader start while they are.
held_targets=(UTF8_STRING 'text/plain;charset=utf-8' TEXT)
holders=()
for i in "${!held_targets[@]}"; do
    timeout 30 "$SELECTION_READER" hold "$WORK/ready.$i" "$WORK/go" CLIPBOARD "${held_targets[$i]}" >"$WORK/held.$i" &
    holders+=($!)
done
CLEANUP_PIDS+=("${holders[@]}")
all_held() { for i in "${!held_targets[@]}"; do [ -e "$WORK/ready.$i" ] || return 1; done; }
check "a megabyte: three xcb readers are mid-transfer at once" yes "$(wait_until 10 all_held && echo yes)"
timeout 20 xclip -o -selection clipboard >"$WORK/first" &
first=$!
gtk_read >"$WORK/second" &
second=$!
touch "$WORK/go"
wait "$first"; wait "$second"
for pid in "${holders[@]}"; do wait "$pid"; done
check "a megabyte, readers at once: xclip" "$bigSum" "$(md5sum <"$WORK/first")"
check "a megabyte, readers at once: GTK" "$bigSum" "$(md5sum <"$WORK/second")"
for i in "${!held_targets[@]}"; do
    check "a megabyte, readers at once: an xcb reader of ${held_targets[$i]}" "$bigSum" "$(md5sum <"$WORK/held.$i")"
done
rm -f "$WORK"/go "$WORK"/ready.*
check "a megabyte: twenty readers asking at once are all served side by side" "$bigSum" \
    "$(timeout 30 "$SELECTION_READER" together 20 | md5sum)"

# --- careless and hostile readers, each while another is served ----------------------
check "a request naming the server's own window as the reader is refused" refused \
    "$(timeout 20 "$SELECTION_READER" self-request)"

server=$(servers)
check "one server serves the megabyte" 1 "$(wc -w <<<"$server")"
rss() { awk '/^Rss:/ {print $2}' "/proc/$server/smaps_rollup"; }

# The server drops a stalled reader after five seconds, so each check below
# starts a stall of its own just before it.
stalls=0
stall() {  # a reader takes one chunk and then never asks for more; the last one goes
    if [ -n "${staller:-}" ]; then
        kill "$staller" 2>/dev/null
        wait_for 5 "$staller"
    fi
    stalls=$((stalls + 1))
    : >"$WORK/stall.$stalls"
    timeout 20 "$SELECTION_READER" stall 60 >"$WORK/stall.$stalls" 2>/dev/null &
    staller=$!
    CLEANUP_PIDS+=("$staller")
    wait_until 10 grep -q stalled "$WORK/stall.$stalls"
}
stall
check "a reader stalls mid-transfer: others are still served whole" "$bigSum" \
    "$(timeout 20 xclip -o -selection clipboard | md5sum)"
stall
check "a reader vanishes mid-transfer" vanished "$(timeout 20 "$SELECTION_READER" vanish)"
check "a reader vanished: others are still served whole" "$bigSum" \
    "$(timeout 20 xclip -o -selection clipboard | md5sum)"
# Readers mid-transfer until one is refused: every transfer slot (64) is
# taken. The slots come free only when the server sees their windows
# destroyed; the stall limit would take five seconds. So a second round right
# after finds at least as many free (fewer only if they were not freed; more
# if the stalled reader was dropped meanwhile).
stall
held=$(timeout 30 "$SELECTION_READER" fill-and-vanish)
check "readers take every transfer slot but the stalled one's, then vanish" yes \
    "$( [[ $held =~ ^[0-9]+$ ]] && [ "$held" -ge 63 ] && echo yes)"
check "readers vanished from every slot: a chunked read right after is served whole" "$bigSum" \
    "$(timeout 20 "$SELECTION_READER" read CLIPBOARD UTF8_STRING | md5sum)"
again=$(timeout 30 "$SELECTION_READER" fill-and-vanish)
check "readers vanished from every slot: all of them are free again ($held, then $again)" yes \
    "$( [[ $again =~ ^[0-9]+$ ]] && [ "$again" -ge "$held" ] && echo yes)"
stall
check "a request without a property, during a stall" "$bigSum" \
    "$(timeout 20 "$SELECTION_READER" read CLIPBOARD UTF8_STRING none | md5sum)"
stall
check "a request for an unknown target, during a stall" refused "$(read_with "obsolete client" x-orvadel/unknown)"
# The server waits five seconds for a reader to take the next chunk. The
# pauses keep far from that limit on either side, so that a busy machine
# (a reader or the server scheduled late by seconds) does not change the outcome.
stall
check "a reader that pauses briefly is served on" served "$(timeout 30 "$SELECTION_READER" resume 0.2)"
stall
check "a reader that stalls past the limit is dropped" dropped "$(timeout 30 "$SELECTION_READER" resume 12)"

stall
timeout 20 "$SELECTION_READER" burst 100 >/dev/null  # the server's buffers reach their working size
before=$(rss)
check "a burst of a thousand requests: every one is answered" 1000 "$(timeout 30 "$SELECTION_READER" burst 1000)"
timeout 30 "$SELECTION_READER" burst 1000 >/dev/null
after=$(rss)
# A sanitizer build keeps freed blocks in quarantine (about 250 KiB a thousand
# requests here), so it is allowed that much; the plain build must stay flat.
growth=256
grep -q libasan "/proc/$server/maps" 2>/dev/null && growth=2048
check "a burst of a thousand requests: the server does not grow (RSS ${before} -> ${after} KiB)" yes \
    "$( [ "$after" -le $((before + growth)) ] && echo yes)"
check "and it still serves the megabyte whole" "$bigSum" "$(timeout 20 xclip -o -selection clipboard | md5sum)"
check "and it is still the one server" "$server" "$(servers)"
kill "$staller" 2>/dev/null
timeout 5 tail --pid="$staller" -f /dev/null

# --- the clipboard taken by another client in the middle of a transfer ------------------
# The reader holds its first chunk until the new owner is seen; the transfer
# under way must still end with the whole text, and only then the server leaves.
timeout 30 "$SELECTION_READER" hold "$WORK/ready.taken" "$WORK/go" CLIPBOARD UTF8_STRING >"$WORK/held.taken" &
holder=$!
CLEANUP_PIDS+=("$holder")
wait_until 10 test -e "$WORK/ready.taken"
printf 'taken meanwhile' | xclip -selection clipboard
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
check "taken mid-transfer: the new owner holds the clipboard" yes \
    "$(wait_until 10 clipboard_is 'taken meanwhile' && echo yes)"
touch "$WORK/go"
wait "$holder"
check "taken mid-transfer: the reader still gets the megabyte whole" "$bigSum" "$(md5sum <"$WORK/held.taken")"
check "taken mid-transfer: then the server leaves" yes "$(wait_until 10 no_servers && echo yes)"
rm -f "$WORK/go"

# --- PRIMARY, asked of the server itself ------------------------------------------------
# The server is told to go with the flags byte on descriptor 5 (1: PRIMARY too, 2: the bell).
printf '%s' 'middle click ½' >"$WORK/primary.txt"
"$SELECTION_SERVER" 3<"$WORK/primary.txt" 4>"$WORK/primary.report" 5< <(printf '\001') &
CLEANUP_PIDS+=($!)
wait_until 10 grep -q K "$WORK/primary.report"
check "PRIMARY asked: the server reports the display answered, then that it owns the selections" CK \
    "$(cat "$WORK/primary.report")"
check "PRIMARY asked: PRIMARY holds the text" "middle click ½" "$(timeout 20 xclip -o -selection primary)"
check "PRIMARY asked: CLIPBOARD holds the text" "middle click ½" "$(clipboard)"
printf 'selected elsewhere' | xclip -selection primary
primary_is() { [ "$(timeout 20 xclip -o -selection primary 2>/dev/null)" = "$1" ]; }
check "PRIMARY asked: another client takes PRIMARY" yes "$(wait_until 10 primary_is 'selected elsewhere' && echo yes)"
# Asked after the other client took PRIMARY, so the server has seen it lose it.
check "PRIMARY asked: another PRIMARY leaves CLIPBOARD served" "middle click ½" "$(clipboard)"
check "PRIMARY asked: and the server stays" 1 "$(servers | wc -l)"
echo "copied elsewhere" | xclip -selection clipboard
wait_until 5 no_servers
check "PRIMARY asked: with both selections gone the server leaves" "" "$(servers)"

# --- the go byte: the bell, and what the server refuses ----------------------------------
# Each run returns once the server has reported an outcome; an owning server
# is then sent away by another client taking both selections.
# name | arguments | go byte (octal) | report | bells
while IFS='|' read -r name arguments go report bells; do
    rm -f "$WORK/options.report"
    # shellcheck disable=SC2016,SC2086
    rung=$(bells_during 20 bash -c '
        report=$1 go=$2
        shift 2
        "$0" "$@" 3<<<"optioned" 4>"$report" 5< <(printf "\\$go") &
        until grep -q "[KRDNTF]" "$report" 2>/dev/null; do sleep 0.02; done' \
        "$SELECTION_SERVER" "$WORK/options.report" "$go" $arguments)
    check "$name: report" "$report" "$(cat "$WORK/options.report")"
    check "$name: bells rung by the time it reported" "$bells" "$rung"
    echo "copied elsewhere" | xclip -selection clipboard
    echo "selected elsewhere" | xclip -selection primary
    check "$name: no server left once the selections are taken" yes "$(wait_until 10 no_servers && echo yes)"
done <<'TABLE'
no flags: no bell||000|CK|0
the bell||002|CK|1
the bell with PRIMARY||003|CK|1
a flag it does not know||010|CF|0
an argument|--verbose|000|F|0
TABLE

# --- told to go, or sent away ---------------------------------------------------------------
printf '%s' 'ahead ½' >"$WORK/prepared.txt"
rm -f "$WORK/prepared.report"
rung=$(bells_during 20 bash -c '
    "$0" 3<"$1" 4>"$2" 5< <(printf "\003") &
    until grep -q "[KRDNTF]" "$2" 2>/dev/null; do sleep 0.02; done' \
    "$SELECTION_SERVER" "$WORK/prepared.txt" "$WORK/prepared.report")
check "told to go: connected, then owns the selections" CK "$(cat "$WORK/prepared.report")"
check "told to go with the bell: it rang" 1 "$rung"
check "told to go with PRIMARY: CLIPBOARD holds the text" "ahead ½" "$(clipboard)"
check "told to go with PRIMARY: PRIMARY holds it too" "ahead ½" "$(timeout 20 xclip -o -selection primary)"
echo "copied elsewhere" | xclip -selection clipboard
echo "selected elsewhere" | xclip -selection primary
check "told to go: it leaves once both selections are taken" yes "$(wait_until 10 no_servers && echo yes)"

rm -f "$WORK/prepared.report"
timeout 20 "$SELECTION_SERVER" 3<"$WORK/prepared.txt" 4>"$WORK/prepared.report" 5</dev/null
check "sent away: it ends at once" 0 "$?"
check "sent away: it connected and placed nothing" C "$(cat "$WORK/prepared.report")"
check "sent away: the clipboard is untouched" "copied elsewhere" "$(clipboard)"

# The stamp's own option, end to end: both selections hold the date.
fresh_settings </dev/null
faketime "2000-03-21 12:00:00" timeout 20 "$ORVADEL" --primary 2>"$WORK/stderr"
check "orvadel --primary: status 0 and nothing on stderr" "0:" "$?:$(cat "$WORK/stderr")"
check "orvadel --primary: CLIPBOARD holds the date" "1 Bahá 157 BE" "$(clipboard)"
check "orvadel --primary: PRIMARY holds the date" "1 Bahá 157 BE" "$(timeout 20 xclip -o -selection primary)"
echo "copied elsewhere" | xclip -selection clipboard
echo "selected elsewhere" | xclip -selection primary
wait_until 5 no_servers
check "orvadel --primary: with both selections taken its server leaves" "" "$(servers)"

# --- SIGHUP hands the text to a clipboard manager -----------------------------------------
"$X11_PROBE" manager 30 >"$WORK/manager" &
manager=$!
CLEANUP_PIDS+=("$manager")
wait_until 10 grep -q ready "$WORK/manager"
stamp_with_prefix "kept: "
server=$(servers)
kill -HUP "$server"
wait_until 10 no_servers
check "SIGHUP with a clipboard manager: the server leaves" "" "$(servers)"
check "SIGHUP with a clipboard manager: the manager keeps the text" "kept: 1 Bahá 157 BE" "$(clipboard)"
kill "$manager"
timeout 5 tail --pid="$manager" -f /dev/null

# --- a stamp with closed standard descriptors ---------------------------------------------
while IFS='|' read -r name redirections; do
    echo "cleared" | xclip -selection clipboard
    fresh_settings < <(printf 'Prefix="%s: "\n' "$name")
    start=$(milliseconds)
    faketime "2000-03-21 12:00:00" timeout 20 sh -c "exec \"\$0\" $redirections" "$ORVADEL"
    status=$?
    check "$name: status 0" 0 "$status"
    check "$name: within five seconds" yes "$( [ $(( $(milliseconds) - start )) -lt 5000 ] && echo yes)"
    check "$name: the clipboard holds the text" "$name: 1 Bahá 157 BE" "$(clipboard)"
done <<'TABLE'
stdin closed|<&-
stdout closed|>&-
stderr closed|2>&-
stdout and stderr closed|1>&- 2>&-
stdin and stdout closed|<&- >&-
stdin and stderr closed|<&- 2>&-
all three closed|<&- >&- 2>&-
TABLE

# --- Wayland: a compositor that accepts but never answers, with a large text --------------
# wl-copy waits for the compositor before it reads its input; the text must not
# be written where that wait can block us before our own deadline starts.
/usr/bin/python3 -c '
import os, signal, socket, sys
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(sys.argv[1])
listener.listen(8)
print("ready", flush=True)
held = []
while True:
    held.append(listener.accept()[0])  # accepted, never answered' "$XDG_RUNTIME_DIR/wayland-silent" >"$WORK/silent" &
silent=$!
CLEANUP_PIDS+=("$silent")
wait_until 10 grep -q ready "$WORK/silent"
fresh_settings < <(printf 'Prefix="%s"\n' "${big:0:204800}")
start=$(milliseconds)
timeout 30 env -u DISPLAY WAYLAND_DISPLAY=wayland-silent "$ORVADEL" 2>"$WORK/stderr"
status=$?
check "a silent Wayland compositor, 200 KB of text: status 1" 1 "$status"
check "a silent Wayland compositor, 200 KB of text: one clear line" \
    "orvadel: the date was not placed on the clipboard: wl-copy did not answer in time" "$(cat "$WORK/stderr")"
check "a silent Wayland compositor, 200 KB of text: within ten seconds" yes \
    "$( [ $(( $(milliseconds) - start )) -lt 10000 ] && echo yes)"
kill "$silent"

# --- the server keeps nothing of its caller's open ---------------------------------------
fresh_settings </dev/null
faketime "2000-03-21 12:00:00" timeout 20 "$ORVADEL" 7>"$WORK/inherited" 8<"$WORK/inherited" </dev/null >"$WORK/out" 2>&1
wait_until 5 one_server
server=$(servers)
descriptors() {  # what the server holds open: sockets and pipes by kind, sorted
    local fd
    for fd in /proc/"$server"/fd/*; do readlink "$fd" | sed 's/:\[[0-9]*\]$//'; done | sort
}
check "the server's stdio is /dev/null" "/dev/null /dev/null /dev/null" \
    "$(readlink /proc/"$server"/fd/{0,1,2} | tr '\n' ' ' | sed 's/ $//')"
check "it holds its X socket and its signal pipe, nothing of its caller's" \
    "/dev/null /dev/null /dev/null pipe pipe socket" "$(descriptors | tr '\n' ' ' | sed 's/ $//')"
check "and its working folder is /" / "$(readlink "/proc/$server/cwd")"

# --- the display goes away in the middle of a transfer ----------------------------------
stamp_with_prefix "$big"
server=$(servers)
timeout 20 "$SELECTION_READER" stall 60 >"$WORK/stall" 2>/dev/null &
staller=$!
CLEANUP_PIDS+=("$staller")
wait_until 10 grep -q stalled "$WORK/stall"
kill "$XVFB_PID"
gone() { ! kill -0 "$server" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$server/stat" 2>/dev/null)" = Z ]; }
wait_until 5 gone
check "the display killed mid-transfer: the server leaves" yes "$(gone && echo yes)"

summary

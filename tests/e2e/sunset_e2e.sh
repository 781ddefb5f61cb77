#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The day that begins at sunset, on the real program and the system's tzdata:
# a stamp a minute either side of the sunset, at a place set by the keys and
# at one found from $TZ alone. In London the Sun sets at 15:51:21 GMT on
# 11 December 2026 (PyEphem), the last minute of 19 Qawl 183 as the day
# labelled 11 December; in Reykjavík at 00:04:08 on 22 June 2026, after
# midnight, ending the day labelled 21 June (17 Núr 183).
source "$(dirname "$0")/lib.sh"
start_xvfb

stamp_at() {  # stamp_at ZONE 'YYYY-MM-DD HH:MM:SS' [ARG...]: sets STATUS, OUT and ERR
    local zone=$1 moment=$2
    shift 2
    timeout 20 env LC_ALL=C TZ="$zone" faketime "$moment" "$ORVADEL" "$@" >"$WORK/stdout" 2>"$WORK/stderr"
    STATUS=$?
    OUT=$(cat "$WORK/stdout")
    ERR=$(cat "$WORK/stderr")
}

# name | zone | moment | settings lines (\n-separated) | expected clipboard
while IFS='|' read -r name zone moment settings expected; do
    fresh_settings < <(printf '%b' "$settings")
    stamp_at "$zone" "$moment"
    check "$name: status" 0 "$STATUS"
    check "$name: clipboard" "$expected" "$(clipboard)"
    check "$name: nothing on stderr" "" "$ERR"
done <<'TABLE'
keys, a minute before sunset|UTC|2026-12-11 15:50:21|Day%20Starts%20At%20Sunset=True\nLatitude=51.5083\nLongitude=-0.1253|19 Qawl 183 BE
keys, a minute after sunset|UTC|2026-12-11 15:52:21|Day%20Starts%20At%20Sunset=True\nLatitude=51.5083\nLongitude=-0.1253|1 Masá'il 183 BE
London by TZ, a minute before sunset|Europe/London|2026-12-11 15:50:21|Day%20Starts%20At%20Sunset=True|19 Qawl 183 BE
London by TZ, a minute after sunset|Europe/London|2026-12-11 15:52:21|Day%20Starts%20At%20Sunset=True|1 Masá'il 183 BE
off, in the evening|Europe/London|2026-12-11 20:00:00||19 Qawl 183 BE
Reykjavík by TZ, after midnight before sunset|Atlantic/Reykjavik|2026-06-22 00:03:08|Day%20Starts%20At%20Sunset=True|17 Núr 183 BE
Reykjavík by TZ, after sunset|Atlantic/Reykjavik|2026-06-22 00:05:08|Day%20Starts%20At%20Sunset=True|18 Núr 183 BE
TABLE

# A zone with no place: 18:00, and one line that says how to set the keys.
fresh_settings <<<'Day%20Starts%20At%20Sunset=True'
stamp_at UTC "2026-12-11 18:01:00" --print
check "no place: status" 0 "$STATUS"
check "no place: the day has begun at 18:00" "1 Masá'il 183 BE" "$OUT"
check "no place: one line" \
    "orvadel: the time zone \"UTC\" has no place in tzdata's zone tables, so the Badí' day begins at 18:00; set \"Latitude\" and \"Longitude\" in $SETTINGS_FILE to begin it at sunset" "$ERR"

# --place: the city's sunset turns the day (Mumbai, 11 December 2026: 18:01
# IST by the almanac), --at is read on its clocks whatever $TZ says, and
# neither the stored keys nor the zone's city count.
fresh_settings <<<$'Day%20Starts%20At%20Sunset=True\nLatitude=51.5083\nLongitude=-0.1253'
while IFS='|' read -r name at expected; do
    stamp_at Europe/London "2026-12-11 12:00:00" -p --sunset --place Mumbai --at "$at"
    check "Mumbai $name: status" 0 "$STATUS"
    check "Mumbai $name" "$expected" "$OUT"
    check "Mumbai $name: nothing on stderr" "" "$ERR"
done <<'TABLE'
a minute before sunset|2026-12-11 18:00|19 Qawl 183 BE
two minutes after sunset|2026-12-11 18:03|1 Masá'il 183 BE
TABLE
check "Mumbai: nothing stored" $'[Preferences]\nDay%20Starts%20At%20Sunset=True\nLatitude=51.5083\nLongitude=-0.1253' \
    "$(cat "$SETTINGS_FILE")"
# 20:00 GMT is 01:30 the next day in Mumbai: the stamp takes the city's date.
stamp_at Europe/London "2026-12-11 20:00:00" --place Mumbai
check "Mumbai's date: status" 0 "$STATUS"
check "Mumbai's date on the clipboard" "1 Masá'il 183 BE" "$(clipboard)"

# The lookup: the real city data, narrowed and ordered.
fresh_settings </dev/null
while IFS='|' read -r name status asked expected; do
    stamp_at UTC "2026-12-11 12:00:00" --places "$asked"
    check "places $name: status" "$status" "$STATUS"
    check "places $name" "${expected//%/$'\n'}" "$( ((STATUS)) && echo "$ERR" || echo "$OUT" | head -n 2)"
done <<'TABLE'
unique|0|Mumbai|Mumbai, Maharashtra, India  19.0728 72.8826  Asia/Kolkata
London, the larger first|0|London|London, England, United Kingdom  51.5085 -0.1257  Europe/London%London, Ontario, Canada  42.9834 -81.2330  America/Toronto
London in Canada|0|London, Canada|London, Ontario, Canada  42.9834 -81.2330  America/Toronto
Springfield by population|0|springfield|Springfield, Missouri, United States of America  37.2153 -93.2982  America/Chicago%Springfield, Massachusetts, United States of America  42.1015 -72.5898  America/New_York
none|2|Xanadu|orvadel: --places: no city called "Xanadu" is known ("orvadel --places NAME" lists the cities of a name); a town the data lack can be given as LAT,LON or LAT,LON,ZONE in decimal degrees ("51.5074,-0.1278,Europe/London")
TABLE
check "places London: ten at most" 10 "$("$ORVADEL" --places London | wc -l)"
check "places San: ten at most" 10 "$("$ORVADEL" --places San | wc -l)"

# Bad names: one line, status 2, nothing stored.
long_name=$(head -c 100000 /dev/zero | tr '\0' a)
stored=$(cat "$SETTINGS_FILE")
while IFS='|' read -r name asked expected; do
    case $asked in
        LONG) asked=$long_name ;;
        LONG201) asked=${long_name:0:201} ;;
        BADUTF8) asked=$'Lon\xff\xfedon' ;;
        ESCAPE) asked=$'Lon\e[2Jdon' ;;
    esac
    stamp_at UTC "2026-12-11 12:00:00" -p --place "$asked"
    check "place $name: status" 2 "$STATUS"
    check "place $name: one line" "$expected" "$ERR"
    check "place $name: nothing written" "" "$OUT"
    check "place $name: nothing stored" "$stored" "$(cat "$SETTINGS_FILE")"
done <<'TABLE'
unknown|Qxzqxzqxz|orvadel: --place: no city called "Qxzqxzqxz" is known ("orvadel --places NAME" lists the cities of a name); a town the data lack can be given as LAT,LON or LAT,LON,ZONE in decimal degrees ("51.5074,-0.1278,Europe/London")
spelt near a city|Lndon|orvadel: --place: no city called "Lndon" is known; did you mean London? Or: a town the data lack can be given as LAT,LON or LAT,LON,ZONE in decimal degrees ("51.5074,-0.1278,Europe/London")
spelt nearest a large city|Sinagpore|orvadel: --place: no city called "Sinagpore" is known; did you mean Singapore or Dinapore? Or: a town the data lack can be given as LAT,LON or LAT,LON,ZONE in decimal degrees ("51.5074,-0.1278,Europe/London")
spelt near a city of two words|Atlantis City|orvadel: --place: no city called "Atlantis City" is known; did you mean Atlantic City? Or: a town the data lack can be given as LAT,LON or LAT,LON,ZONE in decimal degrees ("51.5074,-0.1278,Europe/London")
of 201 characters|LONG201|orvadel: --place: a place's name of 201 characters is longer than any city's (200 at most)
not UTF-8|BADUTF8|orvadel: --place: the place's name is not valid UTF-8 text
an escape sequence|ESCAPE|orvadel: --place: the place's name holds control characters
numbers off the globe|91,0|orvadel: --place: "91,0" is not a place by numbers; a town the data lack can be given as LAT,LON or LAT,LON,ZONE in decimal degrees ("51.5074,-0.1278,Europe/London")
empty||orvadel: --place: the place's name is empty
of 100,000 characters|LONG|orvadel: --place: a place's name of 100000 characters is longer than any city's (200 at most)
TABLE
# The cache of cities, one for every language: made by the first lookup,
# made again when damaged or when it is no regular file (a FIFO must not hang
# the run), its trailer counting the cities between it and the header.
cached() { XDG_CACHE_HOME="$WORK/cache.own" LC_ALL=C LANGUAGE=${1:-} timeout 20 "$ORVADEL" --places Mumbai 2>&1; }
cache_file=$WORK/cache.own/orvadel/cities.tsv
cached >/dev/null
cached de >/dev/null
check "one cache of cities for every language" "cities.tsv" "$(ls "$WORK"/cache.own/orvadel)"
check "the cache's trailer counts its cities" "$(($(wc -l <"$cache_file") - 2))" "$(tail -n 1 "$cache_file" | cut -f 2)"
for damage in junk fifo; do
    rm -f "$cache_file"
    if [ $damage = fifo ]; then mkfifo "$cache_file"; else printf 'damaged\n' >"$cache_file"; fi
    check "a $damage cache: the cities read again" "Mumbai, Maharashtra, India  19.0728 72.8826  Asia/Kolkata" "$(cached)"
    check "a $damage cache: made again" "regular file" "$(stat -c %F "$cache_file")"
done

# Without the place module (or its data) a city cannot be honoured: the run
# ends rather than give another place's hours; numbers need no module.
copy_program "$WORK/noplaces"
rm "$WORK/noplaces/orvadel-places.so"
fresh_settings <<<$'Day%20Starts%20At%20Sunset=True'
OUT=$(TZ=Europe/London "$WORK/noplaces/orvadel" -p --place Mumbai --at '2026-12-11 15:52' 2>"$WORK/stderr")
check "no place module: status 2" 2 "$?"
check "no place module: nothing written" "" "$OUT"
check "no place module: one line" 1 "$(wc -l <"$WORK/stderr")"
check "no place module: it says so" yes \
    "$(grep -q '^orvadel: --place: the place module cannot be opened: .*orvadel-places.so' "$WORK/stderr" && echo yes)"
TZ=Europe/London "$WORK/noplaces/orvadel" --ics --timed --place London >"$WORK/out" 2>"$WORK/stderr"
check "no place module: a timed calendar file is refused, status 2" 2 "$?"
check "no place module: no file of another place's hours" "" "$(cat "$WORK/out")"
OUT=$(TZ=Asia/Singapore "$WORK/noplaces/orvadel" --fast 183 --place 1.29,103.85 2>"$WORK/stderr")
check "no place module: numbers are a place still" \
    "2027-03-02  Tue  1 'Alá 183   07:14    19:19   12 h 05 min" "$(echo "$OUT" | sed -n 3p)"
printf 'not a module' >"$WORK/noplaces/orvadel-places.so"
check "a damaged place module: --places says so, status 2" 2 \
    "$("$WORK/noplaces/orvadel" --places Mumbai >/dev/null 2>&1; echo $?)"

# --at asks about a moment without faking the clock.
fresh_settings </dev/null
check "--sunset --at in London" "1 Masá'il 183 BE" "$(TZ=Europe/London "$ORVADEL" --print --sunset --at '2026-12-11 20:00' 2>&1)"

# --at in every form of TZ that glibc takes, agreeing with date(1): a path,
# ':Area/City', POSIX rules (GMT+8 is eight hours west of Greenwich), names
# that tzdata keeps as links, a midnight that the clocks skip, and a sunset
# long before the present. London's coordinates set the sunset (15:51 GMT on
# 11 December 2026) where a row gives them; given without a zone, they keep
# the system's clock, whatever rule it follows.
# name | TZ | settings lines (\n-separated) | options | --at | expected output
while IFS='|' read -r name zone settings options at expected; do
    fresh_settings < <(printf '%b' "$settings")
    # shellcheck disable=SC2086  # the options are words
    OUT=$(timeout 20 env LC_ALL=C TZ="$zone" "$ORVADEL" --print $options --at "$at" 2>"$WORK/stderr")
    STATUS=$?
    check "--at, $name: status" 0 "$STATUS"
    check "--at, $name: output" "$expected" "$OUT"
    check "--at, $name: nothing on stderr" "" "$(cat "$WORK/stderr")"
done <<'TABLE'
Los Angeles by name, dual dates|America/Los_Angeles|Dual%20Dates=True\nLatitude=34.05\nLongitude=-118.25|--sunset|2026-12-14 17:30|14 Dec 2026, 4 Masá'il 183 BE
Los Angeles by path, dual dates|/usr/share/zoneinfo/America/Los_Angeles|Dual%20Dates=True\nLatitude=34.05\nLongitude=-118.25|--sunset|2026-12-14 17:30|14 Dec 2026, 4 Masá'il 183 BE
GMT+8, after London's sunset|GMT+8||--sunset --place 51.5083,-0.1253|2026-12-11 08:00|1 Masá'il 183 BE
GMT+8, before London's sunset|GMT+8||--sunset --place 51.5083,-0.1253|2026-12-11 07:50|19 Qawl 183 BE
UTC+3, after London's sunset|UTC+3||--sunset --place 51.5083,-0.1253|2026-12-11 13:00|1 Masá'il 183 BE
UTC+3, before London's sunset|UTC+3||--sunset --place 51.5083,-0.1253|2026-12-11 12:50|19 Qawl 183 BE
EST5EDT, after London's sunset|EST5EDT||--sunset --place 51.5083,-0.1253|2026-12-11 11:00|1 Masá'il 183 BE
Europe/Kiev is Kyiv|Europe/Kiev||--sunset|2026-12-11 17:00|1 Masá'il 183 BE
:Europe/Kiev is Kyiv|:Europe/Kiev||--sunset|2026-12-11 17:00|1 Masá'il 183 BE
Asia/Calcutta is Kolkata|Asia/Calcutta||--sunset|2026-12-11 17:30|1 Masá'il 183 BE
Asia/Katmandu is Kathmandu|Asia/Katmandu||--sunset|2026-12-11 17:30|1 Masá'il 183 BE
US/Eastern is New York|US/Eastern||--sunset|2026-12-11 17:00|1 Masá'il 183 BE
GB is London|GB||--sunset|2026-12-11 17:00|1 Masá'il 183 BE
New York by path|/usr/share/zoneinfo/America/New_York||--sunset|2026-12-11 17:00|1 Masá'il 183 BE
Santiago, in the skipped first hour|America/Santiago||--pattern d_mmma_y|2026-09-06 00:30|18_Asmá'_183
São Paulo, in the skipped first hour|America/Sao_Paulo||--no-sunset|2018-11-04 00:30|1 Qudrat 175 BE
Havana, in the skipped first hour|America/Havana||--no-sunset|2026-03-08 00:30|7 'Alá 182 BE
London 1844, before its sunset at 18:14|Europe/London||--sunset --pattern d|1844-03-21 16:20|1
London 1844, after its sunset|Europe/London||--sunset --pattern d|1844-03-21 18:20|2
TABLE

# The completion offers the new options, and today's date after --at.
complete_words() {  # complete_words WORD...: what bash offers for the last word
    bash --norc --noprofile -c 'source "$1" || exit 1
        shift; COMP_WORDS=(orvadel "$@"); COMP_CWORD=$#; _orvadel; printf "%s\n" "${COMPREPLY[@]}"' \
        _ "$SOURCE_DIR/data/bash-completion/orvadel" "$@"
}
check "completion: --su is --sunset" "--sunset" "$(complete_words -p --su)"
check "completion: --no is --no-sunset" "--no-sunset" "$(complete_words --no)"
check "completion: --a is --at" "--at" "$(complete_words -p --a)"
check "completion: after --at, today's date" "$(date +%Y-%m-%d)" "$(complete_words -p --at '')"
check "completion: --plac is --place and --places" $'--place\n--places' "$(complete_words -p --plac)"
check "completion: after --place, the cities of that name, quoted" 'Mumbai\,\ Maharashtra\,\ India' \
    "$(PATH="$(dirname "$ORVADEL"):$PATH" complete_words -p --place Mumb | head -n 1)"
check "completion: after --places, nothing for one letter" "" "$(PATH="$(dirname "$ORVADEL"):$PATH" complete_words --places M)"

summary

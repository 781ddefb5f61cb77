#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Holy Days and Feasts as a calendar file: the real program's --ics read
# back by a real iCalendar parser (python3-icalendar) and imported by a real
# calendar client (khal), then imported again in the other calendar to see
# the events updated rather than doubled. Also the terminal lists, the month
# grid on a terminal and in a file, and the completion of the new options. No display is needed.
source "$(dirname "$0")/lib.sh"
fresh_settings </dev/null
PYTHON=/usr/bin/python3  # Debian's, which has python3-icalendar

run() {  # run ARG...: orvadel with today fixed at 13 December 2026; sets STATUS, OUT is the file
    timeout 20 faketime "2026-12-13 12:00:00" "$ORVADEL" "$@" >"$WORK/out" 2>"$WORK/stderr"
    STATUS=$?
}

# --- the terminal lists ------------------------------------------------------------
run --holy-days
check "holy days on a fresh home: the days as kept since 2015" "Holy Days of 183 BE, equinox calendar" \
    "$(head -n 1 "$WORK/out")"
check "holy days on a fresh home: the Birth of the Báb on 10 November 2026" \
    "2026-11-10  Tue  7 Qudrat 183    Birth of the Báb" "$(grep -o '^2026-11-10 .*Birth of the Báb' "$WORK/out")"
fresh_settings <<<'Calendar=Fixed'
run --holy-days
check "holy days in a stored fixed calendar: the Birth of the Báb on 20 October 2026" \
    "2026-10-20  Tue  5 'Ilm 183      Birth of the Báb" "$(grep -o '^2026-10-20 .*Birth of the Báb' "$WORK/out")"
check "holy days in a stored fixed calendar: nothing stored is rewritten" $'[Preferences]\nCalendar=Fixed' \
    "$(cat "$SETTINGS_FILE")"
fresh_settings </dev/null
run --holy-days --calendar equinox
check "holy days: status 0" 0 "$STATUS"
check "holy days: the first line names the year and the calendar" "Holy Days of 183 BE, equinox calendar" \
    "$(head -n 1 "$WORK/out")"
check "holy days: the Birth of the Báb of 2026" "2026-11-10  Tue  7 Qudrat 183    Birth of the Báb" \
    "$(grep -o '^2026-11-10 .*Birth of the Báb' "$WORK/out")"
run --feasts 184 --calendar fixed
check "feasts: the Fast is one line naming its last day" "until 2028-03-20 (19 days)" \
    "$(grep 'The Fast' "$WORK/out" | grep -o 'until.*')"
run --holy-days 509 --calendar equinox
check "a year past the equinox calendar: status 2" 2 "$STATUS"
check "a year past the equinox calendar: one line" \
    "orvadel: --holy-days: 509 BE lies past the last year of the equinox calendar (508 BE)" "$(cat "$WORK/stderr")"

run --feasts 183
check "feasts: Ayyám-i-Há spelt one way on its line" "2027-02-26  Fri  1 Ayyám-i-Há 183  Ayyám-i-Há" \
    "$(grep -o '^2027-02-26 .*Ayyám-i-Há' "$WORK/out")"
check "feasts: Naw-Rúz and the Feast of Bahá, one line" 1 "$(grep -c '^2026-03-21 ' "$WORK/out")"
run --holy-days -5
check "a year before the era as the next argument: status 2" 2 "$STATUS"
check "a year before the era: one line" \
    "orvadel: --holy-days: -5 BE lies before 1 BE, the first year of the Badí' era (1844)" "$(cat "$WORK/stderr")"
run --feasts 221 --calendar equinox
check "feasts of 221 by the equinox: the Feast of 'Alá provisional" yes \
    "$(grep -q "^2065-03-01 .*Feast of 'Alá  *provisional$" "$WORK/out" && echo yes)"

# --- "today" is the stamp's: --at, --sunset and the stored setting -------------------
started=$(milliseconds)
run --holy-days --at '2027-03-21 12:00' --calendar fixed
check "holy days at a moment of 184 BE: status 0" 0 "$STATUS"
check "holy days at a moment of 184 BE: that year" "Holy Days of 184 BE, fixed calendar" "$(head -n 1 "$WORK/out")"
check "holy days at a moment: within 5 s" yes "$( [ $(( $(milliseconds) - started )) -lt 5000 ] && echo yes)"
fresh_settings <<<$'Day Starts At Sunset=True\nLatitude=51.5\nLongitude=-0.13'
TZ=Europe/London run --feasts --at '2027-03-20 19:00' --calendar fixed
check "feasts after sunset on the eve of Naw-Rúz, by the stored setting: the new year" \
    "Feasts of 184 BE, fixed calendar" "$(head -n 1 "$WORK/out")"
TZ=Europe/London run --feasts --no-sunset --at '2027-03-20 19:00' --calendar fixed
check "the same with --no-sunset: the old year" "Feasts of 183 BE, fixed calendar" "$(head -n 1 "$WORK/out")"
fresh_settings </dev/null

# --- hours at the place: when a day begins, its commemoration, the Fast, today ------
# Sunrises and sunsets agree with PyEphem to the minute (tests/tools/sunset_almanac.py);
# the standard-time hours read an hour later under summer time, north and south.
# name | TZ | stored Latitude,Longitude (empty: the zone's city) | arguments | text the output holds
while IFS='|' read -r name zone place arguments expected; do
    if [ -n "$place" ]; then
        fresh_settings <<<"Latitude=${place%,*}"$'\n'"Longitude=${place#*,}"
    else
        fresh_settings </dev/null
    fi
    eval "set -- $arguments"
    TZ=$zone run "$@"
    check "$name: status 0" 0 "$STATUS"
    check "$name" "$expected" "$(grep -oF -- "$expected" "$WORK/out" | head -n 1)"
done <<'ROWS'
London in May: the place named|Europe/London||--holy-days 183|Hours at London, the city of the time zone Europe/London, 51.51° N 0.13° W; hours on the clock of Europe/London
London in May: the Declaration two hours after Friday's sunset|Europe/London||--holy-days 183 --calendar fixed|begins Fri 20:56  work suspended; commemorated about 22:56 Fri (2 h 00 min after sunset)
London in May: 3 a.m. standard is 04:00 summer time|Europe/London||--holy-days 183|Ascension of Bahá'u'lláh       begins Thu 21:04  work suspended; commemorated at 04:00 (03:00 standard time)
London in July: about noon standard is about 13:00|Europe/London||--holy-days 183|commemorated about 13:00 (12:00 standard time)
London in April: the First Day of Ridván about 15:00 standard|Europe/London||--holy-days 183|First Day of Ridván            begins Mon 20:06  work suspended; commemorated about 16:00 (15:00 standard time)
London in November: 1 a.m. in winter is 01:00|Europe/London|51.5083,-0.1253|--holy-days 183|Ascension of 'Abdu'l-Bahá      begins Fri 15:58  commemorated at 01:00 (01:00 standard time)
London: the Feasts say when they begin|Europe/London||--feasts 183|Feast of Núr                   begins Thu 21:11
New York in May|America/New_York||--holy-days 183|Ascension of Bahá'u'lláh       begins Thu 20:18  work suspended; commemorated at 04:00 (03:00 standard time)
New York: the Declaration|America/New_York||--holy-days 183 --calendar fixed|begins Fri 20:13  work suspended; commemorated about 22:13 Fri (2 h 00 min after sunset)
New York in November|America/New_York||--holy-days 183|Ascension of 'Abdu'l-Bahá      begins Fri 16:31  commemorated at 01:00 (01:00 standard time)
Sydney in May is winter: 3 a.m. is 03:00|Australia/Sydney||--holy-days 183|Ascension of Bahá'u'lláh       begins Thu 16:56  work suspended; commemorated at 03:00 (03:00 standard time)
Sydney in November is summer: 1 a.m. standard is 02:00|Australia/Sydney||--holy-days 183|Ascension of 'Abdu'l-Bahá      begins Fri 19:47  commemorated at 02:00 (01:00 standard time)
the Fast in London: the title|Europe/London||--fast 183 --calendar fixed|The Fast of 183 BE, fixed calendar, at London, the city of the time zone Europe/London, 51.51° N 0.13° W; hours on the clock of Europe/London
the Fast in London: its first day|Europe/London||--fast 183|2027-03-02  Tue  1 'Alá 183   06:44    17:42   10 h 58 min
the Fast in Mumbai, 19° N|Asia/Kolkata|19.0728,72.8826|--fast 183|2027-03-10  Wed  9 'Alá 183   06:51    18:47   11 h 56 min
the Fast in Helsinki, 60° N|Europe/Helsinki|60.1692,24.9402|--fast 183|2027-03-02  Tue  1 'Alá 183   07:17    17:49   10 h 32 min
the Fast in Sydney, 34° S, under summer time|Australia/Sydney||--fast 183|2027-03-02  Tue  1 'Alá 183   06:43    19:31   12 h 48 min
the Fast at Alert, 82.5° N: a short day|America/Toronto|82.5,-62.35|--fast 183|2027-03-02  Tue  1 'Alá 183   09:10    13:37   4 h 27 min
the Fast at the South Pole: the Sun never sets, so the clock's hours|Antarctica/McMurdo|-90,0|--fast 183|2027-03-20  Sat  19 'Alá 183  06:00*   18:00*  12 h 00 min
the Fast at the South Pole: the mark explained|Antarctica/McMurdo|-90,0|--fast 183|* the Sun does not rise or set that day: the hours by the clock
the Fast without a place: the clock's hours|UTC||--fast 183|* no place is known: the hours by the clock
today on a Holy Day|Europe/London||--today --at '2026-05-23 10:00' --calendar fixed|Jalál, 7 'Azamat 183 BE, fixed calendar; Sat 2026-05-23
today on a Holy Day: what it is|Europe/London||--today --at '2026-05-23 10:00' --calendar fixed|Today: Declaration of the Báb, a Holy Day (work suspended)
today on a Holy Day: the next|Europe/London||--today --at '2026-05-23 10:00' --calendar fixed|Next: Ascension of Bahá'u'lláh, Fri 2026-05-29 (13 'Azamat 183), in 6 days
today after sunset is the Holy Day of the next date|Europe/London||--today --sunset --at '2026-05-22 21:30' --calendar fixed|Jalál, 7 'Azamat 183 BE, fixed calendar; Fri 2026-05-22, after sunset
today on a Feast|Europe/London||--today --at '2026-06-05 12:00'|Today: the Feast of Núr
today on a day of the Fast, with its hours|Europe/London||--today --at '2027-03-05 12:00'|Today: day 4 of the Fast, sunrise 06:38, sunset 17:47
today on a day of Ayyám-i-Há|Europe/London||--today --at '2027-02-27 12:00'|Today: day 2 of Ayyám-i-Há
today on an ordinary day: only the next|Europe/London||--today|Next: Feast of Sharaf, Thu 2026-12-31 (1 Sharaf 183), in 18 days
today in the equinox calendar|UTC||--today --calendar equinox --at '2027-03-20 12:00'|Today: day 19 of the Fast, sunrise 06:00, sunset 18:00 (by the clock)
Casablanca in May 2030: +01 is its standard, Ramadan's +00 the exception|Africa/Casablanca||--holy-days 187|Ascension of Bahá'u'lláh       begins Mon 20:33  work suspended; commemorated at 03:00 (03:00 standard time)
Casablanca in May 2031, with Ramadan over New Year|Africa/Casablanca||--holy-days 188|Ascension of Bahá'u'lláh       begins Wed 20:33  work suspended; commemorated at 03:00 (03:00 standard time)
Dublin in May: its winter is standard, as in London|Europe/Dublin||--holy-days 183|Ascension of Bahá'u'lláh       begins Thu 21:38  work suspended; commemorated at 04:00 (03:00 standard time)
Dublin in November|Europe/Dublin||--holy-days 183|Ascension of 'Abdu'l-Bahá      begins Fri 16:14  commemorated at 01:00 (01:00 standard time)
Tokyo, without summer time|Asia/Tokyo||--holy-days 183|Ascension of Bahá'u'lláh       begins Thu 18:49  work suspended; commemorated at 03:00 (03:00 standard time)
Volgograd in November 2018, a month after its standard became +04|Europe/Volgograd||--holy-days 175|Ascension of 'Abdu'l-Bahá      begins Tue 17:11  commemorated at 01:00 (01:00 standard time)
feasts: the Fast begins at the sunrise of its first day|Europe/London||--feasts 183|The Fast                       begins Tue 06:44 (sunrise)  until 2027-03-20 (19 days)
a polar Declaration: two hours after the 18:00 that stands in for sunset|Europe/Oslo|69.6496,18.9560|--holy-days 183|Declaration of the Báb         begins Sat 18:00 (no sunset)  work suspended; commemorated about 20:00 Sat (2 h 00 min after 18:00, the Sun not setting)
today on the eve of a Holy Day: when it begins tonight|Europe/London||--today --at '2026-05-22 12:00' --calendar fixed|Next: Declaration of the Báb, Sat 2026-05-23 (7 'Azamat 183), begins tonight at 20:56
today on the eve of a Holy Day: its commemoration that night|Europe/London||--today --at '2026-05-22 12:00' --calendar fixed|Commemorated about 22:56 Fri (2 h 00 min after sunset)
today on the eve of a Holy Day, a minute before its sunset: still to begin|Europe/London||--today --at '2026-05-22 20:55' --calendar fixed|Next: Declaration of the Báb, Sat 2026-05-23 (7 'Azamat 183), begins tonight at 20:56
today on the eve of a Holy Day, at the minute of its sunset: begun|Europe/London||--today --at '2026-05-22 20:56' --calendar fixed|Next: Declaration of the Báb, Sat 2026-05-23 (7 'Azamat 183), began at 20:56
today on the eve of a Holy Day, after its sunset: begun|Europe/London||--today --at '2026-05-22 21:30' --calendar fixed|Next: Declaration of the Báb, Sat 2026-05-23 (7 'Azamat 183), began at 20:56
today on the eve of a Holy Day, after its sunset: its commemoration still to come|Europe/London||--today --at '2026-05-22 21:30' --calendar fixed|Commemorated about 22:56 Fri (2 h 00 min after sunset)
today at Tromsø on the eve in May, past the 18:00 that stands in for sunset: begun|Europe/Oslo|69.6496,18.9560|--today --at '2026-05-23 21:30'|Next: Declaration of the Báb, Sun 2026-05-24 (8 'Azamat 183), began at 18:00, the Sun not setting
today on a Holy Day: its hour of commemoration|Europe/London||--today --at '2026-05-29 12:00' --calendar fixed|Commemorated at 04:00 (03:00 standard time)
today at Tromsø in May, past 18:00 with no sunset|Europe/Oslo|69.6496,18.9560|--today --sunset --at '2026-05-23 21:30'|Jamál, 8 'Azamat 183 BE, equinox calendar; Sat 2026-05-23, after 18:00, the Sun not setting
today at Tromsø in May: the Declaration's hour by the same 18:00|Europe/Oslo|69.6496,18.9560|--today --sunset --at '2026-05-23 21:30'|Commemorated about 20:00 Sat (2 h 00 min after 18:00, the Sun not setting)
the Fast at 85° S on 10 March 2027: no sunrise, but a real sunset, unstarred|UTC|-85,0|--fast 183|2027-03-10  Wed  9 'Alá 183   06:00*   22:56   16 h 56 min
at 85° S the date turns at that sunset: before it|UTC|-85,0|--today --sunset --at '2027-03-10 22:55'|Today: day 9 of the Fast, sunrise 06:00 (by the clock), sunset 22:56
at 85° S the date turns at that sunset: after it|UTC|-85,0|--today --sunset --at '2027-03-10 22:57'|Istijlál, 10 'Alá 183 BE, equinox calendar; Wed 2027-03-10, after sunset
ROWS
fresh_settings </dev/null
run --today
check "today on an ordinary day: no line of what it is" 0 "$(grep -c '^Today:' "$WORK/out")"

# One hour, the same wherever it is printed: the Fast's first sunrise in
# --feasts and in --fast; at Tromsø no line names a sunset the Sun does not give.
TZ=Europe/London run --feasts 183
feasts_start=$(grep -o 'The Fast *begins Tue [0-9:]*' "$WORK/out" | grep -o '[0-9:]*$')
TZ=Europe/London run --fast 183
check "the Fast's start in --feasts is --fast's first sunrise" "${feasts_start:-missing}" \
    "$(grep '^2027-03-02 ' "$WORK/out" | awk '{print $6}')"
fresh_settings <<<$'Latitude=69.6496\nLongitude=18.9560'
TZ=Europe/Oslo run --holy-days 183
check "Tromsø: every hour after sunset follows a real one" "" \
    "$(grep 'no sunset' "$WORK/out" | grep 'after sunset')"
fresh_settings </dev/null

# --- a place of its own clock: stored with its zone, or given by its numbers ----------
# A stored Mumbai on a computer kept on UTC: the Ascension of Bahá'u'lláh at
# 03:00 by Mumbai's clock (21:30 UTC the evening before), never 03:00Z.
fresh_settings <<<$'Place=Mumbai, Maharashtra, India\nLatitude=19.0728\nLongitude=72.8826\nTime%20Zone=Asia/Kolkata'
TZ=UTC run --ics 183 --timed
check "stored Mumbai on UTC, timed file: status 0" 0 "$STATUS"
check "stored Mumbai on UTC: the Ascension at 03:00 Mumbai time" \
    $'DTSTART;TZID=Asia/Kolkata:20260529T030000\r\nDTEND;TZID=Asia/Kolkata:20260529T040000\r\nSUMMARY:Commemoration of the Ascension of Bahá\'u\'lláh\r' \
    "$(grep -B2 -A0 "^SUMMARY:Commemoration of the Ascension of Bahá'u'lláh" "$WORK/out" | tail -n 3)"
check "stored Mumbai on UTC: no hour in UTC" 0 "$(grep -c '^DTSTART:2026.*Z' "$WORK/out")"
check "stored Mumbai on UTC: nothing on stderr" "" "$(cat "$WORK/stderr" 2>/dev/null)"
# Honolulu's Fast on Honolulu's clock, the computer on UTC.
fresh_settings <<<$'Place=Honolulu\nLatitude=21.3069\nLongitude=-157.8583\nTime%20Zone=Pacific/Honolulu'
TZ=UTC run --fast 183
check "stored Honolulu on UTC: its clock named" yes \
    "$(head -n 1 "$WORK/out" | grep -q 'hours on the clock of Pacific/Honolulu$' && echo yes)"
check "stored Honolulu on UTC: its morning and evening" "2027-03-02  Tue  1 'Alá 183   06:51    18:36   11 h 45 min" \
    "$(sed -n 3p "$WORK/out")"
# A damaged stored latitude: one line, and a timed file refused.
fresh_settings <<<$'Latitude=52,52\nLongitude=13.40'
TZ=Europe/Berlin run --ics --timed
check "damaged latitude: a timed file is refused" 2 "$STATUS"
check "damaged latitude: nothing written" "" "$(cat "$WORK/out")"
fresh_settings </dev/null
# Kyiv, whose zone libgeonames keeps under the old name Europe/Kiev.
TZ=UTC run --fast 183 --place Kyiv
check "Kyiv through the zone's link: status 0" 0 "$STATUS"
check "Kyiv through the zone's link: Kyiv's clock" yes \
    "$(head -n 1 "$WORK/out" | grep -q 'at Kyiv, .*; hours on the clock of Europe/Kyiv$' && echo yes)"
# Singapore by its numbers, a town the data need not hold.
TZ=Asia/Singapore run --fast 183 --place 1.29,103.85
check "Singapore by numbers: status 0" 0 "$STATUS"
check "Singapore by numbers: its first day" "2027-03-02  Tue  1 'Alá 183   07:14    19:19   12 h 05 min" \
    "$(sed -n 3p "$WORK/out")"

# --- the month grid: today highlighted on a terminal only ----------------------------
on_terminal() {  # on_terminal ARG...: orvadel on a pseudo-terminal, today fixed; the output
    timeout 20 script -qec "$(printf '%q ' faketime "2026-12-13 12:00:00" "$ORVADEL" "$@")" /dev/null | tr -d '\r'
}
check "month on a terminal: today in reverse video" \
    " 1 12-12* "$'\e[7m'" 2 12-13"$'\e[0m'"   3 12-14   4 12-15   5 12-16   6 12-17   7 12-18" \
    "$(on_terminal --month | sed -n 4p)"
run --month
check "month into a file: no highlighting" \
    " 1 12-12*  2 12-13   3 12-14   4 12-15   5 12-16   6 12-17   7 12-18" "$(sed -n 4p "$WORK/out")"

# --- the lists in the language of the messages ---------------------------------------
# The names, words and notes follow LANG; the dates and clock times, in the order they
# come, are those of the English list. Persian and Arabic write the Badí' months in
# their own script.
dates_and_times() { grep -oE '[0-9]{4}-[0-9]{2}-[0-9]{2}|[0-9]{2}:[0-9]{2}' "$WORK/out" | tr '\n' ' '; }
# name | LANG | arguments | text the output holds
while IFS='|' read -r name language arguments expected; do
    eval "set -- $arguments"
    TZ=Europe/London run "$@"
    english=$(dates_and_times)
    LC_MESSAGES= LANG=$language TZ=Europe/London run "$@"
    check "$name: status 0" 0 "$STATUS"
    check "$name" "$expected" "$(grep -oF -- "$expected" "$WORK/out" | head -n 1)"
    check "$name: the dates and times of the English list" "$english" "$(dates_and_times)"
    check "$name: nothing left in English" 0 \
        "$(grep -cE "Feast of|Holy Day|work suspended|begins|commemorated|Today:|Next:|\bcalendar\b|\bsunset\b" "$WORK/out")"
done <<'ROWS'
Persian holy days: the Declaration, its month in Persian script|fa_IR.UTF-8|--holy-days 183 --calendar fixed|2026-05-23  شنبه      7 عظمت 183   بعثت حضرت باب
Persian holy days: the First Day of Ridván, its weekday padded past a ZWNJ|fa_IR.UTF-8|--holy-days 183|2026-04-21  سه‌شنبه    13 جلال 183  روز اول رضوان
Persian feasts: Ayyám-i-Há as the community writes it|fa_IR.UTF-8|--feasts 183|1 ایّام‌ها 183
Arabic holy days: the Ascension of Bahá'u'lláh|ar_EG.UTF-8|--holy-days 183|2026-05-29  الجمعة    13 عظمة 183  صعود حضرة بهاء الله
Arabic feasts: the Feast of Mashíyyat|ar_EG.UTF-8|--feasts 183|1 مشيئة 183
Spanish holy days: the title|es_ES.UTF-8|--holy-days 183 --calendar fixed|Días sagrados del año 183 EB, calendario fijo
Spanish holy days: the Martyrdom of the Báb|es_ES.UTF-8|--holy-days 183|Martirio del Báb
French feasts: the Fast's last day|fr_FR.UTF-8|--feasts 183|Le Jeûne
French Fast: the columns|fr_FR.UTF-8|--fast 183|date        jour  date badí'   lever  coucher  jeûne
German holy days: work suspended|de_DE.UTF-8|--holy-days 183 --calendar fixed|Erklärung des Báb          beginnt Fr 20:56  Arbeitsruhe
German today on a Holy Day|de_DE.UTF-8|--today --at '2026-05-23 10:00' --calendar fixed|Heute: Erklärung des Báb, ein heiliger Tag (Arbeitsruhe)
German today: the next|de_DE.UTF-8|--today --at '2026-05-23 10:00' --calendar fixed|Nächster: Hinscheiden Bahá'u'lláhs, Fr 2026-05-29 (13 'Azamat 183), in 6 Tagen
Spanish month grid: the weekdays from Saturday|es_ES.UTF-8|--month|sáb       dom       lun       mar       mié       jue       vie
French month grid: the month and what it means|fr_FR.UTF-8|--month --calendar fixed|Masá'il (Questions) 183 EB, calendrier fixe
ROWS

# The stamp says the calendar's own names in every language.
run --print
english=$(cat "$WORK/out")
LC_MESSAGES= LANG=fa_IR.UTF-8 run --print
check "the stamp in a Persian session: status 0" 0 "$STATUS"
check "the stamp in a Persian session: the English text" "$english" "$(cat "$WORK/out")"
check "the stamp: a Badí' month in transliteration" yes "$(grep -qE "Masá'il|Splendor|Questions" <<<"$english" && echo yes)"

# The calendar file speaks the language too; what identifies an event and
# when it falls do not change with it.
uids_and_starts() { grep -E '^(UID|DTSTART)' "$WORK/out" | tr -d '\r' | tr '\n' ' '; }
# name | LANG | text a SUMMARY or DESCRIPTION holds
while IFS='|' read -r name language expected; do
    TZ=Europe/London run --ics 183:184 --timed --place London
    english=$(uids_and_starts)
    LC_MESSAGES= LANG=$language TZ=Europe/London run --ics 183:184 --timed --place London
    check "$name: status 0" 0 "$STATUS"
    check "$name" "$expected" "$(tr -d '\r' <"$WORK/out" | sed -e ':a' -e 'N' -e '$!ba' -e 's/\n //g' | grep -oF -- "$expected" | head -n 1)"
    check "$name: the UIDs and start times of the English file" "$english" "$(uids_and_starts)"
    check "$name: python3-icalendar reads it" ok "$(/usr/bin/python3 -c '
import sys, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], "rb").read())
print("ok" if len(calendar.walk("VEVENT")) > 60 else "few events")' "$WORK/out" 2>&1)"
done <<'ROWS'
German calendar file: the Declaration|de_DE.UTF-8|SUMMARY:Erklärung des Báb
German calendar file: a Fast day|de_DE.UTF-8|SUMMARY:Tag 3 des Fastens
Persian calendar file: the Declaration|fa_IR.UTF-8|SUMMARY:بعثت حضرت باب
Arabic calendar file: a description|ar_EG.UTF-8|الصيام من شروق الشمس إلى غروبها.
ROWS

# --- the calendar file, read by a parser ---------------------------------------------
run --ics 183:184 --calendar fixed
check "ics: status 0" 0 "$STATUS"
cp "$WORK/out" "$WORK/fixed.ics"
# faketime's clock runs on from where it is set: seconds, not hours, pass.
check "ics: DTSTAMP is the moment of the export" yes \
    "$(grep -m1 -qE '^DTSTAMP:20261213T1200[0-5][0-9]Z' "$WORK/fixed.ics" && echo yes)"
timeout 20 faketime "2026-12-13 15:30:00" "$ORVADEL" --ics 183 >"$WORK/later.ics"
check "ics: a later export carries its own DTSTAMP" yes \
    "$(grep -m1 -qE '^DTSTAMP:20261213T1530[0-5][0-9]Z' "$WORK/later.ics" && echo yes)"
read_back() {  # read_back FILE: facts about the file, one per line, from python3-icalendar
    "$PYTHON" - "$1" <<'PY'
import sys, datetime, icalendar
raw = open(sys.argv[1], 'rb').read()
lines = raw.split(b'\r\n')
print('crlf', raw.endswith(b'\r\n') and b'\n' not in raw.replace(b'\r\n', b''))
print('longest', max(len(l) for l in lines))
print('utf8', all(l.decode('utf-8') is not None for l in lines))  # raises if a fold split a letter
cal = icalendar.Calendar.from_ical(raw)
print('prodid', cal['PRODID'])
events = cal.walk('VEVENT')
print('events', len(events))
print('uids', len({str(e['UID']) for e in events}))
print('all-day', all(type(e['DTSTART'].dt) is datetime.date and type(e['DTEND'].dt) is datetime.date for e in events))
print('stamped', all('DTSTAMP' in e for e in events))
by_uid = {str(e['UID']): e for e in events}
d = by_uid['183-declaration-of-the-bab@orvadel.org']
print('declaration', d['DTSTART'].dt.isoformat(), str(d['SUMMARY']))
print('description', str(d['DESCRIPTION']))
f = by_uid['184-the-fast@orvadel.org']
# One CATEGORIES property or several, as RFC 5545 allows either: all of their values.
categories = f['CATEGORIES'] if isinstance(f['CATEGORIES'], list) else [f['CATEGORIES']]
print('fast', f['DTSTART'].dt.isoformat(), f['DTEND'].dt.isoformat(),
      ','.join(c.to_ical().decode() for c in categories))
PY
}
facts=$(read_back "$WORK/fixed.ics" 2>&1)
fact() { grep "^$1 " <<<"$facts" | cut -d' ' -f2-; }
check "parser: CRLF line ends only" True "$(fact crlf)"
check "parser: no line longer than 75 octets" yes "$( [ "$(fact longest)" -le 75 ] 2>/dev/null && echo yes || echo "$facts")"
check "parser: every folded line is whole UTF-8" True "$(fact utf8)"
check "parser: PRODID" "-//Orvadel//Orvadel $("$ORVADEL" --version | cut -d' ' -f2)//EN" "$(fact prodid)"
check "parser: 31 events a year (Naw-Rúz is the Feast of Bahá)" 62 "$(fact events)"
check "parser: a UID each" 62 "$(fact uids)"
check "parser: all-day events" True "$(fact all-day)"
check "parser: each with DTSTAMP" True "$(fact stamped)"
check "parser: the Declaration of the Báb on 23 May in the fixed calendar" \
    "2026-05-23 Declaration of the Báb" "$(fact declaration)"
check "parser: its description, unfolded" \
    "7 'Azamat 183 BE (fixed calendar). Begins at sunset on the evening before. Work suspended. Commemorated about two hours after sunset on the evening before." \
    "$(fact description)"
check "parser: the Fast of 184 BE, nineteen days, with its categories" "2028-03-02 2028-03-21 Bahá'í,Fast" "$(fact fast)"

# --- the calendar file, imported by a client ------------------------------------------
khal_home="$WORK/khal"
mkdir -p "$khal_home/calendars/bahai"
cat >"$khal_home/config" <<CONFIG
[calendars]
[[bahai]]
path = $khal_home/calendars/bahai
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
[default]
default_calendar = bahai
[sqlite]
path = $khal_home/khal.db
CONFIG
khal_run() { TZ=UTC LC_ALL=C.UTF-8 timeout 60 khal -c "$khal_home/config" "$@"; }
events_on() {  # events_on DAY: the titles of the events on that day
    khal_run list --format "{title}" "$1" 1d 2>&1 | grep -v "^$1\$\|^Today\|^[A-Z][a-z]*, " | sort | tr '\n' '|'
}

khal_run import --batch -a bahai "$WORK/fixed.ics" >"$WORK/khal.log" 2>&1
check "khal: the import succeeds" 0 "$?"
check "khal: no complaint" "" "$(grep -i 'error\|warning\|could not' "$WORK/khal.log")"
check "khal: one stored event per UID" 62 "$(find "$khal_home/calendars/bahai" -name '*.ics' | wc -l)"
check "khal: 23 May 2026 holds the Declaration of the Báb" "Declaration of the Báb|" "$(events_on 2026-05-23)"
check "khal: 21 March 2026 holds Naw-Rúz and the Feast of Bahá, once" "Naw-Rúz and the Feast of Bahá|" \
    "$(events_on 2026-03-21)"

# The same years in the equinox calendar: the same UIDs, so the events move.
run --ics 183:184 --calendar equinox
cp "$WORK/out" "$WORK/equinox.ics"
khal_run import --batch -a bahai "$WORK/equinox.ics" >"$WORK/khal.log" 2>&1
check "khal: the second import succeeds" 0 "$?"
check "khal: still one stored event per UID" 62 "$(find "$khal_home/calendars/bahai" -name '*.ics' | wc -l)"
check "khal: the Declaration of the Báb has moved to 24 May" "Declaration of the Báb|" "$(events_on 2026-05-24)"
check "khal: and is no longer on 23 May" "" "$(events_on 2026-05-23)"

# --- the timed file with reminders, at London: the hours of the lists --------------
fresh_settings </dev/null
TZ=Europe/London run --ics 183 --timed --remind 1h --calendar fixed
check "timed ics: status 0" 0 "$STATUS"
cp "$WORK/out" "$WORK/timed.ics"
TZ=Europe/London run --ics --remind 1d2h
cp "$WORK/out" "$WORK/reminded.ics"
TZ=Europe/London run --holy-days 183 --calendar fixed
cp "$WORK/out" "$WORK/holy-days.txt"
TZ=Europe/London run --fast 183 --calendar fixed
cp "$WORK/out" "$WORK/fast.txt"
# --place from a clock without a zone: the city's sunset on the city's clock.
TZ=UTC run --ics 183 --timed --remind 1h --place London --calendar fixed
check "timed ics with --place London: the Declaration at London's sunset on the evening before" \
    "DTSTART;TZID=Europe/London:20260522T205600" \
    "$(grep -A2 '^UID:183-declaration-of-the-bab@' "$WORK/out" | grep -o '^DTSTART.*' | tr -d '\r')"
check "timed ics with --place London: a reminder an hour before" "TRIGGER:-PT1H" \
    "$(grep -m1 -o '^TRIGGER:.*' "$WORK/out" | tr -d '\r')"
TZ=UTC run --ics --timed
check "timed ics with no place known: status 2" 2 "$STATUS"
check "timed ics with no place known: one line" \
    "orvadel: --timed: no place is known; give --place NAME or choose a place in the preferences" "$(cat "$WORK/stderr")"
check "timed ics with no place known: no file" "" "$(cat "$WORK/out")"
run --ics
check "plain ics in December: this year and the next" "183 184" \
    "$(grep -o '^UID:[0-9]*-naw-ruz@' "$WORK/out" | grep -o '[0-9]*' | xargs)"

# Every file read by python3-icalendar and by libical (through GObject
# introspection): events, errors, and the alarms.
"$PYTHON" - "$WORK/fixed.ics" "$WORK/timed.ics" "$WORK/reminded.ics" >"$WORK/readers" 2>&1 <<'PY'
import sys, icalendar, gi
gi.require_version('ICalGLib', '3.0')
from gi.repository import ICalGLib
for path in sys.argv[1:]:
    raw = open(path, 'rb').read()
    cal = icalendar.Calendar.from_ical(raw)
    events = cal.walk('VEVENT')
    alarms = [a for e in events for a in e.walk('VALARM')]
    # A trigger at a moment of its own, or one relative to its event's start.
    triggers = sorted({'at-a-moment' if hasattr(a['TRIGGER'].dt, 'tzinfo') else str(a['TRIGGER'].to_ical(), 'ascii')
                       for a in alarms})
    displayed = all(str(a['ACTION']) == 'DISPLAY' and str(a['DESCRIPTION']) for a in alarms)
    parsed = ICalGLib.Component.new_from_string(raw.decode('utf-8'))
    libical = parsed.count_components(ICalGLib.ComponentKind.VEVENT_COMPONENT)
    print(path.rsplit('/', 1)[1], len(events), libical, parsed.count_errors(), len(alarms), ','.join(triggers), displayed)
PY
check "readers: the all-day file, no alarms" "fixed.ics 62 62 0 0  True" "$(grep '^fixed.ics' "$WORK/readers" || cat "$WORK/readers")"
check "readers: the timed file, an alarm an hour before each event" "timed.ics 55 55 0 55 -PT1H True" \
    "$(grep '^timed.ics' "$WORK/readers" || cat "$WORK/readers")"
check "readers: the all-day file with reminders, each at a moment of its own" "reminded.ics 62 62 0 62 at-a-moment True" \
    "$(grep '^reminded.ics' "$WORK/readers" || cat "$WORK/readers")"

# An all-day event's alarm counts back from the sunset its day begins at, as
# --holy-days gives it at the zone's city: Naw-Rúz 183 begins Fri 20 March 18:14.
alarm_of() {  # alarm_of FILE UID: when the event's alarm rings, in UTC, from python3-icalendar
    "$PYTHON" - "$@" <<'PY'
import sys, datetime, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
event = next(e for e in cal.walk('VEVENT') if str(e['UID']) == sys.argv[2] + '@orvadel.org')
trigger = event.walk('VALARM')[0]['TRIGGER'].dt
if isinstance(trigger, datetime.timedelta):
    trigger = event['DTSTART'].dt + trigger
print(trigger.astimezone(datetime.timezone.utc).strftime('%Y-%m-%d %H:%M'))
PY
}
check "reminders: the day's beginning as the list gives it" "begins Fri 18:14" \
    "$(grep -o '^2026-03-21 .*Naw-Rúz.*begins Fri 18:14' "$WORK/holy-days.txt" | grep -o 'begins Fri 18:14')"
check "reminders: --remind 1d2h rings a day and two hours before Naw-Rúz begins" "2026-03-19 16:14" \
    "$(alarm_of "$WORK/reminded.ics" 183-naw-ruz 2>&1)"
check "reminders: --remind 1h in a timed file rings an hour before the Declaration begins at 20:56" "2026-05-22 18:56" \
    "$(alarm_of "$WORK/timed.ics" 183-declaration-of-the-bab 2>&1)"
fresh_settings </dev/null
TZ=Europe/London run --ics 183 --only holy-days,fast --remind 1h
check "only holy days and the Fast: status 0" 0 "$STATUS"
check "only holy days and the Fast: eleven days and the Fast, each with its alarm" "12 12" \
    "$(grep -c '^BEGIN:VEVENT' "$WORK/out") $(grep -c '^BEGIN:VALARM' "$WORK/out")"
run --ics --only feasts,holy
check "only a kind of day that is none: status 2" 2 "$STATUS"
check "only a kind of day that is none: one line" \
    "orvadel: --only: \"holy\" is not holy-days, feasts, ayyam-i-ha nor fast" "$(cat "$WORK/stderr")"

hours_of() {  # hours_of UID...: "HH:MM-HH:MM" on London's clocks, per event, from python3-icalendar
    "$PYTHON" - "$WORK/timed.ics" "$@" <<'PY'
import sys, icalendar, zoneinfo
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
by_uid = {str(e['UID']): e for e in cal.walk('VEVENT')}
london = zoneinfo.ZoneInfo('Europe/London')
for uid in sys.argv[2:]:
    e = by_uid[uid + '@orvadel.org']
    start, end = (e[k].dt.astimezone(london) for k in ('DTSTART', 'DTEND'))
    print(start.strftime('%a %H:%M') + '-' + end.strftime('%H:%M'))
PY
}
# name | UID | the hours the lists give (a grep -o of --holy-days or --fast) | what they make of them
while IFS='|' read -r name uid listing pattern expected; do
    listed=$(grep -oE -- "$pattern" "$WORK/$listing" | head -n 1)
    check "timed ics, London: $name, as the lists say ($listed)" "$expected" "$(hours_of "$uid" 2>&1)"
done <<'ROWS'
a Holy Day in summer, sunset to sunset|183-declaration-of-the-bab|holy-days.txt|Declaration of the Báb.*begins Fri 20:56|Fri 20:56-20:57
its commemoration in summer, an hour|183-declaration-of-the-bab-commemoration|holy-days.txt|commemorated about 22:56 Fri|Fri 22:56-23:56
a Holy Day in winter|183-ascension-of-abdul-baha|holy-days.txt|Ascension of 'Abdu'l-Bahá *begins Fri 15:58|Fri 15:58-15:57
its commemoration in winter, at 1 a.m.|183-ascension-of-abdul-baha-commemoration|holy-days.txt|Ascension of 'Abdu'l-Bahá .*commemorated at 01:00|Sat 01:00-02:00
a day of the Fast, sunrise to sunset|183-the-fast-day-1|fast.txt|2027-03-02  Tue  1 'Alá 183   06:44    17:42|Tue 06:44-17:42
the last day of the Fast|183-the-fast-day-19|fast.txt|2027-03-20  Sat  19 'Alá 183  06:04    18:13|Sat 06:04-18:13
ROWS

# Imported over the all-day events of the equinox file above: the same UIDs
# move to their hours in the fixed calendar, the new ones are added.
khal_run import --batch -a bahai "$WORK/timed.ics" >"$WORK/khal.log" 2>&1
check "khal: the timed import succeeds" 0 "$?"
check "khal: no complaint about the timed file" "" "$(grep -i 'error\|warning\|could not' "$WORK/khal.log")"
check "khal: 62 days, 5 commemorations and 19 days of the Fast, none doubled" 86 \
    "$(find "$khal_home/calendars/bahai" -name '*.ics' | wc -l)"
check "khal: the Declaration begins at London's sunset on the evening before, then its commemoration" \
    "20:56 Declaration of the Báb|22:56 Commemoration of the Declaration of the Báb|" \
    "$(TZ=Europe/London LC_ALL=C.UTF-8 timeout 60 khal -c "$khal_home/config" list --format "{start-time} {title}" \
        2026-05-22 1d 2>&1 | grep '^[0-9]' | tr '\n' '|')"

# The all-day file with its alarms, over them again: the same UIDs, nothing added.
khal_run import --batch -a bahai "$WORK/reminded.ics" >"$WORK/khal.log" 2>&1
check "khal: the import of the file with reminders succeeds" 0 "$?"
check "khal: no complaint about the reminders" "" "$(grep -i 'error\|warning\|could not' "$WORK/khal.log")"
check "khal: still 86 stored events" 86 "$(find "$khal_home/calendars/bahai" -name '*.ics' | wc -l)"

# --- completion -------------------------------------------------------------------
completion="$SOURCE_DIR/data/bash-completion/orvadel"
check "completion: --ho offers --holy-days" "--holy-days" \
    "$(bash --norc --noprofile -c 'source "$1"; COMP_WORDS=(orvadel --ho); COMP_CWORD=1; _orvadel; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion")"
check "completion: --f offers --fast and --feasts" "--fast --feasts" \
    "$(bash --norc --noprofile -c 'source "$1"; COMP_WORDS=(orvadel --f); COMP_CWORD=1; _orvadel; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" | LC_ALL=C sort | xargs)"
check "completion: --to offers --today and --to-gregorian" "--to-gregorian --today" \
    "$(bash --norc --noprofile -c 'source "$1"; COMP_WORDS=(orvadel --to); COMP_CWORD=1; _orvadel; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" | LC_ALL=C sort | xargs)"
check "completion: --ti offers --timed" "--timed" \
    "$(bash --norc --noprofile -c 'source "$1"; COMP_WORDS=(orvadel --ics --ti); COMP_CWORD=2; _orvadel; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion")"
check "completion: after --remind, durations" "1d 1h 2h 30m" \
    "$(bash --norc --noprofile -c 'source "$1"; COMP_WORDS=(orvadel --ics --remind ""); COMP_CWORD=3; _orvadel; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" | LC_ALL=C sort | xargs)"
check "completion: after --only and a kind, the next kind" "holy-days,fast holy-days,feasts" \
    "$(bash --norc --noprofile -c 'source "$1"; COMP_WORDS=(orvadel --ics --only holy-days,f); COMP_CWORD=3; _orvadel; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" | LC_ALL=C sort | xargs)"
check "completion: after --ics, options still complete" "--calendar" \
    "$(bash --norc --noprofile -c 'source "$1"; COMP_WORDS=(orvadel --ics --cal); COMP_CWORD=2; _orvadel; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion")"

summary

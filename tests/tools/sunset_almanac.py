#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sunsets and sunrises from PyEphem (python3-ephem), an almanac independent of Orvadel's
own astronomy, as the rows of kAlmanac in tests/calendar_sunset_test.cpp.

The sunset is the one the program uses: the Sun's centre 0.8333° below the
horizon (upper limb plus standard refraction) as seen from the Earth's
centre, with PyEphem's own refraction switched off and its horizon lowered by
the Sun's parallax so that the two define the same moment. The search starts at
the Sun's transit nearest to 12:00 local time of the date, so the first
setting found is that date's evening (or, in the far north, the small hours
after it, or a winter noon); the sunrise is the last rising before that
transit. With --polar the
script prints the first and last dates of polar day and night instead.

    /usr/bin/python3 tests/tools/sunset_almanac.py > table.txt
"""
import datetime
import sys
import zoneinfo

import ephem

# name, latitude, longitude (degrees, north and east positive), zone, date;
# each row printed with the zone's offset from UT at noon, in minutes
PLACES = [
    ("TehranEquinox", 35.6892, 51.3890, "Asia/Tehran", "2026-03-20"),
    ("TehranSummer", 35.6892, 51.3890, "Asia/Tehran", "2026-06-21"),
    ("LondonSummer", 51.5083, -0.1253, "Europe/London", "2026-06-21"),
    ("LondonWinter", 51.5083, -0.1253, "Europe/London", "2026-12-11"),
    ("NewYorkClocksForward", 40.7142, -74.0064, "America/New_York", "2026-03-08"),
    ("NewYorkWinter", 40.7142, -74.0064, "America/New_York", "2026-12-11"),
    ("SydneyBeforeClocksBack", -33.8667, 151.2167, "Australia/Sydney", "2026-04-04"),
    ("SydneyClocksBack", -33.8667, 151.2167, "Australia/Sydney", "2026-04-05"),
    ("SydneyClocksForward", -33.8667, 151.2167, "Australia/Sydney", "2026-10-04"),
    ("LondonClocksForward", 51.5083, -0.1253, "Europe/London", "2026-03-29"),
    ("LondonClocksBack", 51.5083, -0.1253, "Europe/London", "2026-10-25"),
    ("LondonFast", 51.5083, -0.1253, "Europe/London", "2027-03-02"),
    ("NewYorkClocksBack", 40.7142, -74.0064, "America/New_York", "2026-11-01"),
    ("MumbaiFast", 19.0728, 72.8826, "Asia/Kolkata", "2027-03-10"),
    ("HelsinkiSixtyFast", 60.1692, 24.9402, "Europe/Helsinki", "2027-03-19"),
    ("HelsinkiSixtyMidsummer", 60.1692, 24.9402, "Europe/Helsinki", "2026-06-21"),
    ("QuitoMarch", -0.2200, -78.5125, "America/Guayaquil", "2026-03-20"),
    ("QuitoNovember", -0.2200, -78.5125, "America/Guayaquil", "2026-11-03"),
    ("Honolulu", 21.3069, -157.8583, "Pacific/Honolulu", "2026-12-11"),
    ("ReykjavikMidsummer", 64.1500, -21.9500, "Atlantic/Reykjavik", "2026-06-21"),
    ("ReykjavikWinter", 64.1500, -21.9500, "Atlantic/Reykjavik", "2026-12-21"),
    ("TromsoPolarDay", 69.6492, 18.9553, "Europe/Oslo", "2026-06-21"),
    ("TromsoPolarNight", 69.6492, 18.9553, "Europe/Oslo", "2026-12-21"),
    ("TromsoSpring", 69.6492, 18.9553, "Europe/Oslo", "2026-04-10"),
    ("TromsoLastSunsetBeforePolarDay", 69.6492, 18.9553, "Europe/Oslo", "2026-05-17"),
    ("TromsoFirstPolarDay", 69.6492, 18.9553, "Europe/Oslo", "2026-05-18"),
    ("TromsoLastPolarDay", 69.6492, 18.9553, "Europe/Oslo", "2026-07-24"),
    ("TromsoFirstSunsetAfterPolarDay", 69.6492, 18.9553, "Europe/Oslo", "2026-07-25"),
    ("TromsoLastSunsetBeforePolarNight", 69.6492, 18.9553, "Europe/Oslo", "2026-11-27"),
    ("TromsoFirstPolarNight", 69.6492, 18.9553, "Europe/Oslo", "2026-11-28"),
    ("Edge65Midsummer", 65.0000, 25.4700, "Europe/Helsinki", "2026-06-21"),
    ("Edge65Midwinter", 65.0000, 25.4700, "Europe/Helsinki", "2026-12-21"),
    ("McMurdoSpring", -77.8500, 166.6667, "Antarctica/McMurdo", "2026-09-20"),
    # Far from the present, where ΔT is minutes to hours and its model matters.
    ("London1844Equinox", 51.5083, -0.1253, "Europe/London", "1844-03-21"),
    ("NewYork1900Midsummer", 40.7142, -74.0064, "America/New_York", "1900-06-21"),
    ("Tehran2300Equinox", 35.6892, 51.3890, "Asia/Tehran", "2300-03-20"),
    ("Sydney3000Winter", -33.8667, 151.2167, "Australia/Sydney", "3000-07-01"),
]


def observer(lat, lon):
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.elevation = 0
    o.pressure = 0  # no refraction of PyEphem's own: it is in the horizon
    # Meeus' h0 is the altitude seen from the Earth's centre; PyEphem's is
    # seen from the surface, where the Sun stands lower by its horizontal
    # parallax (8.794" at 1 au), so the same moment needs a horizon that much lower.
    o.horizon = ephem.degrees(-(0.8333 + 8.794 / 3600) * ephem.pi / 180)
    return o


def local_noon_utc(zone, day):
    d = datetime.date.fromisoformat(day)
    noon = datetime.datetime(d.year, d.month, d.day, 12, tzinfo=zoneinfo.ZoneInfo(zone))
    return noon.astimezone(datetime.timezone.utc)


def sunset(lat, lon, zone, day):
    """UT datetime of the first sunset after the date's local solar noon, or
    None when the Sun does not set or does not rise."""
    o = observer(lat, lon)
    noon = ephem.Date(local_noon_utc(zone, day).replace(tzinfo=None))
    # From the transit nearest to noon by the clock: its local solar noon.
    o.date = noon
    after, before = o.next_transit(ephem.Sun()), o.previous_transit(ephem.Sun())
    o.date = after if after - noon < noon - before else before
    try:
        return o.next_setting(ephem.Sun(), use_center=True).datetime()
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None


def sunrise(lat, lon, zone, day):
    """UT datetime of the last sunrise before the same transit, or None."""
    o = observer(lat, lon)
    noon = ephem.Date(local_noon_utc(zone, day).replace(tzinfo=None))
    o.date = noon
    after, before = o.next_transit(ephem.Sun()), o.previous_transit(ephem.Sun())
    o.date = after if after - noon < noon - before else before
    transit = o.date
    try:
        rising = o.previous_rising(ephem.Sun(), use_center=True)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    # On the first day of a polar night the search runs back to the day before.
    return rising.datetime() if transit - rising < 0.5 else None


def polar_edges(lat, lon, zone, year):
    day = datetime.date(year, 1, 1)
    previous = True
    while day.year == year:
        has = sunset(lat, lon, zone, day.isoformat()) is not None
        if has != previous:
            print(f"{day}: {'sunset again' if has else 'no sunset'}")
        previous = has
        day += datetime.timedelta(days=1)


def row_start(name, lat, lon, zone, day):
    d = datetime.date.fromisoformat(day)
    offset = local_noon_utc(zone, day).astimezone(zoneinfo.ZoneInfo(zone)).utcoffset()
    minutes = int(offset.total_seconds() // 60)
    return f"    {{\"{name}\", {{{lat}, {lon}}}, {minutes}, {d.year}, {d.month}, {d.day}, "


def main():
    if "--polar" in sys.argv:
        polar_edges(69.6492, 18.9553, "Europe/Oslo", 2026)
        return
    for name, lat, lon, zone, day in PLACES:
        columns, notes = [], []
        for word, at in (("set", sunset(lat, lon, zone, day)), ("rose", sunrise(lat, lon, zone, day))):
            if at is None:
                columns.append("kNone")
                continue
            at = at.replace(tzinfo=datetime.timezone.utc)
            columns.append(str(round(at.timestamp())))
            notes.append(f"{word} {at.astimezone(zoneinfo.ZoneInfo(zone)):%Y-%m-%d %H:%M:%S %Z}")
        print(row_start(name, lat, lon, zone, day) + ", ".join(columns) + "},"
              + (f"  // {', '.join(notes)}" if notes else ""))

if __name__ == "__main__":
    main()

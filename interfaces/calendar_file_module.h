// SPDX-License-Identifier: GPL-3.0-or-later
// How the program meets its calendar file module. The iCalendar syntax, its
// escaping and folding, and the VTIMEZONE of a zone come from libical, which
// no stamp should pay to load; they live in a module beside the program,
// opened only for --ics. The program says what each event holds; the module
// prints it, one event at a time, so that a file of thousands of years is
// never held whole.
#pragma once

namespace orvadel {

// The module's file name; it lies beside the program.
inline constexpr char kCalendarFileModuleName[] = "orvadel-calendar-file.so";

extern "C" {

// How a time is written.
enum OrvadelCalendarTimeKind : int {
    ORVADEL_CALENDAR_DATE = 0,   // a day: year, month, day
    ORVADEL_CALENDAR_UTC = 1,    // a moment in UTC, to the second
    ORVADEL_CALENDAR_ZONED = 2,  // the wall clock of the file's zone, with its TZID
};

struct OrvadelCalendarTime {
    int kind;  // an OrvadelCalendarTimeKind
    int year;
    int month;  // 1 .. 12
    int day;    // 1 .. 31
    int hour;   // the rest are not read for a date
    int minute;
    int second;
};

// The file's own properties. Every string is UTF-8, valid during the call.
struct OrvadelCalendarOpening {
    const char* version;  // the program's, in PRODID
    const char* name;     // the calendar's name, X-WR-CALNAME
    const char* zone;     // "Europe/London": the zone of ORVADEL_CALENDAR_ZONED times; null or "": none
};

// How an event reminds.
enum OrvadelCalendarAlarmKind : int {
    ORVADEL_CALENDAR_NO_ALARM = 0,
    ORVADEL_CALENDAR_ALARM_BEFORE = 1,  // `secondsBefore` the event's start
    ORVADEL_CALENDAR_ALARM_AT = 2,      // at `at`, a UTC moment
};

struct OrvadelCalendarEvent {
    const char* uid;
    const char* zone;  // the TZID of its ORVADEL_CALENDAR_ZONED times: the opening's zone
    OrvadelCalendarTime stamp;  // DTSTAMP, UTC
    OrvadelCalendarTime start;
    OrvadelCalendarTime end;  // a date: the day after the last, as RFC 5545 counts
    const char* summary;
    const char* description;
    const char* const* categories;  // one CATEGORIES property each
    int categoryCount;
    int transparent;  // a day kept, not a busy one: TRANSP:TRANSPARENT
    int alarm;        // an OrvadelCalendarAlarmKind; the alarm's text is the summary
    long secondsBefore;
    OrvadelCalendarTime at;
};

// What the module prints. Each returns text the caller hands back to
// `release`, or null with `*problem` set to a static English line (libical's
// own words where it gave them, "out of memory" where it ran out).
struct OrvadelCalendarFileFunctions {
    // The file from its first line to its first event: the VCALENDAR's
    // properties and, for a zone libical knows, its VTIMEZONE under the
    // zone's own name. `*zoned` says whether it knew it: if not, the file's
    // times are to be given in UTC.
    char* (*opening)(const OrvadelCalendarOpening* opening, int* zoned, const char** problem) noexcept;
    // One VEVENT, with its VALARM.
    char* (*event)(const OrvadelCalendarEvent* event, const char** problem) noexcept;
    // The file's last line.
    const char* closing;
    void (*release)(char* text) noexcept;
};

// The one function it exports, under this name. (The name carries the
// table's form: a module of another form is not found rather than misread.)
using CalendarFileFunctionsFunction = const OrvadelCalendarFileFunctions* (*)() noexcept;
}
inline constexpr char kCalendarFileFunctionsSymbol[] = "orvadel_calendar_file_1";

}  // namespace orvadel

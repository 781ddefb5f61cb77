// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "calendar/observances.h"
#include "desktop/module_calendar_file_printer.h"
#include "listings/fast_listing.h"
#include "listings/icalendar.h"
#include "listings/observance_listing.h"
#include "tests/doubles/fixed_process_facts.h"

#include <QRegularExpression>
#include <QString>

namespace orvadel {
namespace {

// A row's name as GoogleTest takes it: letters and digits, the rest '_'.
constexpr auto RowName = [](const auto& info) {
    // Works on a copy, since the row's own name must keep its spaces and commas for the printed
    // output. "a day and two hours" becomes "a_day_and_two_hours". GoogleTest refuses a name that
    // occurs twice in one instantiation, so two names of a table may not differ only in their
    // punctuation.
    std::string name = info.param.name;
    // The cast to unsigned char matters: std::isalnum is undefined for negative values, which the
    // octets of an accented letter can be where char is signed.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
};

// Standard output as a list of the blocks written, which can be made to
// fail at a given write or at the end.
class Blocks final : public StandardOutput {
public:
    // The call is counted before it is judged, so failAtWrite = 1 refuses the very first block and
    // 0 never matches. A refused block is counted in writes but not kept in blocks, so Text()
    // shows just what was accepted.
    std::optional<QString> Write(const QByteArray& bytes) override {
        ++writes;
        if (writes == failAtWrite) return QStringLiteral("cannot write to standard output: No space left on device");
        blocks.push_back(bytes.toStdString());
        return std::nullopt;
    }
    // Counted even when it fails, so a test can tell a close that was refused from one that was
    // never tried.
    std::optional<QString> Finish() override {
        ++finished;
        if (failFinish) return QStringLiteral("cannot write to standard output: Input/output error");
        return std::nullopt;
    }
    std::string Text() const {
        std::string text;
        for (const std::string& block : blocks) text += block;
        return text;
    }

    // The two fail settings are to be set before the object is handed to the writer; the counters
    // and blocks are read afterwards.
    int failAtWrite = 0;  // 0: never
    bool failFinish = false;
    int writes = 0;
    int finished = 0;
    std::vector<std::string> blocks;
};

// The file as --ics writes it, through this build's module.
std::string ICalendarFile(BadiYear first, BadiYear last, BadiCalendar calendar, Instant exported,
                          std::string_view version, const ICalendarExtras& extras = {}) {
    // The folder is declared before the printer made from it and so is destroyed after it.
    const testing::FixedProcessFacts folder(ORVADEL_CALENDAR_FILE_MODULE_DIR);
    ModuleCalendarFilePrinter printer(folder);
    Blocks out;
    // A returned problem is reported as a test failure here, and the text written so far still
    // goes back to the caller. Exceptions are not caught: the tests that expect
    // std::invalid_argument or std::out_of_range rely on their passing through.
    if (const auto problem = WriteICalendarFile(first, last, calendar, exported, version, extras, printer, out))
        ADD_FAILURE() << problem->toStdString();
    EXPECT_EQ(out.finished, 1) << "the output is finished once, at the end";
    return out.Text();
}

// The name must be in the list, spelt with its accents, because the result of the search is
// dereferenced as it comes. The reference points into the caller's vector, so that vector has to
// be a variable that outlives it, not a temporary.
const Observance& Named(const std::vector<Observance>& days, std::string_view name) {
    return *std::find_if(days.begin(), days.end(), [&](const Observance& day) { return day.name == name; });
}

// A UID is the year and the name, the same in either calendar, so that a
// second import updates rather than duplicates.
TEST(ICalendarUid, IsTheYearAndTheNameInAscii) {
    // The same year in both calendars: the dates may differ between them, the UIDs may not.
    const auto fixed = ObservancesOf(183, BadiCalendar::Fixed);
    const auto equinox = ObservancesOf(183, BadiCalendar::Equinox);
    EXPECT_EQ(EventUid(Named(fixed, "Naw-Rúz")), "183-naw-ruz@orvadel.org");
    // Apostrophes vanish instead of turning into hyphens, accents are dropped and spaces become
    // hyphens: "Birth of Bahá'u'lláh" gives birth-of-bahaullah.
    EXPECT_EQ(EventUid(Named(fixed, "Birth of Bahá'u'lláh")), "183-birth-of-bahaullah@orvadel.org");
    EXPECT_EQ(EventUid(Named(fixed, "Ascension of 'Abdu'l-Bahá")), "183-ascension-of-abdul-baha@orvadel.org");
    EXPECT_EQ(EventUid(Named(fixed, "Ayyám-i-Há")), "183-ayyam-i-ha@orvadel.org");
    EXPECT_EQ(EventUid(Named(fixed, "Feast of 'Alá")), "183-feast-of-ala@orvadel.org");
    EXPECT_EQ(EventUid(Named(equinox, "Declaration of the Báb")), EventUid(Named(fixed, "Declaration of the Báb")));
    // A year before the first keeps its minus sign, which puts a hyphen at the very start of the
    // UID.
    EXPECT_EQ(EventUid(ObservancesOf(-5, BadiCalendar::Fixed).front()), "-5-naw-ruz@orvadel.org");
}

TEST(ICalendarUid, NoTwoEventsOfAYearShareOne) {
    // A set drops repeats, so its size equals that of the list only if no two events share a UID.
    std::set<std::string> uids;
    for (const Observance& day : ObservancesOf(183, BadiCalendar::Equinox)) uids.insert(EventUid(day));
    EXPECT_EQ(uids.size(), ObservancesOf(183, BadiCalendar::Equinox).size());
}

// The file as a calendar application sees it: parsed back by libical,
// every event by its UID.
class Parsed {
public:
    // Owns the tree that libical builds from the text. The destructor frees it, and copying is
    // deleted because two owners would free it twice. Components handed out by Event() and
    // Calendar() are borrowed and are good only while this object lives.
    explicit Parsed(const std::string& file) : calendar_(icalparser_parse_string(file.c_str())) {}
    ~Parsed() { icalcomponent_free(calendar_); }
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;

    // Returns the first event with the UID, or null. libical keeps the position of a first/next
    // walk inside the calendar component itself, so calling this from within a walk over the same
    // calendar would move that walk. The tests look events up before or after their loops.
    icalcomponent* Event(const std::string& uid) const {
        for (icalcomponent* event = icalcomponent_get_first_component(calendar_, ICAL_VEVENT_COMPONENT); event;
             event = icalcomponent_get_next_component(calendar_, ICAL_VEVENT_COMPONENT))
            if (uid == icalcomponent_get_uid(event)) return event;
        return nullptr;
    }
    // Counts direct children of the calendar only. Alarms sit inside events, so they have to be
    // counted on the event.
    std::size_t Count(icalcomponent_kind kind) const {
        return static_cast<std::size_t>(icalcomponent_count_components(calendar_, kind));
    }
    // The properties libical could not read, which it leaves as X-LIC-ERROR.
    std::size_t Errors() const { return static_cast<std::size_t>(icalcomponent_count_errors(calendar_)); }
    icalcomponent* Calendar() const { return calendar_; }

private:
    icalcomponent* calendar_;
};

// Gives a property as one line in its iCalendar form, with parameters and escapes as they stand in
// a file. A missing property becomes "(none)", so that a comparison fails with something readable
// instead of crashing.
std::string Text(icalproperty* property) {
    if (!property) return "(none)";
    // The _r variant hands over a heap string that the caller must free, hence the copy into a
    // std::string before std::free.
    char* text = icalproperty_as_ical_string_r(property);
    std::string line = text;
    std::free(text);
    // Unfolded, without its line end.
    for (std::size_t fold; (fold = line.find("\r\n ")) != std::string::npos;) line.erase(fold, 3);
    // Once the folds are gone, the first CRLF is the property's own end: "SUMMARY:ab\r\n cd\r\n"
    // has become "SUMMARY:abcd\r\n", and "SUMMARY:abcd" is returned.
    return line.substr(0, line.find("\r\n"));
}

// Serves events, alarms and zones alike. "(no event)" for a null component differs from the
// "(none)" of a missing property, so a failed comparison tells a wrong UID from a property that
// was not written.
std::string Property(icalcomponent* event, icalproperty_kind kind) {
    return event ? Text(icalcomponent_get_first_property(event, kind)) : "(no event)";
}

// Walks every CATEGORIES property of the event and joins the values with commas in the order
// found, so that several categories can be compared as one string, such as "Bahá'í,Holy
// Day,Feast".
std::string Categories(icalcomponent* event) {
    std::string all;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY))
        all += (all.empty() ? "" : ",") + std::string(icalproperty_get_categories(p));
    return all;
}

// 18:45:02 UTC on 13 December 2026, which the tests look for as DTSTAMP:20261213T184502Z. It is
// fixed so that the output does not depend on when the tests run.
const Instant kExported = std::chrono::sys_days{std::chrono::year{2026} / 12 / 13} + std::chrono::hours{18} +
                          std::chrono::minutes{45} + std::chrono::seconds{2};

TEST(ICalendarFile, WritesEachDayAsAnAllDayEvent) {
    const std::string file = ICalendarFile(183, 183, BadiCalendar::Fixed, kExported, "9.8.7");
    // "BEGIN:VCALENDAR" is 15 octets long, so nothing, not even a byte order mark, may come before
    // it. The check at the end of the test takes 15 octets too: the 13 of "END:VCALENDAR" and its
    // CRLF.
    EXPECT_EQ(file.substr(0, 15), "BEGIN:VCALENDAR");
    const Parsed parsed(file);
    EXPECT_EQ(parsed.Errors(), 0u);
    EXPECT_EQ(Text(icalcomponent_get_first_property(parsed.Calendar(), ICAL_PRODID_PROPERTY)),
              "PRODID:-//Orvadel//Orvadel 9.8.7//EN");
    EXPECT_EQ(Text(icalcomponent_get_first_property(parsed.Calendar(), ICAL_VERSION_PROPERTY)), "VERSION:2.0");
    // 11 Holy Days and 19 Feasts, less one because Naw-Rúz is both, then Ayyám-i-Há and the Fast:
    // 11 + 19 - 1 + 1 + 1 = 31.
    EXPECT_EQ(parsed.Count(ICAL_VEVENT_COMPONENT), 31u);
    // An all-day event holds plain dates, which belong to no time zone.
    EXPECT_EQ(parsed.Count(ICAL_VTIMEZONE_COMPONENT), 0u);
    icalcomponent* ascension = parsed.Event("183-ascension-of-bahaullah@orvadel.org");
    EXPECT_EQ(Property(ascension, ICAL_DTSTAMP_PROPERTY), "DTSTAMP:20261213T184502Z");
    // 13 'Azamat is day 3 × 19 + 13 = 70 of the year. Counted from 21 March 2026 as day 1, that is
    // 29 May. DTEND is exclusive in iCalendar, so a single day ends on the 30th.
    EXPECT_EQ(Property(ascension, ICAL_DTSTART_PROPERTY), "DTSTART;VALUE=DATE:20260529");
    EXPECT_EQ(Property(ascension, ICAL_DTEND_PROPERTY), "DTEND;VALUE=DATE:20260530");
    EXPECT_EQ(Property(ascension, ICAL_SUMMARY_PROPERTY), "SUMMARY:Ascension of Bahá'u'lláh");
    // Text() gives the escaped form, hence the backslash before the comma here.
    // icalcomponent_get_description further down gives the decoded text, without it.
    EXPECT_EQ(Property(ascension, ICAL_DESCRIPTION_PROPERTY),
              "DESCRIPTION:13 'Azamat 183 BE (fixed calendar). Begins at sunset on the evening before. "
              "Work suspended. Commemorated at 3 a.m.\\, local standard time.");
    // The comma escaped in the file as written, and a comma again when read.
    std::string unfolded = file;
    for (std::size_t fold; (fold = unfolded.find("\r\n ")) != std::string::npos;) unfolded.erase(fold, 3);
    EXPECT_NE(unfolded.find("Commemorated at 3 a.m.\\, local standard time.\r\n"), std::string::npos);
    EXPECT_TRUE(std::string_view(icalcomponent_get_description(ascension))
                    .ends_with("Commemorated at 3 a.m., local standard time."));
    EXPECT_EQ(Categories(ascension), "Bahá'í,Holy Day");
    // TRANSPARENT keeps the day from counting as busy time when a calendar application looks for
    // free hours.
    EXPECT_EQ(Property(ascension, ICAL_TRANSP_PROPERTY), "TRANSP:TRANSPARENT");
    // No reminder was asked for in the extras, so no alarm may appear.
    EXPECT_EQ(icalcomponent_count_components(ascension, ICAL_VALARM_COMPONENT), 0);
    // The Fast ends on 19 'Alá; DTEND is the day after, the next Naw-Rúz.
    icalcomponent* fast = parsed.Event("183-the-fast@orvadel.org");
    EXPECT_EQ(Property(fast, ICAL_DTSTART_PROPERTY), "DTSTART;VALUE=DATE:20270302");
    EXPECT_EQ(Property(fast, ICAL_DTEND_PROPERTY), "DTEND;VALUE=DATE:20270321");
    EXPECT_EQ(parsed.Event("183-declaration-of-the-bab-commemoration@orvadel.org"), nullptr) << "only when timed";
    EXPECT_EQ(file.substr(file.size() - 15), "END:VCALENDAR\r\n");
}

// Summer time from the last Sunday of March to the last Sunday of October,
// 01:00 UT: London's clocks in 2026 and 2027.
std::chrono::seconds LondonOffset(Instant moment) {
    using namespace std::chrono;
    // The parameter hides the name std::chrono::year, which is why the type is spelt out in full.
    // For 2026 the two moments are 29 March and 25 October, each at 01:00 UT.
    const auto lastSunday = [](int year, unsigned month) {
        return sys_days{std::chrono::year{year} / month / Sunday[last]} + hours{1};
    };
    // The year is taken from the UT date. Both changes of the clock are months away from New Year,
    // so the turn of the year cannot pick a wrong offset.
    const int year = int{year_month_day{floor<days>(moment)}.year()};
    // The interval includes its start and excludes its end: at 01:00 UT on 29 March 2026 the
    // offset is already one hour, at 01:00 UT on 25 October it is zero again.
    return moment >= lastSunday(year, 3) && moment < lastSunday(year, 10) ? hours{1} : hours{0};
}

// London's standard time, Greenwich's all year.
std::chrono::seconds LondonStandard(Instant) { return std::chrono::seconds{0}; }

// Has to stay above the tables that copy it, because globals of one source file are initialised in
// the order of their definition. The first function gives the offset of the clock, the second that
// of standard time, which the commemorations at a fixed hour are stated in.
const ListingPlace kLondon{astro::Place{51.5085, -0.1257}, "London", "Europe/London", LondonOffset, LondonStandard};

// One event of the timed file: the UID finds it, and both properties are compared as whole lines,
// zone parameter included.
struct TimedRow {
    const char* name;
    std::string uid;
    std::string start;  // as the file gives it, unfolded
    std::string end;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type. Without it a failing row would be shown as raw bytes.
void PrintTo(const TimedRow& row, std::ostream* out) { *out << row.name; }

// The hours the lists give at London: the Declaration begins Fri 20:56 and is
// commemorated about 22:56; the Ascension of 'Abdu'l-Bahá begins Fri 15:58 in
// November and is commemorated at 01:00; the Fast's first day is 06:44 to
// 17:42, and its last ends at 18:13.
const TimedRow kTimedRows[] = {
    {"a Holy Day in summer from sunset to sunset", "183-declaration-of-the-bab@orvadel.org",
     "DTSTART;TZID=Europe/London:20260522T205600", "DTEND;TZID=Europe/London:20260523T205700"},
    {"its commemoration an hour long", "183-declaration-of-the-bab-commemoration@orvadel.org",
     "DTSTART;TZID=Europe/London:20260522T225600", "DTEND;TZID=Europe/London:20260522T235600"},
    {"a Holy Day in winter", "183-ascension-of-abdul-baha@orvadel.org",
     "DTSTART;TZID=Europe/London:20261127T155800", "DTEND;TZID=Europe/London:20261128T155700"},
    {"a commemoration at an hour of standard time", "183-ascension-of-abdul-baha-commemoration@orvadel.org",
     "DTSTART;TZID=Europe/London:20261128T010000", "DTEND;TZID=Europe/London:20261128T020000"},
    {"the first day of the Fast from sunrise to sunset", "183-the-fast-day-1@orvadel.org",
     "DTSTART;TZID=Europe/London:20270302T064400", "DTEND;TZID=Europe/London:20270302T174200"},
    {"the Fast as a whole from its eve to its last sunset", "183-the-fast@orvadel.org",
     "DTSTART;TZID=Europe/London:20270301T174000", "DTEND;TZID=Europe/London:20270320T181300"},
};

class TimedFile : public ::testing::TestWithParam<TimedRow> {};

TEST_P(TimedFile, GivesTheHoursOfTheLists) {
    // Giving a place in timedAt is what turns the all-day events into timed ones and adds the
    // commemorations and the single days of the Fast.
    ICalendarExtras extras;
    extras.timedAt = kLondon;
    const Parsed parsed(ICalendarFile(183, 183, BadiCalendar::Fixed, kExported, "1", extras));
    EXPECT_EQ(parsed.Errors(), 0u);
    // Not checked for null here: Property() answers "(no event)" for a missing event, so the
    // comparisons below fail and say why.
    icalcomponent* event = parsed.Event(GetParam().uid);
    EXPECT_EQ(Property(event, ICAL_DTSTART_PROPERTY), GetParam().start);
    EXPECT_EQ(Property(event, ICAL_DTEND_PROPERTY), GetParam().end);
    // The stamp stays in UTC although the events are in London time.
    EXPECT_EQ(Property(event, ICAL_DTSTAMP_PROPERTY), "DTSTAMP:20261213T184502Z");
}

INSTANTIATE_TEST_SUITE_P(Rows, TimedFile, ::testing::ValuesIn(kTimedRows), RowName);

// A plain TEST may share the name of the parameterised suite, because the rows above run under
// "Rows/TimedFile" and the two never meet in one suite.
TEST(TimedFile, NamesItsZoneWithItsRules) {
    ICalendarExtras extras;
    extras.timedAt = kLondon;
    const Parsed parsed(ICalendarFile(183, 183, BadiCalendar::Fixed, kExported, "1", extras));
    // Asserted, not merely expected, because the lines below are about this one zone.
    ASSERT_EQ(parsed.Count(ICAL_VTIMEZONE_COMPONENT), 1u);
    icalcomponent* zone = icalcomponent_get_first_component(parsed.Calendar(), ICAL_VTIMEZONE_COMPONENT);
    EXPECT_EQ(Property(zone, ICAL_TZID_PROPERTY), "TZID:Europe/London");
    // 31 days, the 5 with an hour of commemoration, 19 days of the Fast.
    EXPECT_EQ(parsed.Count(ICAL_VEVENT_COMPONENT), 31u + 5u + 19u);
}

// With "UTC" as its zone the file has no VTIMEZONE to point to, so the hours are written as UTC
// moments ending in Z. The Declaration's 20:56 on London's summer clock is 19:56 here.
TEST(TimedFile, WithoutAZoneLibicalKnowsGivesUtc) {
    ICalendarExtras extras;
    extras.timedAt = ListingPlace{astro::Place{51.5085, -0.1257}, "51.51° N", "UTC",
                                  [](Instant) { return std::chrono::seconds{0}; },
                                  [](Instant) { return std::chrono::seconds{0}; }};
    const Parsed parsed(ICalendarFile(183, 183, BadiCalendar::Fixed, kExported, "1", extras));
    EXPECT_EQ(parsed.Count(ICAL_VTIMEZONE_COMPONENT), 0u);
    EXPECT_EQ(Property(parsed.Event("183-declaration-of-the-bab@orvadel.org"), ICAL_DTSTART_PROPERTY),
              "DTSTART:20260522T195600Z");
}

// One reminder setting, checked on every event of the year's file. Durations given in hours
// convert to minutes without loss: 26 hours are 1560 minutes.
struct ReminderRow {
    const char* name;
    std::chrono::minutes before;
    bool timed;
    std::string trigger;  // an all-day event's: how it begins, the moment being its day's own
};

void PrintTo(const ReminderRow& row, std::ostream* out) { *out << row.name; }

// A timed event's trigger is relative, with full days split off: 26 hours come out as -P1DT2H. An
// all-day event's trigger is an absolute moment, different for each day, so its row gives only the
// beginning of the line.
const ReminderRow kReminderRows[] = {
    {"half an hour before an all-day event", std::chrono::minutes{30}, false, "TRIGGER;VALUE=DATE-TIME:"},
    {"an hour before a timed event", std::chrono::hours{1}, true, "TRIGGER:-PT1H"},
    {"a day and two hours", std::chrono::hours{26}, true, "TRIGGER:-P1DT2H"},
};

class Reminders : public ::testing::TestWithParam<ReminderRow> {};

// Looks at every event, not just a chosen one. For the alarm's text, the seven letters of
// "SUMMARY" in the event's line are replaced by "DESCRIPTION", after which the two lines must be
// equal.
TEST_P(Reminders, EveryEventHasADisplayAlarm) {
    ICalendarExtras extras;
    extras.remind = GetParam().before;
    // A reminder needs a moment to count back from. A timed event has its own start; an all-day
    // event has only a date and takes the moment from daysBeginAt.
    if (GetParam().timed) extras.timedAt = kLondon;
    else extras.daysBeginAt = kLondon;
    const Parsed parsed(ICalendarFile(183, 183, BadiCalendar::Fixed, kExported, "1", extras));
    EXPECT_EQ(parsed.Errors(), 0u);
    std::size_t events = 0, alarmed = 0;
    for (icalcomponent* event = icalcomponent_get_first_component(parsed.Calendar(), ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(parsed.Calendar(), ICAL_VEVENT_COMPONENT)) {
        ++events;
        // This search uses the event's own position, not the calendar's, so the walk around it is
        // not disturbed.
        icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
        // An event without an alarm is passed over here and then shows up as a difference between
        // the two counts after the loop.
        if (!alarm) continue;
        EXPECT_EQ(Property(alarm, ICAL_ACTION_PROPERTY), "ACTION:DISPLAY");
        if (GetParam().timed) EXPECT_EQ(Property(alarm, ICAL_TRIGGER_PROPERTY), GetParam().trigger);
        else EXPECT_TRUE(Property(alarm, ICAL_TRIGGER_PROPERTY).starts_with(GetParam().trigger));
        // The alarm says what begins: the event's summary.
        EXPECT_EQ(Property(alarm, ICAL_DESCRIPTION_PROPERTY),
                  Property(event, ICAL_SUMMARY_PROPERTY).replace(0, 7, "DESCRIPTION"));
        ++alarmed;
    }
    EXPECT_EQ(alarmed, events);
    // Without a fixed number, a file holding no events would pass the comparison above as 0 == 0.
    // 55 is 31 days, 5 commemorations and 19 days of the Fast.
    EXPECT_EQ(events, GetParam().timed ? 55u : 31u);
}

INSTANTIATE_TEST_SUITE_P(Rows, Reminders, ::testing::ValuesIn(kReminderRows), RowName);

// When an alarm rings, as a client reckons it from the file parsed back: an
// absolute trigger as it stands, a relative one from its event's start.
std::optional<Instant> AlarmInstant(icalcomponent* event) {
    // A null event is treated like one without an alarm, so callers can pass the result of
    // Parsed::Event() straight in.
    icalcomponent* alarm = event ? icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT) : nullptr;
    if (!alarm) return std::nullopt;
    const icaltriggertype trigger =
        icalproperty_get_trigger(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
    // libical's trigger type holds both a time and a duration. A null time means that the trigger
    // is relative and the duration is the one to use.
    if (!icaltime_is_null_time(trigger.time))
        return Instant{std::chrono::seconds{icaltime_as_timet_with_zone(trigger.time, icaltimezone_get_utc_timezone())}};
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (start.is_date) return std::nullopt;  // would count back from midnight
    // A start that carries no zone is taken as UTC, as in a file written without a VTIMEZONE.
    const auto startsAt = icaltime_as_timet_with_zone(start, start.zone ? start.zone : icaltimezone_get_utc_timezone());
    // The duration of an alarm before the start is negative, so it is added. A start at 19:56 UT
    // with -PT1H rings at 18:56 UT.
    return Instant{std::chrono::seconds{startsAt + icaldurationtype_as_int(trigger.duration)}};
}

// Takes the civil date and time in UT, so the expected moments in the rows have the offset of the
// local clock already taken off.
Instant Utc(int year, unsigned month, unsigned day, int hour, int minute) {
    return std::chrono::sys_days{std::chrono::year{year} / month / day} + std::chrono::hours{hour} +
           std::chrono::minutes{minute};
}

// Tromsø, where the Sun does not set from late May to late July, on a clock
// two hours ahead of UT (Norway's summer time).
const ListingPlace kTromso{astro::Place{69.6496, 18.9560}, "Tromsø", "Europe/Oslo",
                           [](Instant) { return std::chrono::seconds{std::chrono::hours{2}}; },
                           [](Instant) { return std::chrono::seconds{std::chrono::hours{1}}; }};
// A clock, and no place on it.
const ListingPlace kLondonClockAlone{std::nullopt, "Europe/London", "Europe/London", LondonOffset, LondonStandard};

// One alarm and the moment it must ring, whichever kind of trigger the file uses for it.
struct AlarmRow {
    const char* name;
    std::string uid;
    std::chrono::minutes before;
    // Each row sets exactly one of these two places: timedAt for a file of timed events,
    // daysBeginAt for an all-day file whose alarms still need to know when a day begins.
    std::optional<ListingPlace> timedAt;
    std::optional<ListingPlace> daysBeginAt;
    // In UT. For example, 18:00 on London's summer clock is 17:00 UT, and half an hour earlier is
    // 16:30. At Tromsø, two hours ahead, 18:00 is 16:00 UT, and an hour earlier is 15:00.
    Instant rings;
};

void PrintTo(const AlarmRow& row, std::ostream* out) { *out << row.name; }

// The hours the lists give at London: Naw-Rúz 183 begins Fri 18:14 (GMT),
// the Declaration Fri 20:56 (BST), its commemoration about 22:56.
const AlarmRow kAlarmRows[] = {
    {"an hour before Naw-Ruz begins at the sunset of its eve", "183-naw-ruz@orvadel.org", std::chrono::hours{1},
     std::nullopt, kLondon, Utc(2026, 3, 20, 17, 14)},
    {"a day before the Declaration begins, under summer time", "183-declaration-of-the-bab@orvadel.org",
     std::chrono::days{1}, std::nullopt, kLondon, Utc(2026, 5, 21, 19, 56)},
    {"the Fast counts back from the eve of its first day", "183-the-fast@orvadel.org", std::chrono::minutes{30},
     std::nullopt, kLondon, Utc(2027, 3, 1, 17, 10)},
    {"no place known: from 18:00 on the eve by the clock", "183-declaration-of-the-bab@orvadel.org",
     std::chrono::minutes{30}, std::nullopt, kLondonClockAlone, Utc(2026, 5, 22, 16, 30)},
    {"the Sun not setting: from 18:00 on the eve", "183-martyrdom-of-the-bab@orvadel.org", std::chrono::hours{1},
     std::nullopt, kTromso, Utc(2026, 7, 8, 15, 0)},
    {"a timed day: from its own start, the sunset", "183-declaration-of-the-bab@orvadel.org", std::chrono::hours{1},
     kLondon, std::nullopt, Utc(2026, 5, 22, 18, 56)},
    {"a timed commemoration: from its hour", "183-declaration-of-the-bab-commemoration@orvadel.org",
     std::chrono::hours{1}, kLondon, std::nullopt, Utc(2026, 5, 22, 20, 56)},
};

class Alarms : public ::testing::TestWithParam<AlarmRow> {};

TEST_P(Alarms, RingBeforeTheDayBegins) {
    ICalendarExtras extras;
    extras.remind = GetParam().before;
    extras.timedAt = GetParam().timedAt;
    extras.daysBeginAt = GetParam().daysBeginAt;
    const Parsed parsed(ICalendarFile(183, 183, BadiCalendar::Fixed, kExported, "1", extras));
    EXPECT_EQ(parsed.Errors(), 0u);
    const std::optional<Instant> rings = AlarmInstant(parsed.Event(GetParam().uid));
    // Asserted because the optional is dereferenced in the next line. It is empty if the event or
    // its alarm is missing, or if an all-day event has a relative trigger.
    ASSERT_TRUE(rings.has_value());
    EXPECT_EQ(*rings, GetParam().rings) << "off by " << (*rings - GetParam().rings).count() << " s";
}

INSTANTIATE_TEST_SUITE_P(Rows, Alarms, ::testing::ValuesIn(kAlarmRows), RowName);

// The files that know where their days begin at Tromsø: timed there, or
// all-day with its reminders counting back from the days' beginnings there.
std::string TromsoFile(bool timed) {
    // Either file knows the place, one through timedAt and the other through daysBeginAt, so the
    // same sentences can be expected of both.
    ICalendarExtras extras;
    if (timed) extras.timedAt = kTromso;
    else {
        extras.remind = std::chrono::hours{1};
        extras.daysBeginAt = kTromso;
    }
    return ICalendarFile(183, 183, BadiCalendar::Fixed, kExported, "1", extras);
}

// Names a file, an event in it and the sentences its description must contain. Other text around
// them is allowed.
struct BeginningRow {
    const char* name;
    bool timed;
    const char* uid;
    std::vector<std::string> says;
};

void PrintTo(const BeginningRow& row, std::ostream* out) { *out << row.name; }

// In 183 the Sun does not set at Tromsø from 18 May to 24 July: on the eves
// of the Declaration (22 May) and of the Martyrdom (8 July) 18:00 begins the
// day, and the Declaration's two hours are counted from it.
const BeginningRow kBeginningRows[] = {
    {"the Martyrdom in the polar day", true, "183-martyrdom-of-the-bab@orvadel.org",
     {"Begins at 18:00 on the evening before, the Sun not setting there."}},
    {"its commemoration", true, "183-martyrdom-of-the-bab-commemoration@orvadel.org",
     {"Begins at 18:00 on the evening before, the Sun not setting there."}},
    {"the Declaration counted from 18:00", true, "183-declaration-of-the-bab@orvadel.org",
     {"Begins at 18:00 on the evening before, the Sun not setting there.",
      "Commemorated about 20:00 Fri (2 h 00 min after 18:00, the Sun not setting)."}},
    {"the Declaration's commemoration", true, "183-declaration-of-the-bab-commemoration@orvadel.org",
     {"Begins at 18:00 on the evening before, the Sun not setting there.",
      "Commemorated about 20:00 Fri (2 h 00 min after 18:00, the Sun not setting)."}},
    {"Naw-Ruz at a real sunset", true, "183-naw-ruz@orvadel.org", {"Begins at sunset on the evening before."}},
    {"the Fast at real sunsets", true, "183-the-fast@orvadel.org",
     {"Each day begins at sunset on the evening before."}},
    {"reminded: the Declaration as its alarm counts", false, "183-declaration-of-the-bab@orvadel.org",
     {"Begins at 18:00 on the evening before, the Sun not setting there.",
      "Commemorated about 20:00 Fri (2 h 00 min after 18:00, the Sun not setting)."}},
    {"reminded: the Martyrdom", false, "183-martyrdom-of-the-bab@orvadel.org",
     {"Begins at 18:00 on the evening before, the Sun not setting there."}},
    {"reminded: Naw-Ruz at a real sunset", false, "183-naw-ruz@orvadel.org",
     {"Begins at sunset on the evening before."}},
};

class DayBeginning : public ::testing::TestWithParam<BeginningRow> {};

// A file that knows its place says how each day begins there, and where
// 18:00 began it, nothing counts from a sunset.
TEST_P(DayBeginning, IsSaidAsItIsAtThePlace) {
    const Parsed parsed(TromsoFile(GetParam().timed));
    icalcomponent* event = parsed.Event(GetParam().uid);
    // Asserted because the description is read from this pointer next.
    ASSERT_NE(event, nullptr);
    // libical returns the text unfolded and with its escapes undone, so the expected sentences are
    // written with plain commas.
    const std::string description = icalcomponent_get_description(event);
    for (const std::string& says : GetParam().says)
        EXPECT_NE(description.find(says), std::string::npos) << description;
    // The reverse check: a day that 18:00 began may not mention a sunset anywhere in its text.
    // Days with a real sunset are left out, since their sentence contains the word.
    if (description.find("Begins at 18:00") != std::string::npos) {
        EXPECT_EQ(description.find("sunset"), std::string::npos) << description;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DayBeginning, ::testing::ValuesIn(kBeginningRows), RowName);

// Every day of the polar day and night, not only the rows'.
TEST(DayBeginning, ByTheClockNeverSaysSunset) {
    for (const bool timed : {true, false}) {
        const Parsed parsed(TromsoFile(timed));
        int byTheClock = 0;
        for (icalcomponent* event = icalcomponent_get_first_component(parsed.Calendar(), ICAL_VEVENT_COMPONENT);
             event; event = icalcomponent_get_next_component(parsed.Calendar(), ICAL_VEVENT_COMPONENT)) {
            const std::string description = icalcomponent_get_description(event);
            // Days that begin at a real sunset rightly say so and are not judged here.
            if (description.find("Begins at 18:00") == std::string::npos) continue;
            ++byTheClock;
            EXPECT_EQ(description.find("sunset"), std::string::npos) << icalcomponent_get_uid(event) << ": " << description;
        }
        // Guards against passing on nothing: if the sentence were reworded, the loop would skip
        // every event and find no fault.
        EXPECT_GE(byTheClock, 3) << (timed ? "timed" : "reminded");
    }
}

TEST(Alarms, OfAllDayEventsNeedAClockForTheirDays) {
    ICalendarExtras extras;
    // Only the reminder is set, neither timedAt nor daysBeginAt. An all-day event then has no
    // moment to count back from, and the file is refused with an exception instead of being
    // written with alarms counting from midnight.
    extras.remind = std::chrono::hours{1};
    EXPECT_THROW(ICalendarFile(183, 183, BadiCalendar::Fixed, kExported, "1", extras), std::invalid_argument);
}

// The kinds of day asked for and what the file must then hold: an exact number of events, and some
// UIDs that have to be among them.
struct HeldRow {
    const char* name;
    std::vector<ObservanceKind> kinds;
    bool timed;
    std::size_t events;
    std::vector<std::string> uids;  // among them
};

void PrintTo(const HeldRow& row, std::ostream* out) { *out << row.name; }

// Naw-Rúz is kept when either Holy Days or Feasts are asked for, so it is counted in the 11 and in
// the 19. Commemorations come with the Holy Days, and the single days of the Fast with the Fast,
// and both only in a timed file: the last row makes 11 + 5 + 1 + 19 = 36.
const HeldRow kHeldRows[] = {
    {"holy days, Naw-Ruz among them", {ObservanceKind::HolyDay}, false, 11,
     {"183-naw-ruz@orvadel.org", "183-ascension-of-abdul-baha@orvadel.org"}},
    {"feasts, Naw-Ruz the Feast of Baha among them", {ObservanceKind::Feast}, false, 19,
     {"183-naw-ruz@orvadel.org", "183-feast-of-ala@orvadel.org"}},
    {"ayyam-i-ha alone", {ObservanceKind::AyyamIHa}, false, 1, {"183-ayyam-i-ha@orvadel.org"}},
    {"the Fast and its days, timed", {ObservanceKind::Fast}, true, 1 + 19,
     {"183-the-fast@orvadel.org", "183-the-fast-day-19@orvadel.org"}},
    {"holy days with their commemorations, and the Fast", {ObservanceKind::HolyDay, ObservanceKind::Fast}, true,
     11 + 5 + 1 + 19, {"183-declaration-of-the-bab-commemoration@orvadel.org", "183-the-fast-day-1@orvadel.org"}},
};

class KindsOfDay : public ::testing::TestWithParam<HeldRow> {};

TEST_P(KindsOfDay, TheFileHoldsThoseNamedAndTheirAlarms) {
    ICalendarExtras extras;
    // The extras hold every kind unless told otherwise, so the set is emptied first and then
    // filled with the row's kinds alone.
    extras.held = KindsHeld::None();
    for (const ObservanceKind kind : GetParam().kinds) extras.held.Add(kind);
    if (GetParam().timed) extras.timedAt = kLondon;
    else extras.daysBeginAt = kLondon;
    extras.remind = std::chrono::hours{1};
    const Parsed parsed(ICalendarFile(183, 183, BadiCalendar::Fixed, kExported, "1", extras));
    EXPECT_EQ(parsed.Errors(), 0u);
    std::size_t events = 0, alarmed = 0;
    for (icalcomponent* event = icalcomponent_get_first_component(parsed.Calendar(), ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(parsed.Calendar(), ICAL_VEVENT_COMPONENT)) {
        ++events;
        // Adds one for each event whose alarm gives a definite moment. An all-day event with a
        // relative trigger would add nothing and make the counts differ.
        alarmed += AlarmInstant(event).has_value();
    }
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(alarmed, events);
    // Looked up after the walk has ended, because Event() starts a walk of its own over the same
    // calendar.
    for (const std::string& uid : GetParam().uids) EXPECT_NE(parsed.Event(uid), nullptr) << uid;
}

INSTANTIATE_TEST_SUITE_P(Rows, KindsOfDay, ::testing::ValuesIn(kHeldRows), RowName);

// --- one rounding: the file's hours are the lists' -------------------------------

// Places whose clocks are a whole number of hours and 45 minutes ahead of
// UT, where an hour on the half minute rounds differently in UT and on the
// clock, and one where the Fast's length was a minute off its hours.
const ListingPlace kKathmandu{astro::Place{27.7172, 85.3240}, "Kathmandu", "Asia/Kathmandu",
                              [](Instant) { return std::chrono::seconds{5 * 3600 + 45 * 60}; },
                              [](Instant) { return std::chrono::seconds{5 * 3600 + 45 * 60}; }};
// 12 h 45 min ahead all year. A constant offset is enough, because the file and the list are both
// made from this same place and only have to agree with each other.
const ListingPlace kChatham{astro::Place{-43.9535, -176.5597}, "Chatham", "Pacific/Chatham",
                            [](Instant) { return std::chrono::seconds{12 * 3600 + 45 * 60}; },
                            [](Instant) { return std::chrono::seconds{12 * 3600 + 45 * 60}; }};
const ListingPlace kUshuaia{astro::Place{-54.8019, -68.3030}, "Ushuaia", "America/Argentina/Ushuaia",
                            [](Instant) { return std::chrono::seconds{-3 * 3600}; },
                            [](Instant) { return std::chrono::seconds{-3 * 3600}; }};

// "20260522T2056": the local date and minute of DTSTART or DTEND, parsed back.
std::string LocalMinuteOf(icalcomponent* event, icalproperty_kind kind) {
    if (!event) return "(no event)";
    // The fields are read as they are written, with no conversion between zones. That is the point
    // of the comparison: the local minute in the file against the local minute in the list.
    const icaltimetype time =
        kind == ICAL_DTSTART_PROPERTY ? icalcomponent_get_dtstart(event) : icalcomponent_get_dtend(event);
    char text[32];
    // The seconds are left out, since the lists print none. The result is 13 characters and fits
    // the buffer.
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d", time.year, time.month, time.day, time.hour, time.minute);
    return text;
}

// Brings a list's date and time into the form of LocalMinuteOf(): "2027-03-02" and "06:44" give
// "20270302T0644". The strings are copied because QString::remove changes the string it is called
// on.
std::string Compact(const QString& date, const QString& time) {
    return (QString(date).remove(QLatin1Char('-')) + QLatin1Char('T') + QString(time).remove(QLatin1Char(':')))
        .toStdString();
}

// Both years are included, so 180 to 199 makes twenty files.
struct AgreementRow {
    const char* name;
    ListingPlace place;
    BadiYear first;
    BadiYear last;
};

void PrintTo(const AgreementRow& row, std::ostream* out) { *out << row.name; }

class OneRounding : public ::testing::TestWithParam<AgreementRow> {};

// Every sunrise and sunset of the Fast, and the sunset that begins each Holy
// Day and its hour of commemoration: the same minute in the file as in the
// list, and each day's length of fasting that of its printed hours.
TEST_P(OneRounding, TheFileAndTheListsGiveTheSameMinute) {
    // The captures are the date (1), the day of 'Alá (2), sunrise as hour and minute (3, 4),
    // sunset likewise (5, 6) and the length of the fast in hours and minutes (7, 8). The patterns
    // are static, so they are compiled once for all rows.
    static const QRegularExpression fastLine(
        QStringLiteral(R"(^(\d{4}-\d\d-\d\d)  \S+\s+(\d+) 'Alá \d+\s+(\d\d):(\d\d)\s+(\d\d):(\d\d)\s+(\d+) h (\d\d) min$)"));
    static const QRegularExpression begins(QStringLiteral(R"(begins \S+ (\d\d:\d\d))"));
    // "about" and "at" stand in a group that does not capture, so the hour is capture 1 in either
    // wording.
    static const QRegularExpression commemorated(QStringLiteral(R"(commemorated (?:about|at) (\d\d:\d\d))"));
    const ListingPlace& place = GetParam().place;
    std::size_t compared = 0;
    for (int y = GetParam().first; y <= GetParam().last; ++y) {
        const auto year = static_cast<BadiYear>(y);
        ICalendarExtras extras;
        extras.timedAt = place;
        const Parsed parsed(ICalendarFile(year, year, BadiCalendar::Fixed, kExported, "1", extras));
        ASSERT_EQ(parsed.Errors(), 0u);

        const QString fast = QString::fromUtf8(FastListing(year, BadiCalendar::Fixed, place));
        for (const QString& line : fast.split(QLatin1Char('\n'))) {
            const auto match = fastLine.match(line);
            // Lines of the listing that are not a day of the Fast, such as blank ones, do not
            // match and are passed over. The count at the end of the test notices if the layout
            // changes and nothing matches any more.
            if (!match.hasMatch()) continue;
            SCOPED_TRACE(line.toStdString());
            const std::string uid = std::to_string(y) + "-the-fast-day-" + match.captured(2).toStdString() + "@orvadel.org";
            icalcomponent* day = parsed.Event(uid);
            const QString rise = match.captured(3) + QLatin1Char(':') + match.captured(4);
            const QString set = match.captured(5) + QLatin1Char(':') + match.captured(6);
            EXPECT_EQ(LocalMinuteOf(day, ICAL_DTSTART_PROPERTY), Compact(match.captured(1), rise));
            EXPECT_EQ(LocalMinuteOf(day, ICAL_DTEND_PROPERTY), Compact(match.captured(1), set));
            // The length must follow from the printed minutes, not from the unrounded moments.
            // From 06:44 to 17:42 is 1062 - 404 = 658 minutes, so the list has to say 10 h 58 min.
            const int printed = (match.captured(5).toInt() * 60 + match.captured(6).toInt()) -
                                (match.captured(3).toInt() * 60 + match.captured(4).toInt());
            EXPECT_EQ(match.captured(7).toInt() * 60 + match.captured(8).toInt(), printed) << "the length";
            compared += 2;
        }

        const QString holyDays = QString::fromUtf8(HolyDayListing(year, BadiCalendar::Fixed, place));
        QStringList lines;
        for (const QString& line : holyDays.split(QLatin1Char('\n')))
            if (begins.match(line).hasMatch()) lines << line;
        // Lines and days are paired by position, which needs one line for each Holy Day and the
        // same order in both. The assertion on the sizes keeps the index below within the lines.
        std::vector<Observance> days;
        for (const Observance& day : ObservancesOf(year, BadiCalendar::Fixed))
            if (day.kind == ObservanceKind::HolyDay) days.push_back(day);
        ASSERT_EQ(static_cast<std::size_t>(lines.size()), days.size());
        for (std::size_t i = 0; i < days.size(); ++i) {
            const QString& line = lines[static_cast<qsizetype>(i)];
            SCOPED_TRACE(line.toStdString());
            const std::string start = LocalMinuteOf(parsed.Event(EventUid(days[i])), ICAL_DTSTART_PROPERTY);
            // Position 9 is just past the eight digits of the date and the T, which leaves "2056"
            // of "20260522T2056". Only the hour and minute are compared, because the pattern
            // captures no date.
            EXPECT_EQ(start.substr(9), begins.match(line).captured(1).remove(QLatin1Char(':')).toStdString());
            ++compared;
            const auto hour = commemorated.match(line);
            // Not every Holy Day has an hour of commemoration, so a line without one ends here.
            if (!hour.hasMatch()) continue;
            std::string uid = EventUid(days[i]);
            uid.insert(uid.find('@'), "-commemoration");
            EXPECT_EQ(LocalMinuteOf(parsed.Event(uid), ICAL_DTSTART_PROPERTY).substr(9),
                      hour.captured(1).remove(QLatin1Char(':')).toStdString());
            ++compared;
        }
    }
    // A year gives 19 × 2 comparisons for the Fast, 11 for the Holy Days and 5 for the
    // commemorations, 54 in all. More than 50 a year shows that the patterns still match the
    // lists.
    EXPECT_GT(compared, 50u * static_cast<std::size_t>(GetParam().last - GetParam().first + 1));
}

INSTANTIATE_TEST_SUITE_P(Rows, OneRounding,
                         ::testing::Values(AgreementRow{"Kathmandu_twenty_years", kKathmandu, 180, 199},
                                           AgreementRow{"Chatham_twenty_years", kChatham, 180, 199},
                                           AgreementRow{"Ushuaia_184", kUshuaia, 184, 184}),
                         [](const auto& info) { return std::string(info.param.name); });

// The files are chosen for their different kinds of line: with and without a zone, and with the
// longer descriptions of provisional days.
struct LinesRow {
    const char* name;
    BadiYear year;
    BadiCalendar calendar;
    bool timed;
};

void PrintTo(const LinesRow& row, std::ostream* out) { *out << row.name; }

const LinesRow kLinesRows[] = {
    {"all-day, fixed", 183, BadiCalendar::Fixed, false},
    {"all-day, provisional days of the equinox calendar", 300, BadiCalendar::Equinox, false},
    {"timed at London with its zone", 183, BadiCalendar::Fixed, true},
};

class ContentLines : public ::testing::TestWithParam<LinesRow> {};

// RFC 5545: CRLF after every line, at most 75 octets a line, and a fold never
// inside a UTF-8 sequence, so that every physical line is whole UTF-8.
TEST_P(ContentLines, FoldAtSeventyFiveOctetsOnLetterBoundaries) {
    ICalendarExtras extras;
    if (GetParam().timed) extras.timedAt = kLondon;
    // Set in every row, because the all-day files need it for the reminder below.
    extras.daysBeginAt = kLondon;
    extras.remind = std::chrono::minutes{90};
    const std::string file = ICalendarFile(GetParam().year, GetParam().year, GetParam().calendar, kExported, "1", extras);
    std::size_t folds = 0;
    // Steps from one CRLF to the next, so the loop ends cleanly only if the last line of the file
    // has its CRLF as well.
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t end = file.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "a line without CRLF at octet " << at;
        const std::string line = file.substr(at, end - at);
        // The limit leaves out the CRLF but includes the space that opens a folded line.
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        if (!line.empty()) {
            EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xC0, 0x80u) << "begins inside a letter: " << line;
            // The set holds the 64 octets from 0x80 to 0xBF that continue a UTF-8 letter, so the
            // search finds where the last letter of the line begins.
            const std::size_t tail = line.find_last_not_of("\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d\x8e\x8f"
                                                           "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9a\x9b\x9c\x9d\x9e\x9f"
                                                           "\xa0\xa1\xa2\xa3\xa4\xa5\xa6\xa7\xa8\xa9\xaa\xab\xac\xad\xae\xaf"
                                                           "\xb0\xb1\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba\xbb\xbc\xbd\xbe\xbf");
            const unsigned char lead = static_cast<unsigned char>(line[tail]);
            // The first octet of a letter tells its length. "á" is C3 A1: a line ending with it
            // has two octets from the tail on, as 0xC3 promises, while a line cut after the C3 has
            // only one and fails.
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            EXPECT_EQ(line.size() - tail, length) << "ends inside a letter: " << line;
        }
        // With the line ends taken off, a leading space marks the continuation of a folded line.
        folds += line.starts_with(" ");
        at = end + 2;
    }
    // Without a fold in the file, the checks above would say nothing about folding.
    EXPECT_GT(folds, 0u) << "the descriptions are long enough to fold";
    EXPECT_EQ(Parsed(file).Errors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, ContentLines, ::testing::ValuesIn(kLinesRows), RowName);

// The file counts the events it calls provisional: the calendar decides it
// per day, as the lists show it.
std::size_t ProvisionalEvents(const std::string& file) {
    std::size_t count = 0;
    for (std::size_t at = file.find("provisional"); at != std::string::npos; at = file.find("provisional", at + 1))
        ++count;
    return count;
}

TEST(ICalendarFile, ComputedDaysSayTheyAreProvisional) {
    const Instant stamp = std::chrono::sys_days{std::chrono::year{2026} / 12 / 13};
    EXPECT_EQ(ProvisionalEvents(ICalendarFile(300, 300, BadiCalendar::Equinox, stamp, "1")), 31u);
    EXPECT_EQ(ProvisionalEvents(ICalendarFile(183, 183, BadiCalendar::Equinox, stamp, "1")), 0u);
    // 221 BE ends on the computed Naw-Rúz of 2065: Ayyám-i-Há, the Feast of 'Alá and the Fast.
    const std::string last = ICalendarFile(221, 221, BadiCalendar::Equinox, stamp, "1");
    EXPECT_EQ(ProvisionalEvents(last), 3u);
    // Searched by the raw UID line so that the position in the file is known and the next two
    // finds can start from it.
    const std::size_t ala = last.find("UID:221-feast-of-ala@");
    ASSERT_NE(ala, std::string::npos);
    // The word must come before this event ends. If it were missing from here on, find would
    // return npos, the largest value, and the comparison would fail.
    EXPECT_LT(last.find("provisional", ala), last.find("END:VEVENT", ala));
    EXPECT_EQ(ProvisionalEvents(ICalendarFile(221, 221, BadiCalendar::Fixed, stamp, "1")), 0u);
}

// One event for the day that is both, under the UID Naw-Rúz always had, so
// that a second import updates the Naw-Rúz it brought before.
TEST(ICalendarFile, NawRuzAndTheFeastOfBahaAreOneEvent) {
    const std::string file =
        ICalendarFile(183, 183, BadiCalendar::Fixed, std::chrono::sys_days{std::chrono::year{2026} / 12 / 13}, "1");
    const Parsed parsed(file);
    icalcomponent* nawRuz = parsed.Event("183-naw-ruz@orvadel.org");
    // The stamp was given as a bare day, so its time is midnight UTC.
    EXPECT_EQ(Property(nawRuz, ICAL_DTSTAMP_PROPERTY), "DTSTAMP:20261213T000000Z");
    EXPECT_EQ(Property(nawRuz, ICAL_DTSTART_PROPERTY), "DTSTART;VALUE=DATE:20260321");
    EXPECT_EQ(Property(nawRuz, ICAL_SUMMARY_PROPERTY), "SUMMARY:Naw-Rúz and the Feast of Bahá");
    // One event carries both categories, so it shows up under Holy Days and under Feasts without
    // standing in the file twice.
    EXPECT_EQ(Categories(nawRuz), "Bahá'í,Holy Day,Feast");
    EXPECT_EQ(file.find("feast-of-baha"), std::string::npos);
    EXPECT_EQ(file.find("Ayyám-I-Há"), std::string::npos) << "one spelling in the descriptions";
    EXPECT_TRUE(Property(parsed.Event("183-ayyam-i-ha@orvadel.org"), ICAL_DESCRIPTION_PROPERTY)
                    .starts_with("DESCRIPTION:1 Ayyám-i-Há 183 BE to 4 Ayyám-i-Há 183 BE"));
}

TEST(ICalendarFile, RefusesAYearTheCalendarDoesNotReach) {
    // The year is refused with an exception, not with a returned problem, so it passes through
    // ICalendarFile() to this test.
    EXPECT_THROW(ICalendarFile(508, 509, BadiCalendar::Equinox, std::chrono::sys_days{std::chrono::year{2026} / 12 / 13}, "1"),
                 std::out_of_range);
}

// --- written as it is made ------------------------------------------------------

// A timed file of three centuries at London, some 7 MB.
ICalendarExtras TimedAtLondon() {
    // Shared by the block test and the fault rows, which both need a file long enough to leave in
    // many blocks.
    ICalendarExtras extras;
    extras.timedAt = kLondon;
    extras.remind = std::chrono::hours{1};
    return extras;
}

TEST(ICalendarFile, GoesOutInBlocksAsItIsMade) {
    // Calls the writer directly instead of through ICalendarFile(), because the blocks themselves
    // are examined afterwards.
    const testing::FixedProcessFacts folder(ORVADEL_CALENDAR_FILE_MODULE_DIR);
    ModuleCalendarFilePrinter printer(folder);
    Blocks out;
    ASSERT_EQ(WriteICalendarFile(1, 300, BadiCalendar::Fixed, kExported, "1", TimedAtLondon(), printer, out),
              std::nullopt);
    const std::string text = out.Text();
    EXPECT_GT(text.size(), 5'000'000u);
    EXPECT_TRUE(text.ends_with("END:VCALENDAR\r\n"));
    // Never held whole: each block is a little over 64 KiB at most, the
    // events that overran it.
    ASSERT_GT(out.blocks.size(), 50u);
    // 64 KiB are 65,536 octets, so the bound leaves 4,464 for the events that carried a block past
    // its size.
    for (const std::string& block : out.blocks) EXPECT_LE(block.size(), 70'000u);
    const Parsed parsed(text);
    EXPECT_EQ(parsed.Errors(), 0u);
    // Each year's 31 days kept, 5 commemorations and the 19 days of the Fast.
    EXPECT_EQ(parsed.Count(ICAL_VEVENT_COMPONENT), 300u * 55u);
}

// What stops a file part way, and what is left of it.
struct FaultRow {
    const char* name;
    enum class Module { Built, Missing, WithoutEntry } module;
    int failAtWrite;  // 0: never
    bool failFinish;
    // Compared as a prefix, since the reason that follows can depend on the system's loader.
    const char* problem;  // the line's beginning
    // -1 leaves the number unchecked: a close that is refused comes after all the blocks, and how
    // many those are depends on the size of the file.
    int writes;           // Write calls made, the failing one included
    bool whole;           // the file ends with its END line
};

const FaultRow kFaultRows[] = {
    {"module missing", FaultRow::Module::Missing, 0, false,
     "the calendar file module cannot be opened: ", 0, false},
    {"module without its entry point", FaultRow::Module::WithoutEntry, 0, false,
     "the calendar file module cannot be opened: orvadel_calendar_file_1", 0, false},
    {"first block refused", FaultRow::Module::Built, 1, false,
     "cannot write to standard output: No space left on device", 1, false},
    {"third block refused", FaultRow::Module::Built, 3, false,
     "cannot write to standard output: No space left on device", 3, false},
    {"refused at the close", FaultRow::Module::Built, 0, true,
     "cannot write to standard output: Input/output error", -1, true},
};

class Faults : public ::testing::TestWithParam<FaultRow> {
protected:
    void SetUp() override {
        // The process id and the row's name go into the folder's name, so rows and test runs going
        // on at the same time do not share a folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("orvadel-ics-test-" + std::to_string(::getpid()) + "-" + RowName(::testing::TestParamInfo<FaultRow>(GetParam(), 0)));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path Module() const {
        // The folder made by SetUp() starts empty, which is all the missing module needs. For the
        // module without its entry point, another library is copied there under the name that is
        // looked for. Call this once a test: copy_file throws if the file is already there.
        switch (GetParam().module) {
            case FaultRow::Module::Built: return ORVADEL_CALENDAR_FILE_MODULE_DIR;
            case FaultRow::Module::Missing: return folder_;
            case FaultRow::Module::WithoutEntry:
                std::filesystem::copy_file(ORVADEL_MODULE_WITHOUT_ENTRY, folder_ / kCalendarFileModuleName);
                return folder_;
        }
        // Reached by none of the enumerators; it only gives the function a value to return on
        // every path.
        return {};
    }
    std::filesystem::path folder_;
};

TEST_P(Faults, EndTheFileWithTheirLine) {
    const testing::FixedProcessFacts folder(Module());
    ModuleCalendarFilePrinter printer(folder);
    Blocks out;
    // Set before the writing starts, since Blocks compares them on each call.
    out.failAtWrite = GetParam().failAtWrite;
    out.failFinish = GetParam().failFinish;
    // Three centuries make more than fifty blocks, so the row that refuses the third one stops the
    // file in the middle.
    const auto problem = WriteICalendarFile(1, 300, BadiCalendar::Fixed, kExported, "1", TimedAtLondon(), printer, out);
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->startsWith(QString::fromUtf8(GetParam().problem))) << problem->toStdString();
    if (GetParam().writes >= 0) {
        // The refused call is included: a failure at the third block means exactly three calls,
        // and a module that cannot be opened means none.
        EXPECT_EQ(out.writes, GetParam().writes) << "nothing is written after a failure";
    }
    // Text() holds only accepted blocks. The END line is therefore there only in the row where
    // every block went out and the close alone failed.
    EXPECT_EQ(out.Text().ends_with("END:VCALENDAR\r\n"), GetParam().whole);
    if (!GetParam().failFinish) {
        // Finish() stands for a complete file, so it may not be called once a block or the module
        // has failed.
        EXPECT_EQ(out.finished, 0) << "a file cut short is not finished as if whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Faults, ::testing::ValuesIn(kFaultRows), RowName);

// libical's own refusal (here of an event without a summary) is a line, not
// a file without the event.
TEST(ICalendarModule, SaysWhatLibicalRefused) {
    const testing::FixedProcessFacts folder(ORVADEL_CALENDAR_FILE_MODULE_DIR);
    ModuleCalendarFilePrinter printer(folder);
    // The printer appends to this string. The writer's blocks are not involved here, so what each
    // call adds can be measured by the size.
    std::string text;
    bool zoned = false;
    ASSERT_EQ(printer.Opening(OrvadelCalendarOpening{"1", "name", "Europe/London"}, zoned, text), std::nullopt);
    EXPECT_TRUE(zoned);
    // Remembered so that the refused event can be shown to have left not even a BEGIN line behind.
    const std::size_t opening = text.size();
    // The braces set every member to null or zero, so the summary is a null pointer until it is
    // filled in below. That is what libical refuses.
    OrvadelCalendarEvent event{};
    event.uid = "1-x@orvadel.org";
    event.start = {ORVADEL_CALENDAR_DATE, 2026, 3, 20, 0, 0, 0};
    // The end is exclusive, so the 21st makes an all-day event of the 20th alone.
    event.end = {ORVADEL_CALENDAR_DATE, 2026, 3, 21, 0, 0, 0};
    event.stamp = {ORVADEL_CALENDAR_UTC, 2026, 3, 1, 12, 0, 0};
    event.description = "text";
    const auto problem = printer.Event(event, text);
    ASSERT_TRUE(problem.has_value());
    // Compared in full: the words after the printer's own prefix are libical's text for its error
    // code.
    EXPECT_EQ(problem->toStdString(), "the calendar file cannot be printed: BADARG: Bad argument to function");
    EXPECT_EQ(text.size(), opening) << "nothing of the refused event";
    // The same event and the same printer are used again with only the summary added, so an error
    // left over from the refusal would show up in the next call.
    event.summary = "summary";
    EXPECT_EQ(printer.Event(event, text), std::nullopt) << "the next print starts clear";
    EXPECT_NE(text.find("SUMMARY:summary"), std::string::npos);
}

}  // namespace
}  // namespace orvadel

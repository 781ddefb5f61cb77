// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/icalendar.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/day_hours.h"
#include "listings/day_hours_text.h"
#include "listings/listing_names.h"
#include "listings/listing_words.h"
#include "system/translation.h"

namespace orvadel {
namespace {

using std::chrono::days;
using std::chrono::minutes;

// --- what the events say -----------------------------------------------------
// Every word of an event's summary, description and categories comes from
// here, so that the file speaks whatever language these few functions do.

// A literal, handed to the printer as the C string it is.
const char* Category(ObservanceKind kind) {
    switch (kind) {
        case ObservanceKind::HolyDay: return "Holy Day";
        case ObservanceKind::Feast: return "Feast";
        case ObservanceKind::AyyamIHa: return "Ayyám-i-Há";
        case ObservanceKind::Fast: return "Fast";
    }
    return "";
}

// QString::toStdString gives UTF-8, the encoding the file is written in.
std::string Text(const QString& text) { return text.toStdString(); }

std::string CalendarName() { return Text(Translate("Calendar file", "Bahá'í Holy Days and Feasts")); }
std::string CommunityCategory() { return "Bahá'í"; }

std::string Summary(const Observance& day) { return Text(ObservanceTitle(day)); }

QString CalendarSentence(BadiCalendar calendar) {
    return Translate("Calendar file", "(%1 calendar).").arg(CalendarTitleWord(calendar));
}

// Whether 18:00 begins some day of `day` at `place`, the Sun not setting on
// its eve there. Only a real place can lack a sunset: where none is known
// 18:00 stands in everywhere, and the days are said to begin at sunset, the
// rule they keep.
bool SomeDayBeginsByTheClock(const Observance& day, const ListingPlace* place) {
    if (!place || !place->where) return false;
    for (CivilDate date = day.first; date <= day.last; date = date.PlusDays(1))
        if (!DayBegins(date.Days(), place->where, place->offset).bySunset) return true;
    return false;
}

// How the day begins and when it is commemorated as they are at `place`,
// where the file knows where its days begin; null: as the rule has them.
std::string Description(const Observance& day, BadiCalendar calendar, const ListingPlace* place) {
    const QString first = BadiDateText(day.badi);
    QString text = day.first == day.last
                       ? Translate("Calendar file", "%1 BE").arg(first)
                       : Translate("Calendar file", "%1 BE to %2 BE").arg(first, BadiDateText(ToBadiDate(day.last, calendar)));
    text += QLatin1Char(' ') + CalendarSentence(calendar) + QLatin1Char(' ');
    const bool byTheClock = SomeDayBeginsByTheClock(day, place);
    if (byTheClock)
        text += day.first == day.last
                    ? Translate("Calendar file", "Begins at 18:00 on the evening before, the Sun not setting there.")
                    : Translate("Calendar file",
                                "Each day begins at sunset on the evening before, or at 18:00 where the Sun does not set.");
    else
        text += day.first == day.last ? Translate("Calendar file", "Begins at sunset on the evening before.")
                                      : Translate("Calendar file", "Each day begins at sunset on the evening before.");
    if (day.kind == ObservanceKind::HolyDay)
        text += QLatin1Char(' ') + (day.workSuspended ? Translate("Calendar file", "Work suspended.")
                                                      : Translate("Calendar file", "Work not suspended."));
    if (!day.commemoration.empty()) {
        // An hour counted from the sunset is counted from the 18:00 that
        // stood in for it, in the listings' words for that.
        const QString when = byTheClock && day.hour.from == CommemorationHour::From::Sunset
                                 ? CommemorationText(day, *place)
                                 : CommemorationWords(day);
        text += QLatin1Char(' ') + Translate("Calendar file", "Commemorated %1.").arg(when);
    }
    if (day.provisional)
        text += QLatin1Char(' ') + Translate("Calendar file", "Computed by Orvadel; provisional until officially published.");
    return Text(text);
}

std::string CommemorationSummary(const Observance& day) {
    return Text(Translate("Calendar file", "Commemoration of the %1").arg(ObservanceTitle(day)));
}

// The number counts from 1 and matches the one in the event's UID.
std::string FastDaySummary(int number) { return Text(Translate("Calendar file", "Day %1 of the Fast").arg(number)); }

std::string FastDayDescription(CivilDate date, BadiCalendar calendar) {
    return Text(Translate("Calendar file", "%1 BE").arg(BadiDateText(ToBadiDate(date, calendar))) + QLatin1Char(' ') +
                CalendarSentence(calendar) + QLatin1Char(' ') +
                Translate("Calendar file", "Fasting from sunrise to sunset."));
}

// --- the file ------------------------------------------------------------------

// "183-declaration-of-the-bab-commemoration@orvadel.org": a UID beside the day's own.
std::string UidBeside(const Observance& day, std::string_view suffix) {
    // EventUid puts its only @ after a slug of letters, digits and hyphens, so the search finds
    // it. The suffix goes in front of it: "183-the-fast" with "day-1" becomes
    // "183-the-fast-day-1", which no other event of the file shares.
    std::string uid = EventUid(day);
    uid.insert(uid.find('@'), "-" + std::string(suffix));
    return uid;
}

OrvadelCalendarTime DateValue(CivilDate date) {
    const auto ymd = date.Ymd();
    return {ORVADEL_CALENDAR_DATE, int{ymd.year()}, static_cast<int>(unsigned{ymd.month()}),
            static_cast<int>(unsigned{ymd.day()}), 0, 0, 0};
}

// A time of day on a calendar, UTC's or a wall clock's.
OrvadelCalendarTime TimeValue(OrvadelCalendarTimeKind kind, std::chrono::sys_seconds time) {
    const auto day = std::chrono::floor<days>(time);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss clock{time - day};
    return {kind, int{ymd.year()}, static_cast<int>(unsigned{ymd.month()}), static_cast<int>(unsigned{ymd.day()}),
            static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

OrvadelCalendarTime UtcValue(Instant moment) { return TimeValue(ORVADEL_CALENDAR_UTC, moment); }

// Where the hours of a timed file are read: the zone's wall clock, or UTC.
struct Clock {
    const ListingPlace* place;
    bool zoned;        // false: UTC times
    std::string name;  // the TZID the file gives the zone
};

// A moment as DTSTART or DTEND take it, rounded to the minute as the listings
// round it: the zone's wall clock with its TZID, or UTC.
OrvadelCalendarTime TimeOf(Instant moment, const Clock& clock) {
    if (!clock.zoned) return UtcValue(MinuteInstant(moment, clock.place->offset));
    return TimeValue(ORVADEL_CALENDAR_ZONED,
                     std::chrono::sys_seconds{LocalMinute(moment, clock.place->offset).time_since_epoch()});
}

// The end is exclusive, as DTEND is: the event is over at `ends`.
struct Span {
    Instant begins;
    Instant ends;
};

// The text made so far, written out whenever it has grown past a block, so
// that the file is never held whole; a problem ends the writing.
class Output {
public:
    Output(CalendarFilePrinter& printer, StandardOutput& out) : printer_(printer), out_(out) {
        text_.reserve(kBlock + kBlock / 4);
    }

    void Opening(const OrvadelCalendarOpening& opening, bool& zoned) { Check(printer_.Opening(opening, zoned, text_)); }
    void Event(const OrvadelCalendarEvent& event) {
        Check(printer_.Event(event, text_));
        if (text_.size() >= kBlock) Flush();
    }
    void Closing() {
        printer_.Closing(text_);
        Flush();
        Check(out_.Finish());
    }

    // Why the file broke off; thrown, caught by WriteICalendarFile.
    struct Broken {
        QString problem;
    };

private:
    static constexpr std::size_t kBlock = 64 * 1024;

    void Check(std::optional<QString> problem) {
        if (problem) throw Broken{std::move(*problem)};
    }
    void Flush() {
        if (text_.empty()) return;
        Check(out_.Write(QByteArray::fromRawData(text_.data(), static_cast<qsizetype>(text_.size()))));
        text_.clear();
    }

    CalendarFilePrinter& printer_;
    StandardOutput& out_;
    std::string text_;
};

class FileWriter {
public:
    FileWriter(BadiCalendar calendar, Instant exported, const ICalendarExtras& extras, const Clock& clock,
               Output& output)
        : calendar_(calendar), stamp_(UtcValue(exported)), extras_(extras), clock_(clock), output_(output),
          daysBeginAt_(extras.daysBeginAt ? &*extras.daysBeginAt : extras.timedAt ? &*extras.timedAt : nullptr) {
        if (extras.remind && !extras.timedAt && !daysBeginAt_)
            throw std::invalid_argument("reminders of all-day events need the clock their days begin by");
    }

    // An event of `uid`: all day over `first` .. `last`, or over `span`;
    // with `categories` and shown free, for a day kept.
    void Event(const std::string& uid, CivilDate first, CivilDate last, const std::optional<Span>& span,
               const std::string& summary, const std::string& description,
               const std::vector<const char*>& categories = {}) const {
        OrvadelCalendarEvent event{};
        event.uid = uid.c_str();
        event.zone = clock_.name.c_str();
        event.stamp = stamp_;
        if (span) {
            event.start = TimeOf(span->begins, clock_);
            event.end = TimeOf(span->ends, clock_);
        } else {
            event.start = DateValue(first);
            // The day after, as RFC 5545 counts.
            event.end = DateValue(last.PlusDays(1));
        }
        event.summary = summary.c_str();
        event.description = description.c_str();
        event.categories = categories.data();
        event.categoryCount = static_cast<int>(categories.size());
        event.transparent = categories.empty() ? 0 : 1;
        if (extras_.remind) {
            if (span) {
                event.alarm = ORVADEL_CALENDAR_ALARM_BEFORE;
                event.secondsBefore = static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(*extras_.remind).count());
            } else {
                const Instant begins = DayBegins(first.Days(), daysBeginAt_->where, daysBeginAt_->offset).at;
                event.alarm = ORVADEL_CALENDAR_ALARM_AT;
                event.at = UtcValue(MinuteInstant(begins, daysBeginAt_->offset) - *extras_.remind);
            }
        }
        output_.Event(event);
    }

    void Observances(const Observance& day) const {
        if (!extras_.held.Holds(day)) return;
        const ListingPlace* place = extras_.timedAt ? &*extras_.timedAt : nullptr;
        std::optional<Span> span;
        if (place)
            span = Span{DayBegins(day.first.Days(), place->where, place->offset).at,
                        DayBegins(day.last.PlusDays(1).Days(), place->where, place->offset).at};
        // The words follow the place the event's hours or its alarm count
        // from: a day said to begin at sunset never rings at 18:00.
        const ListingPlace* beginsAt = place ? place : daysBeginAt_;
        // A CATEGORIES property for each, which RFC 5545 reads as one list;
        // a day kept, not a busy one.
        const std::string community = CommunityCategory();
        std::vector<const char*> categories{community.c_str(), Category(day.kind)};
        if (!day.alsoFeast.empty()) categories.push_back(Category(ObservanceKind::Feast));
        Event(EventUid(day), day.first, day.last, span, Summary(day), Description(day, calendar_, beginsAt),
              categories);
        if (!place) return;

        if (const auto hour = CommemorationAt(day, place->where, place->offset, place->standard))
            Event(UidBeside(day, "commemoration"), day.first, day.first, Span{*hour, *hour + std::chrono::hours{1}},
                  CommemorationSummary(day), Description(day, calendar_, beginsAt));
        if (day.kind == ObservanceKind::Fast) {
            int number = 1;
            for (CivilDate date = day.first; date <= day.last; date = date.PlusDays(1), ++number) {
                const FastingHours hours = FastingHoursOf(date.Days(), place->where, place->offset);
                Event(UidBeside(day, "day-" + std::to_string(number)), date, date, Span{hours.sunrise, hours.sunset},
                      FastDaySummary(number), FastDayDescription(date, calendar_));
            }
        }
    }

private:
    BadiCalendar calendar_;
    OrvadelCalendarTime stamp_;
    const ICalendarExtras& extras_;
    const Clock& clock_;
    Output& output_;
    const ListingPlace* daysBeginAt_;
};

// The first and last years of the range that are years at all, so that a
// range the calendar does not cover throws before anything is written: the
// years it covers are one run, so its ends decide.
void CheckCovered(BadiYear first, BadiYear last, BadiCalendar calendar) {
    const int lowest = first == 0 ? 1 : first;
    const int highest = last == 0 ? -1 : last;
    if (lowest > highest) return;
    (void)ObservancesOf(static_cast<BadiYear>(lowest), calendar);
    (void)ObservancesOf(static_cast<BadiYear>(highest), calendar);
}

}  // namespace

// Walks the UTF-8 bytes of the untranslated name, so the UID does not change with the user's
// language: "Ayyám-i-Há" gives "ayyam-i-ha", and "Ascension of 'Abdu'l-Bahá" gives
// "ascension-of-abdul-baha". Changing any rule here changes UIDs, and files imported earlier would
// no longer be updated but doubled.
std::string EventUid(const Observance& day) {
    std::string slug;
    for (std::size_t i = 0; i < day.name.size(); ++i) {
        const char c = day.name[i];
        // Plain ASCII ranges, so that the locale has no say in the result.
        if (c >= 'A' && c <= 'Z') slug += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) slug += c;
        else if (c == ' ' || c == '-') slug += '-';
        else if (c == '\xC3' && i + 1 < day.name.size()) {
            // á, í, ú, the only accented letters of the names, lose their accents.
            switch (day.name[++i]) {
                // The second byte of the letter, in its small and its capital form. The index has
                // already moved past it, so an accented letter not listed here drops out whole.
                case '\xA1': case '\x81': slug += 'a'; break;
                case '\xAD': case '\x8D': slug += 'i'; break;
                case '\xBA': case '\x9A': slug += 'u'; break;
                default: break;
            }
        }
        // An apostrophe, or any other letter, is left out.
    }
    return std::to_string(day.badi.year) + "-" + slug + "@orvadel.org";
}

std::optional<QString> WriteICalendarFile(BadiYear first, BadiYear last, BadiCalendar calendar, Instant exported,
                                          std::string_view version, const ICalendarExtras& extras,
                                          CalendarFilePrinter& printer, StandardOutput& out) {
    CheckCovered(first, last, calendar);
    Clock clock{extras.timedAt ? &*extras.timedAt : nullptr, false, {}};
    if (clock.place) clock.name = clock.place->zone.toStdString();
    Output output(printer, out);
    try {
        const std::string programVersion(version);
        const std::string name = CalendarName();
        const OrvadelCalendarOpening opening{programVersion.c_str(), name.c_str(),
                                             clock.place ? clock.name.c_str() : nullptr};
        const FileWriter writer(calendar, exported, extras, clock, output);
        output.Opening(opening, clock.zoned);
        if (!clock.zoned) clock.name.clear();
        // A year at a time: the file is written as it is made.
        for (int year = first; year <= last; ++year) {
            if (year == 0) continue;
            for (const Observance& day : ObservancesOf(static_cast<BadiYear>(year), calendar)) writer.Observances(day);
        }
        output.Closing();
    } catch (const Output::Broken& broken) {
        return broken.problem;
    }
    return std::nullopt;
}

}  // namespace orvadel

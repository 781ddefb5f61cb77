// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/icalendar.h"

#include <libical/ical.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "calendar/day_hours.h"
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

std::string_view Category(ObservanceKind kind) {
    switch (kind) {
        case ObservanceKind::HolyDay: return "Holy Day";
        case ObservanceKind::Feast: return "Feast";
        case ObservanceKind::AyyamIHa: return "Ayyám-i-Há";
        case ObservanceKind::Fast: return "Fast";
    }
    return "";
}

std::string Text(const QString& text) { return text.toStdString(); }

std::string CalendarName() { return Text(Translate("Calendar file", "Bahá'í Holy Days and Feasts")); }
std::string CommunityCategory() { return "Bahá'í"; }

std::string Summary(const Observance& day) { return Text(ObservanceTitle(day)); }

QString CalendarSentence(BadiCalendar calendar) {
    return Translate("Calendar file", "(%1 calendar).").arg(CalendarTitleWord(calendar));
}

std::string Description(const Observance& day, BadiCalendar calendar) {
    const QString first = BadiDateText(day.badi);
    QString text = day.first == day.last
                       ? Translate("Calendar file", "%1 BE").arg(first)
                       : Translate("Calendar file", "%1 BE to %2 BE").arg(first, BadiDateText(ToBadiDate(day.last, calendar)));
    text += QLatin1Char(' ') + CalendarSentence(calendar) + QLatin1Char(' ');
    text += day.first == day.last ? Translate("Calendar file", "Begins at sunset on the evening before.")
                                  : Translate("Calendar file", "Each day begins at sunset on the evening before.");
    if (day.kind == ObservanceKind::HolyDay)
        text += QLatin1Char(' ') + (day.workSuspended ? Translate("Calendar file", "Work suspended.")
                                                      : Translate("Calendar file", "Work not suspended."));
    if (!day.commemoration.empty())
        text += QLatin1Char(' ') + Translate("Calendar file", "Commemorated %1.").arg(CommemorationWords(day));
    if (day.provisional)
        text += QLatin1Char(' ') + Translate("Calendar file", "Computed by Orvadel; provisional until officially published.");
    return Text(text);
}

std::string CommemorationSummary(const Observance& day) {
    return Text(Translate("Calendar file", "Commemoration of the %1").arg(ObservanceTitle(day)));
}

std::string FastDaySummary(int number) { return Text(Translate("Calendar file", "Day %1 of the Fast").arg(number)); }

std::string FastDayDescription(CivilDate date, BadiCalendar calendar) {
    return Text(Translate("Calendar file", "%1 BE").arg(BadiDateText(ToBadiDate(date, calendar))) + QLatin1Char(' ') +
                CalendarSentence(calendar) + QLatin1Char(' ') +
                Translate("Calendar file", "Fasting from sunrise to sunset."));
}

// --- the file ------------------------------------------------------------------

// "183-declaration-of-the-bab-commemoration@orvadel.org": a UID beside the day's own.
std::string UidBeside(const Observance& day, std::string_view suffix) {
    std::string uid = EventUid(day);
    uid.insert(uid.find('@'), "-" + std::string(suffix));
    return uid;
}

icaltimetype DateValue(CivilDate date) {
    const auto ymd = date.Ymd();
    icaltimetype value = icaltime_null_date();
    value.year = int{ymd.year()};
    value.month = static_cast<int>(unsigned{ymd.month()});
    value.day = static_cast<int>(unsigned{ymd.day()});
    return value;
}

icaltimetype UtcValue(Instant moment) {
    return icaltime_from_timet_with_zone(static_cast<time_t>(moment.time_since_epoch().count()), 0,
                                         icaltimezone_get_utc_timezone());
}

// Where the hours of a timed file are read: the zone as libical has it, or UTC.
struct Clock {
    const ListingPlace* place;
    icaltimezone* zone;  // nullptr: UTC times
    std::string name;    // the TZID the file gives the zone
};

// A moment as DTSTART or DTEND take it, rounded to the minute as the listings
// round it: the zone's wall clock with its TZID, or UTC.
icalproperty* TimeProperty(icalproperty* (*make)(icaltimetype), Instant moment, const Clock& clock) {
    if (!clock.zone) return make(UtcValue(MinuteInstant(moment, clock.place->offset)));
    const auto local = LocalMinute(moment, clock.place->offset);
    const auto day = std::chrono::floor<days>(local);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss time{local - day};
    icaltimetype value = icaltime_null_time();
    value.year = int{ymd.year()};
    value.month = static_cast<int>(unsigned{ymd.month()});
    value.day = static_cast<int>(unsigned{ymd.day()});
    value.hour = static_cast<int>(time.hours().count());
    value.minute = static_cast<int>(time.minutes().count());
    value.second = 0;
    icalproperty* property = make(value);
    icalproperty_add_parameter(property, icalparameter_new_tzid(clock.name.c_str()));
    return property;
}

struct Span {
    Instant begins;
    Instant ends;
};

class FileWriter {
public:
    FileWriter(BadiCalendar calendar, Instant exported, const ICalendarExtras& extras, const Clock& clock)
        : calendar_(calendar), stamp_(UtcValue(exported)), extras_(extras), clock_(clock),
          daysBeginAt_(extras.daysBeginAt ? &*extras.daysBeginAt : extras.timedAt ? &*extras.timedAt : nullptr) {
        if (extras.remind && !extras.timedAt && !daysBeginAt_)
            throw std::invalid_argument("reminders of all-day events need the clock their days begin by");
    }

    // An event of `uid`: all day over `first` .. `last`, or over `span`.
    icalcomponent* Event(const std::string& uid, CivilDate first, CivilDate last, const std::optional<Span>& span,
                         const std::string& summary, const std::string& description) const {
        icalcomponent* event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp_));
        if (span) {
            icalcomponent_add_property(event, TimeProperty(icalproperty_new_dtstart, span->begins, clock_));
            icalcomponent_add_property(event, TimeProperty(icalproperty_new_dtend, span->ends, clock_));
        } else {
            icalcomponent_add_property(event, icalproperty_new_dtstart(DateValue(first)));
            // The day after, as RFC 5545 counts.
            icalcomponent_add_property(event, icalproperty_new_dtend(DateValue(last.PlusDays(1))));
        }
        icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
        icalcomponent_add_property(event, icalproperty_new_description(description.c_str()));
        if (extras_.remind) {
            icalcomponent* alarm = icalcomponent_new_valarm();
            icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
            icaltriggertype trigger{};
            trigger.time = icaltime_null_time();
            trigger.duration = icaldurationtype_null_duration();
            if (span) {
                trigger.duration = icaldurationtype_from_int(-static_cast<int>(
                    std::chrono::duration_cast<std::chrono::seconds>(*extras_.remind).count()));
            } else {
                // RFC 5545 wants an absolute trigger in UTC.
                const Instant begins = DayBegins(first.Days(), daysBeginAt_->where, daysBeginAt_->offset).at;
                trigger.time = UtcValue(MinuteInstant(begins, daysBeginAt_->offset) - *extras_.remind);
            }
            icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
            icalcomponent_add_property(alarm, icalproperty_new_description(summary.c_str()));
            icalcomponent_add_component(event, alarm);
        }
        return event;
    }

    void Observances(icalcomponent* file, const Observance& day) const {
        if (!extras_.held.Holds(day)) return;
        const ListingPlace* place = extras_.timedAt ? &*extras_.timedAt : nullptr;
        std::optional<Span> span;
        if (place)
            span = Span{DayBegins(day.first.Days(), place->where, place->offset).at,
                        DayBegins(day.last.PlusDays(1).Days(), place->where, place->offset).at};
        icalcomponent* event =
            Event(EventUid(day), day.first, day.last, span, Summary(day), Description(day, calendar_));
        // A CATEGORIES property for each, which RFC 5545 reads as one list.
        const auto category = [event](std::string_view name) {
            icalcomponent_add_property(event, icalproperty_new_categories(std::string(name).c_str()));
        };
        category(CommunityCategory());
        category(Category(day.kind));
        if (!day.alsoFeast.empty()) category(Category(ObservanceKind::Feast));
        // A day kept, not a busy one.
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(file, event);
        if (!place) return;

        if (const auto hour = CommemorationAt(day, place->where, place->offset, place->standard)) {
            icalcomponent* commemoration =
                Event(UidBeside(day, "commemoration"), day.first, day.first, Span{*hour, *hour + std::chrono::hours{1}},
                      CommemorationSummary(day), Description(day, calendar_));
            icalcomponent_add_component(file, commemoration);
        }
        if (day.kind == ObservanceKind::Fast) {
            int number = 1;
            for (CivilDate date = day.first; date <= day.last; date = date.PlusDays(1), ++number) {
                const FastingHours hours = FastingHoursOf(date.Days(), place->where, place->offset);
                icalcomponent_add_component(
                    file, Event(UidBeside(day, "day-" + std::to_string(number)), date, date,
                                Span{hours.sunrise, hours.sunset}, FastDaySummary(number),
                                FastDayDescription(date, calendar_)));
            }
        }
    }

private:
    BadiCalendar calendar_;
    icaltimetype stamp_;
    const ICalendarExtras& extras_;
    Clock clock_;
    const ListingPlace* daysBeginAt_;
};

// The zone of the place's clocks as libical builds it from the system's zone
// data; nullptr for one it does not know (UTC among them), whose hours go in UTC.
icaltimezone* ZoneOf(const ListingPlace& place) {
    const QByteArray name = place.zone.toUtf8();
    if (name.isEmpty() || name == "UTC") return nullptr;
    return icaltimezone_get_builtin_timezone(name.constData());
}

// The zone's VTIMEZONE under the plain name ("Europe/London") rather than
// libical's own prefix before it: the name is what clients recognise, the
// rules what they need when they do not.
icalcomponent* NamedVTimezone(icaltimezone* zone, const std::string& name) {
    icalcomponent* component = icalcomponent_new_clone(icaltimezone_get_component(zone));
    icalproperty_set_tzid(icalcomponent_get_first_property(component, ICAL_TZID_PROPERTY), name.c_str());
    return component;
}

std::string Printed(icalcomponent* component) {
    char* text = icalcomponent_as_ical_string_r(component);
    std::string printed = text ? text : "";
    std::free(text);
    return printed;
}

}  // namespace

std::string EscapeText(std::string_view text) {
    const std::string value(text);
    icalvalue* escaped = icalvalue_new_text(value.c_str());
    char* printed = icalvalue_as_ical_string_r(escaped);
    std::string result = printed ? printed : "";
    std::free(printed);
    icalvalue_free(escaped);
    return result;
}

std::string EventUid(const Observance& day) {
    std::string slug;
    for (std::size_t i = 0; i < day.name.size(); ++i) {
        const char c = day.name[i];
        if (c >= 'A' && c <= 'Z') slug += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) slug += c;
        else if (c == ' ' || c == '-') slug += '-';
        else if (c == '\xC3' && i + 1 < day.name.size()) {
            // á, í, ú, the only accented letters of the names, lose their accents.
            switch (day.name[++i]) {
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

std::string ICalendarFile(BadiYear first, BadiYear last, BadiCalendar calendar, Instant exported,
                          std::string_view version, const ICalendarExtras& extras) {
    // Every year first, so that one the calendar does not cover throws before anything is built.
    std::vector<Observance> days;
    for (int year = first; year <= last; ++year) {
        if (year == 0) continue;
        for (const Observance& day : ObservancesOf(static_cast<BadiYear>(year), calendar)) days.push_back(day);
    }
    Clock clock{extras.timedAt ? &*extras.timedAt : nullptr, nullptr, {}};
    if (clock.place && (clock.zone = ZoneOf(*clock.place))) clock.name = clock.place->zone.toStdString();

    const std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> file(icalcomponent_new_vcalendar(),
                                                                        icalcomponent_free);
    icalcomponent_add_property(file.get(), icalproperty_new_version("2.0"));
    const std::string prodid = "-//Orvadel//Orvadel " + std::string(version) + "//EN";
    icalcomponent_add_property(file.get(), icalproperty_new_prodid(prodid.c_str()));
    icalcomponent_add_property(file.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(file.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    icalproperty* name = icalproperty_new_x(CalendarName().c_str());
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(file.get(), name);
    if (clock.zone) icalcomponent_add_component(file.get(), NamedVTimezone(clock.zone, clock.name));
    const FileWriter writer(calendar, exported, extras, clock);
    for (const Observance& day : days) writer.Observances(file.get(), day);
    return Printed(file.get());
}

}  // namespace orvadel

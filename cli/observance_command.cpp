// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/observance_command.h"

#include <csignal>
#include <cstdio>
#include <chrono>
#include <new>
#include <stdexcept>

#include "compose/compose.h"
#include "compose/run_place.h"
#include "compose/sunset_start.h"
#include "places/place.h"
#include "listings/fast_listing.h"
#include "listings/icalendar.h"
#include "listings/listing_words.h"
#include "listings/month_grid.h"
#include "listings/observance_listing.h"
#include "listings/today_block.h"
#include "compose/settings.h"
#include "interfaces/calendar_file_module.h"
#include "cli/version.h"
#include "system/translation.h"
#include "stamp/stamp.h"

namespace orvadel {
namespace {

const char* OptionName(OptionRequest::Action action) {
    switch (action) {
        case OptionRequest::Action::Feasts: return "--feasts";
        case OptionRequest::Action::ICalendar: return "--ics";
        case OptionRequest::Action::Month: return "--month";
        case OptionRequest::Action::Fast: return "--fast";
        case OptionRequest::Action::Today: return "--today";
        default: return "--holy-days";
    }
}

// The place whose hours the listings give: the run's (--place, the stored
// place or the time zone's city, on whose clocks the caller has put
// `host`). nullopt with none.
std::optional<ListingPlace> PlaceOfListings(const Host& host, const StampOptions& options) {
    if (!options.place) return std::nullopt;
    return ListingPlace{options.place->where, DescribePlace(*options.place), host.clock.ZoneId(),
                        OffsetsOf(host.clock), StandardOffsetsOf(host.clock)};
}

// No place, only the clock: the hours go by it alone.
ListingPlace ClockAlone(const Host& host) {
    return ListingPlace{std::nullopt, DescribeDayPlace({}), host.clock.ZoneId(), OffsetsOf(host.clock),
                        StandardOffsetsOf(host.clock)};
}

// By now the file's blocks and libical's components are freed; the line
// itself needs a little memory, and a fixed one is left if even that fails.
int OutOfMemory(const Host& host, const QString& option) {
    try {
        host.messages.Warn(option + QStringLiteral(": ") + Translate("Messages", "out of memory"));
    } catch (const std::bad_alloc&) {
        std::fputs("orvadel: out of memory\n", stderr);
    }
    return 1;
}

// The file, written as it is made: one line and status 1 for anything that
// stops it, never a file that looks whole.
int WriteCalendarFile(const Host& host, const QString& option, BadiYearRange years, BadiCalendar calendar,
                      Instant exported, const ICalendarExtras& extras, const CalendarFileOutput* file) {
    if (!file || !file->printer) {
        host.messages.Warn(option + QStringLiteral(": ") +
                           Translate("Messages", "the calendar file module cannot be opened: %1")
                               .arg(QString::fromLatin1(kCalendarFileModuleName)));
        return 1;
    }
    // A reader that has gone (a pipe into "head") is a write that fails,
    // said in a line, not a signal that ends the program silently.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        if (const auto problem = WriteICalendarFile(years.first, years.last, calendar, exported, kVersion, extras,
                                                    *file->printer, file->output)) {
            host.messages.Warn(option + QStringLiteral(": ") + *problem);
            return 1;
        }
    } catch (const std::bad_alloc&) {
        return OutOfMemory(host, option);
    }
    return 0;
}

}  // namespace

std::variant<QByteArray, int> ObservanceText(const Host& host, const OptionRequest& request, bool terminal,
                                             LineWidth columns, const CalendarFileOutput* file) {
    Settings settings;
    for (const QString& warning : LoadSettings(host.store, settings)) host.messages.Warn(warning);
    if (request.stamp.calendar) settings.calendar = *request.stamp.calendar;
    const QString option = QString::fromLatin1(OptionName(request.action));
    BadiCalendar calendar = settings.calendar;
    BadiMonth month = request.month.value_or(1);

    // Today is the stamp's: --at, --sunset, --no-sunset and the stored
    // setting decide it alike. A listing of given years asks for it only to
    // mark it in a grid, and goes without the mark when the clock is off.
    std::optional<CivilDate> today;
    std::optional<CivilDate> civilToday;
    std::optional<Instant> moment;
    QStringList warned;
    if (!request.years || (terminal && request.action == OptionRequest::Action::Month)) {
        QStringList warnings;
        const auto days = DaysOfRun(host, request.stamp, warnings);
        for (const QString& warning : warnings) host.messages.Warn(warning);
        warned << warnings;
        if (const auto* run = std::get_if<RunDays>(&days)) {
            today = run->badi;
            civilToday = run->civil;
            moment = run->moment;
        }
        else if (!request.years) {
            host.messages.Warn(std::get<QString>(days));
            return 1;
        }
    }
    BadiYearRange years{};
    if (request.years) {
        years = *request.years;
    } else {
        calendar = CalendarFor(settings, *today);
        if (calendar != settings.calendar) host.messages.Warn(EquinoxFallbackWarning(*today));
        const BadiDate date = ToBadiDate(*today, calendar);  // any day of 1 .. 9999 has one
        years = {date.year, date.year};
        // A calendar file looks ahead: imported in December, it should not end in March.
        if (request.action == OptionRequest::Action::ICalendar && date.year < LastObservanceYear(calendar))
            years.last = static_cast<BadiYear>(date.year + 1);
        month = date.month;
    }
    // The option reader refuses years before the era; only a clock in its
    // first months brings one here.
    if (years.first < 1) {
        host.messages.Warn(Translate("Options", "%1: %2 BE lies before 1 BE, the first year of the Badí' era (1844)")
                               .arg(option)
                               .arg(years.first));
        return 2;
    }
    if (years.last > LastObservanceYear(calendar)) {
        host.messages.Warn(Translate("Messages", "%1: %2 BE lies past the last year of the %3 calendar (%4 BE)")
                               .arg(option)
                               .arg(years.last)
                               .arg(CalendarWord(calendar))
                               .arg(LastObservanceYear(calendar)));
        return 2;
    }

    // Hours are given wherever a place is known; without one the lists read
    // as they always have, and only the Fast, which is all hours, says why.
    const std::optional<ListingPlace> place = PlaceOfListings(host, request.stamp);

    QByteArray text;
    try {
        if (request.action == OptionRequest::Action::Today)
            return FittedTo(QString::fromUtf8(TodayBlock(*today, *civilToday, moment, calendar, place.value_or(ClockAlone(host)))),
                            columns)
                .toUtf8();
        if (request.action == OptionRequest::Action::Fast) {
            if (!place && !warned.contains(NoZoneCityNotice(host.clock, host.store.Location()))) host.messages.Warn(NoZoneCityNotice(host.clock, host.store.Location()));
            return FittedTo(QString::fromUtf8(FastListing(years.first, calendar, place.value_or(ClockAlone(host)))), columns)
                .toUtf8();
        }
        if (request.action == OptionRequest::Action::Month)
            return MonthGrid(years.first, month, calendar, terminal ? today : std::nullopt);
        if (request.action == OptionRequest::Action::ICalendar) {
            // DTSTAMP is the moment of the export, from the clock whatever --at says.
            Instant exported;
            try {
                // The local date is asked too: under a clock faked before
                // 1970 the instant and the date have been seen to disagree,
                // and either out of range means the clock is.
                (void)host.clock.Today();
                exported = host.clock.Now();
                const auto utcDay = std::chrono::floor<std::chrono::days>(exported);
                if (CivilDate::FromYmd(1, 1, 1).Days() > utcDay || utcDay > CivilDate::FromYmd(9999, 12, 31).Days())
                    throw std::out_of_range("the clock lies outside the years 1 to 9999");
            } catch (const std::out_of_range&) {
                host.messages.Warn(ClockOutsideTheCalendar());
                return 1;
            }
            ICalendarExtras extras;
            extras.remind = request.remind;
            extras.held = request.held;
            if (request.remind) {
                // The alarms count back from when each day begins here.
                if (!place && !warned.contains(NoZoneCityNotice(host.clock, host.store.Location())))
                    host.messages.Warn(NoZoneCityNotice(host.clock, host.store.Location()));
                extras.daysBeginAt = place.value_or(ClockAlone(host));
            }
            if (request.timed) {
                if (!place) {
                    host.messages.Warn(Translate("Messages", "--timed: no place is known; give --place NAME or "
                                                             "choose a place in the preferences"));
                    return 2;
                }
                extras.timedAt = place;
            }
            return WriteCalendarFile(host, option, years, calendar, exported, extras, file);
        }
        for (int year = years.first; year <= years.last; ++year) {
            if (!text.isEmpty()) text += '\n';
            text += request.action == OptionRequest::Action::Feasts
                        ? FeastListing(static_cast<BadiYear>(year), calendar, place, columns)
                        : HolyDayListing(static_cast<BadiYear>(year), calendar, place, columns);
        }
    } catch (const std::out_of_range& error) {
        host.messages.Warn(QStringLiteral("%1: %2").arg(option, QString::fromUtf8(error.what())));
        return 2;
    }
    return text;
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stamp/stamp.h"

#include <stdexcept>

#include "compose/compose.h"
#include "stamp/feedback.h"
#include "compose/sunset_start.h"
#include "system/translation.h"

namespace orvadel {
namespace {

struct RunDays {
    CivilDate badi;   // the label of the Badí' day
    CivilDate civil;  // the civil date of the moment
};

// --date is the daytime of its date. Without the sunset start and without
// --at, today is the clock's date as it always was; otherwise the moment
// (now or --at) is placed among the sunsets.
RunDays DaysOfRun(const Host& host, const StampOptions& options, QStringList& warnings) {
    if (options.date) return {*options.date, *options.date};
    SunsetStart sunset;
    warnings << LoadSunsetStart(host.store, sunset,
                                options.sunset == true ? PlaceWarnings::Always : PlaceWarnings::WhenEnabled);
    const bool atSunset = options.sunset.value_or(sunset.enabled);
    if (options.place) {
        sunset.latitude = options.place->coordinates.latitude;
        sunset.longitude = options.place->coordinates.longitude;
    }
    if (!atSunset && !options.at) {
        const CivilDate today = host.clock.Today();
        return {today, today};
    }
    const UtcOffsetAt offset = OffsetsOf(host.clock);
    const Instant moment =
        options.at ? InstantOfLocal(std::chrono::local_days{options.at->date.Days().time_since_epoch()} +
                                        std::chrono::minutes{options.at->minuteOfDay},
                                    offset)
                   : host.clock.Now();
    const CivilDate civil(CivilDateAt(moment, offset));
    if (!atSunset) return {civil, civil};
    const DayPlace where = FindDayPlace(sunset, host.clock, host.store.Location(), warnings);
    return {CivilDate(BadiDayLabel(moment, where.place, offset)), civil};
}

// The line for a day outside the calendar's years.
QString OutsideTheCalendar() {
    return Translate("Messages", "the clock's date lies outside the years 1 to 9999 that the calendar covers");
}

}  // namespace

std::optional<QString> ComposeRunText(const Host& host, Settings& settings, const StampOptions& options) {
    for (const QString& warning : LoadSettings(host.store, settings)) host.messages.Warn(warning);
    if (options.pattern) settings.pattern = *options.pattern;
    if (options.calendar) settings.calendar = *options.calendar;
    try {
        QStringList warnings;
        const RunDays days = DaysOfRun(host, options, warnings);
        for (const QString& warning : warnings) host.messages.Warn(warning);
        const CivilDate day = days.badi;
        if (CalendarFor(settings, day) != settings.calendar) host.messages.Warn(EquinoxFallbackWarning(day));
        return ComposeDateText(settings, day, days.civil, host.clock);
    } catch (const std::out_of_range&) {
        // A clock set far off (or faked) leaves the calendar's range; that
        // is the user's to know, in one line, not an abort.
        host.messages.Warn(OutsideTheCalendar());
        return std::nullopt;
    }
}

std::optional<QString> Stamp(const Host& host, Settings& settings, const StampOptions& options) {
    const auto text = ComposeRunText(host, settings, options);
    if (!text) return OutsideTheCalendar();
    if (const auto problem = host.clipboard.Place(*text, options.selections, PlacingConfirmation(settings.voice))) {
        const QString reason =
            problem->onClipboard
                ? Translate("Messages", "the date is on the clipboard, but not on the primary selection: ") +
                      problem->reason
                : Translate("Messages", "the date was not placed on the clipboard: ") + problem->reason;
        host.messages.Warn(reason);
        return reason;
    }
    PlayFeedback(settings.voice, host);
    return std::nullopt;
}

int StampToday(const Host& host, Settings& settings, const StampOptions& options) {
    return Stamp(host, settings, options) ? 1 : 0;
}

}  // namespace orvadel

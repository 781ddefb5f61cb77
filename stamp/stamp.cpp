// SPDX-License-Identifier: GPL-3.0-or-later
#include "stamp/stamp.h"

#include <stdexcept>

#include "compose/compose.h"
#include "stamp/feedback.h"
#include "compose/run_place.h"
#include "compose/sunset_start.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// "9999-12-31 23:59", as --at was given.
QString LocalMomentText(const LocalMoment& at) {
    // Each number is padded to two digits with zeros: minute 65 gives 65 / 60 = 1 and 65 % 60 = 5,
    // so "01:05"; the last minute, 1439, gives "23:59".
    return QStringLiteral("%1 %2:%3")
        .arg(IsoDate(at.date.Days()))
        .arg(at.minuteOfDay / 60, 2, 10, QLatin1Char('0'))
        .arg(at.minuteOfDay % 60, 2, 10, QLatin1Char('0'));
}

// The text of the run, or the line that says why there is none.
struct Composed {
    // Compose fills exactly one of the two: when this is empty, `problem` holds the line to show.
    std::optional<QString> text;
    QString problem;
};

// The options are laid over `settings` only after loading, so a stored value cannot undo them. The
// caller's object is changed in place: Stamp reads `voice` from it afterwards.
Composed Compose(const Host& host, Settings& settings, const StampOptions& options) {
    for (const QString& warning : LoadSettings(host.store, settings)) host.messages.Warn(warning);
    if (options.pattern) settings.pattern = *options.pattern;
    if (options.calendar) settings.calendar = *options.calendar;
    if (options.names) settings.script.names = *options.names;
    if (options.digits) settings.script.digits = *options.digits;
    QStringList warnings;
    const auto days = DaysOfRun(host, options, warnings);
    // Said before the result is examined, so that a run that fails still shows its warnings.
    for (const QString& warning : warnings) host.messages.Warn(warning);
    if (const QString* problem = std::get_if<QString>(&days)) return {std::nullopt, *problem};
    const RunDays run = std::get<RunDays>(days);
    try {
        // Inside the try along with the composing, so that an out_of_range from either becomes a
        // problem line instead of leaving this function.
        if (CalendarFor(settings, run.badi) != settings.calendar) host.messages.Warn(EquinoxFallbackWarning(run.badi));
        return {ComposeDateText(settings, run.badi, run.civil, host.clock), {}};
    } catch (const std::out_of_range&) {
        return {std::nullopt, Translate("Messages", "the Badí' date of %1 lies outside the calendar")
                                  .arg(IsoDate(run.badi.Days()))};
    }
}

}  // namespace

std::variant<RunDays, QString> DaysOfRun(const Host& host, const StampOptions& options, QStringList& warnings) {
    return DaysOfRun(host.store, host.clock, options, warnings);
}

std::variant<RunDays, QString> DaysOfRun(SettingsStore& store, const Clock& clock, const StampOptions& options,
                                         QStringList& warnings) {
    // An explicit date wins over `at` and the sunset setting, and returns before the store or the
    // clock is read.
    if (options.date) return RunDays{*options.date, *options.date, std::nullopt};
    bool stored = false;
    warnings << LoadSunsetFlag(store, stored);
    // An option that was given wins even when it is false: false over a stored true leaves the day
    // starting at midnight.
    const bool atSunset = options.sunset.value_or(stored);
    // A clock set far off (or faked), or a moment at the calendar's very
    // edge, leaves the years CivilDate holds; that is the user's to know, in
    // one line naming which, not an abort.
    try {
        if (!atSunset && !options.at) {
            const Instant now = clock.Now();
            const CivilDate today = clock.Today();
            return RunDays{today, today, now};
        }
        const UtcOffsetAt offset = OffsetsOf(clock);
        // The date's day count is reread as local days and the minutes are added, so minute 1110
        // means 18:30 local time; `offset` then turns that into an instant.
        const Instant moment =
            options.at ? InstantOfLocal(std::chrono::local_days{options.at->date.Days().time_since_epoch()} +
                                            std::chrono::minutes{options.at->minuteOfDay},
                                        offset)
                       : clock.Now();
        const CivilDate civil(CivilDateAt(moment, offset));
        if (!atSunset) return RunDays{civil, civil, moment};
        warnings << options.placeWarnings;
        // Without a place `where` stays empty. Only the Badí' label depends on it; `civil` is kept
        // as the date of the moment.
        if (!options.place) warnings << NoZoneCityNotice(clock, store.Location());
        const std::optional<astro::Place> where =
            options.place ? std::optional<astro::Place>(options.place->where) : std::nullopt;
        return RunDays{CivilDate(BadiDayLabel(moment, where, offset)), civil, moment};
    } catch (const std::out_of_range&) {
        // One handler serves both sources of the moment: with `at` the line quotes what was asked
        // for, otherwise the clock is named.
        if (options.at)
            return Translate("Messages", "--at: the day of %1 lies outside the years 1 to 9999 that the calendar covers")
                .arg(QLatin1Char('"') + LocalMomentText(*options.at) + QLatin1Char('"'));
        return ClockOutsideTheCalendar();
    }
}

QString ClockOutsideTheCalendar() {
    return Translate("Messages", "the clock's date lies outside the years 1 to 9999 that the calendar covers");
}

std::optional<QString> ComposeRunText(const Host& host, Settings& settings, const StampOptions& options) {
    Composed composed = Compose(host, settings, options);
    if (!composed.text) host.messages.Warn(composed.problem);
    return composed.text;
}

// Here an empty result means success, the reverse of ComposeRunText. Composing comes first, since
// it loads `voice`, which decides both the confirmation and the feedback.
std::optional<QString> Stamp(const Host& host, Settings& settings, const StampOptions& options) {
    const Composed composed = Compose(host, settings, options);
    if (!composed.text) {
        host.messages.Warn(composed.problem);
        return composed.problem;
    }
    const auto& text = composed.text;
    if (const auto problem = host.clipboard.Place(*text, options.selections, PlacingConfirmation(settings.voice))) {
        // Text that reached the clipboard but not the primary selection still counts as a failure:
        // the reason is returned and PlayFeedback is not called.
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
    // The optional is true when it holds a reason, so a failure gives 1.
    return Stamp(host, settings, options) ? 1 : 0;
}

}  // namespace orvadel

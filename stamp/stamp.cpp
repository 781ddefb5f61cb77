// SPDX-License-Identifier: GPL-3.0-or-later
#include "stamp/stamp.h"

#include <stdexcept>

#include "stamp/compose.h"
#include "stamp/feedback.h"

namespace orvadel {

std::optional<QString> ComposeRunText(const Host& host, Settings& settings, const StampOptions& options) {
    for (const QString& warning : LoadSettings(host.store, settings)) host.messages.Warn(warning);
    if (options.pattern) settings.pattern = *options.pattern;
    if (options.calendar) settings.calendar = *options.calendar;
    try {
        const CivilDate day = options.date ? *options.date : host.clock.Today();
        if (CalendarFor(settings, day) != settings.calendar) host.messages.Warn(EquinoxFallbackWarning(day));
        return ComposeDateText(settings, day, host.clock);
    } catch (const std::out_of_range&) {
        // A clock set far off (or faked) leaves the calendar's range; that
        // is the user's to know, in one line, not an abort.
        host.messages.Warn(QStringLiteral("the clock's date lies outside the years 1 to 9999 that the calendar covers"));
        return std::nullopt;
    }
}

int StampToday(const Host& host, Settings& settings, const StampOptions& options) {
    const auto text = ComposeRunText(host, settings, options);
    if (!text) return 1;
    if (const auto problem = host.clipboard.Place(*text, options.selections, PlacingConfirmation(settings.voice))) {
        host.messages.Warn(problem->onClipboard
                               ? QStringLiteral("the date is on the clipboard, but not on the primary selection: ") +
                                     problem->reason
                               : QStringLiteral("the date was not placed on the clipboard: ") + problem->reason);
        return 1;
    }
    PlayFeedback(settings.voice, host);
    return 0;
}

}  // namespace orvadel

#include "stamp/stamp.h"

#include <stdexcept>

#include "stamp/compose.h"
#include "stamp/feedback.h"

namespace orvadel {

int StampToday(const Host& host, Settings& settings) {
    for (const QString& warning : LoadSettings(host.store, settings)) host.messages.Warn(warning);
    QString text;
    try {
        text = ComposeDateText(settings, host.clock.Today(), host.clock);
    } catch (const std::out_of_range&) {
        // A clock set far off (or faked) leaves the calendar's range; that
        // is the user's to know, in one line, not an abort.
        host.messages.Warn(QStringLiteral("the clock's date lies outside the years 1 to 9999 that the calendar "
                                          "covers; nothing was placed on the clipboard"));
        return 1;
    }
    if (const auto problem = host.clipboard.Place(text)) {
        host.messages.Warn(QStringLiteral("the date was not placed on the clipboard: ") + *problem);
        return 1;
    }
    PlayFeedback(settings.voice, host);
    return 0;
}

}  // namespace orvadel

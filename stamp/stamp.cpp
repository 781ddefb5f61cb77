#include "stamp/stamp.h"

#include "stamp/compose.h"
#include "stamp/feedback.h"

namespace orvadel {

QString ComposeRunText(const Host& host, Settings& settings, const StampOptions& options) {
    for (const QString& warning : LoadSettings(host.store, settings)) host.messages.Warn(warning);
    if (options.pattern) settings.pattern = *options.pattern;
    const CivilDate day = options.date ? *options.date : host.clock.Today();
    if (CalendarFor(settings, day) != settings.calendar) host.messages.Warn(EquinoxFallbackWarning(day));
    return ComposeDateText(settings, day, host.clock);
}

int StampToday(const Host& host, Settings& settings, const StampOptions& options) {
    const QString text = ComposeRunText(host, settings, options);
    if (const auto problem = host.clipboard.Place(text, options.selections)) {
        host.messages.Warn(QStringLiteral("the date was not placed on the clipboard: ") + *problem);
        return 1;
    }
    PlayFeedback(settings.voice, host);
    return 0;
}

}  // namespace orvadel

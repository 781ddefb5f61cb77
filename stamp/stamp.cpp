#include "stamp/stamp.h"

#include "stamp/compose.h"
#include "stamp/feedback.h"

namespace orvadel {

int StampToday(const Host& host, Settings& settings) {
    for (const QString& warning : LoadSettings(host.store, settings)) host.messages.Warn(warning);
    const CivilDate today = host.clock.Today();
    if (CalendarFor(settings, today) != settings.calendar) host.messages.Warn(EquinoxFallbackWarning(today));
    const QString text = ComposeDateText(settings, today, host.clock);
    if (const auto problem = host.clipboard.Place(text, Selections::Clipboard)) {
        host.messages.Warn(QStringLiteral("the date was not placed on the clipboard: ") + *problem);
        return 1;
    }
    PlayFeedback(settings.voice, host);
    return 0;
}

}  // namespace orvadel

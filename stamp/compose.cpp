#include "stamp/compose.h"

#include "calendar/badi_patterns.h"

namespace orvadel {

QString ComposeDateText(const Settings& settings, CivilDate today, const Clock& clock) {
    const QByteArray pattern = settings.pattern.toUtf8();
    const std::string badi = FormatBadiDate(today, std::string_view(pattern.data(), pattern.size()));
    const QString badiText = QString::fromUtf8(badi.data(), static_cast<qsizetype>(badi.size()));
    if (!settings.dualDates) return settings.prefix + badiText + settings.suffix;

    const QString gregorianText =
        settings.gregorianShort ? clock.ShortDate(today) : clock.LongDate(today);
    const QString separator = QStringLiteral(", ");
    return settings.gregorianFirst
               ? settings.prefix + gregorianText + separator + badiText + settings.suffix
               : settings.prefix + badiText + separator + gregorianText + settings.suffix;
}

}  // namespace orvadel

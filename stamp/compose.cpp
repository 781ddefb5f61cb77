/*
 * Joins the parts of a stamp into one string, passing the pattern to the Badí' formatter as UTF-8
 * and turning its answer back into Qt text.
 */
#include "stamp/compose.h"

#include "calendar/badi_patterns.h"

namespace orvadel {

QString FormatBadiText(CivilDate date, const QString& pattern) {
    const QByteArray utf8 = pattern.toUtf8();
    // The view only borrows the bytes of `utf8`, so that array has to stay a named local until the
    // formatter returns.
    const std::string badi = FormatBadiDate(date, std::string_view(utf8.data(), utf8.size()));
    return QString::fromUtf8(badi.data(), static_cast<qsizetype>(badi.size()));
}

QString ComposeDateText(const Settings& settings, CivilDate today, const Clock& clock) {
    const QString badiText = FormatBadiText(today, settings.pattern);
    if (!settings.dualDates) return settings.prefix + badiText + settings.suffix;

    const QString gregorianText =
        settings.gregorianShort ? clock.ShortDate(today) : clock.LongDate(today);
    const QString separator = QStringLiteral(", ");
    return settings.gregorianFirst
               ? settings.prefix + gregorianText + separator + badiText + settings.suffix
               : settings.prefix + badiText + separator + gregorianText + settings.suffix;
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/compose.h"

#include "calendar/badi_patterns.h"
#include "calendar/equinox_nawruz.h"
#include "system/translation.h"

namespace orvadel {

QString IsoDate(std::chrono::sys_days day) {
    // The conversion splits the day count into civil fields, which are then padded with zeros to
    // widths 4, 2 and 2: 5 March 2024 becomes "2024-03-05".
    const std::chrono::year_month_day ymd{day};
    return QStringLiteral("%1-%2-%3")
        .arg(int{ymd.year()}, 4, 10, QLatin1Char('0'))
        .arg(unsigned{ymd.month()}, 2, 10, QLatin1Char('0'))
        .arg(unsigned{ymd.day()}, 2, 10, QLatin1Char('0'));
}

QString FormatBadiText(CivilDate date, const QString& pattern, BadiCalendar calendar) {
    // The string_view passed on the next line does not own its bytes, so they are held in a named
    // variable that outlives the call.
    const QByteArray utf8 = pattern.toUtf8();
    const std::string badi = FormatBadiDate(date, std::string_view(utf8.data(), utf8.size()), calendar);
    return QString::fromUtf8(badi.data(), static_cast<qsizetype>(badi.size()));
}

BadiCalendar CalendarFor(const Settings& settings, CivilDate today) {
    // Only the returned value changes. The user's choice in `settings` stays Equinox, so saving
    // those settings does not turn a fallback into a preference.
    if (settings.calendar == BadiCalendar::Equinox && PastLastEquinoxDay(today.Days()))
        return BadiCalendar::Fixed;
    return settings.calendar;
}

QString EquinoxFallbackWarning(CivilDate today) {
    return Translate("Messages", "%1 is past the last day of the equinox calendar (%2); "
                          "the date is given in the fixed calendar")
        .arg(IsoDate(today.Days()), IsoDate(LastEquinoxDay()));
}

QString ComposeDateText(const Settings& settings, CivilDate today, const Clock& clock) {
    return ComposeDateText(settings, today, today, clock);
}

QString ComposeDateText(const Settings& settings, CivilDate badiDay, CivilDate civilDay, const Clock& clock) {
    // The fallback is decided by the Badí' day, not the civil one. If the two straddle the last
    // equinox day after a sunset, the calendar follows the day actually written.
    const QString badiText = FormatBadiText(badiDay, settings.pattern, CalendarFor(settings, badiDay));
    // Without dual dates neither the civil day nor the clock is consulted.
    if (!settings.dualDates) return settings.prefix + badiText + settings.suffix;

    const QString gregorianText =
        settings.gregorianShort ? clock.ShortDate(civilDay) : clock.LongDate(civilDay);
    const QString separator = QStringLiteral(", ");
    return settings.gregorianFirst
               ? settings.prefix + gregorianText + separator + badiText + settings.suffix
               : settings.prefix + badiText + separator + gregorianText + settings.suffix;
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/compose.h"

#include "calendar/badi_patterns.h"
#include "calendar/equinox_nawruz.h"
#include "compose/written_script.h"
#include "system/translation.h"

namespace orvadel {

// Turns settings and a day into the finished stamp. The Badí' part is formatted from the user's
// pattern, in a calendar settled for that very day. The Gregorian part, when wanted, comes from
// the clock's date forms and is then adapted to the chosen script. The full composer joins both
// between prefix and suffix, isolating them from their neighbours when the names are not Latin. No
// state is kept here between calls.
QString IsoDate(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    // Zero fill to widths 4, 2 and 2, so 5 March 2024 gives 2024-03-05.
    return QStringLiteral("%1-%2-%3")
        .arg(int{ymd.year()}, 4, 10, QLatin1Char('0'))
        .arg(unsigned{ymd.month()}, 2, 10, QLatin1Char('0'))
        .arg(unsigned{ymd.day()}, 2, 10, QLatin1Char('0'));
}

QString FormatBadiText(CivilDate date, const QString& pattern, BadiCalendar calendar, ScriptChoice script) {
    const QByteArray utf8 = pattern.toUtf8();
    // The view points into `utf8`, which therefore has to be a named local that outlives the call.
    const std::string badi = FormatBadiDate(date, std::string_view(utf8.data(), utf8.size()), calendar, script);
    return QString::fromUtf8(badi.data(), static_cast<qsizetype>(badi.size()));
}

BadiCalendar CalendarFor(const Settings& settings, CivilDate today) {
    // Decided afresh for each day and never written back, so the user's stored Equinox choice
    // survives the fallback.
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

namespace {

// The user's own short or long form, as it always was, unless the date is
// written in another script.
QString GregorianText(const Settings& settings, CivilDate civilDay, const Clock& clock) {
    // With names and digits both at their defaults the clock's text is returned without passing
    // through InDigits.
    if (settings.script == ScriptChoice{})
        return settings.gregorianShort ? clock.ShortDate(civilDay) : clock.LongDate(civilDay);
    const QString language = LanguageOfNames(settings.script.names);
    // The short form never changes language, only digits. The long form does so only when the
    // names' script has a language to offer.
    const QString text = settings.gregorianShort ? clock.ShortDate(civilDay)
                         : language.isEmpty()    ? clock.LongDate(civilDay)
                                                 : clock.LongDateIn(civilDay, language);
    return InDigits(text, settings.script.digits);
}

}  // namespace

QString ComposeDateText(const Settings& settings, CivilDate badiDay, CivilDate civilDay, const Clock& clock) {
    // The calendar is settled by `badiDay`, the day being written: when that day is past the last
    // equinox day, the fixed calendar is used even if `civilDay` is not.
    QString badiText = FormatBadiText(badiDay, settings.pattern, CalendarFor(settings, badiDay), settings.script);
    // Only names of another script make a date read from the right; a Latin
    // date stays as it always was, whatever the pattern's own text.
    const bool ownScript = settings.script.names != Script::Latin;
    if (!settings.dualDates) {
        if (ownScript) badiText = IsolatedBeside(badiText, {settings.prefix, settings.suffix});
        return settings.prefix + badiText + settings.suffix;
    }

    QString gregorianText = GregorianText(settings, civilDay, clock);
    if (ownScript) {
        // Keeps the Badí' text as it was before isolation, because `badiText` is overwritten on
        // the next line and the Gregorian part needs the plain text as its neighbour.
        const QString badi = badiText;
        badiText = IsolatedBeside(badi, {settings.prefix, settings.suffix, gregorianText});
        gregorianText = IsolatedBeside(gregorianText, {settings.prefix, settings.suffix, badi});
    }
    const QString separator = QStringLiteral(", ");
    return settings.gregorianFirst
               ? settings.prefix + gregorianText + separator + badiText + settings.suffix
               : settings.prefix + badiText + separator + gregorianText + settings.suffix;
}

}  // namespace orvadel

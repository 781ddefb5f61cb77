// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/listing_words.h"

#include <QtGlobal>
#include <array>

#include "system/translation.h"

namespace orvadel {
namespace {

// Indexed by c_encoding(), Sunday 0 to Saturday 6, so the order is fixed. The macro only marks
// each text for translation; the lookup happens at each call of WeekdayAbbreviation.
constexpr std::array<const char*, 7> kWeekdays{
    QT_TRANSLATE_NOOP("Weekdays", "Sun"), QT_TRANSLATE_NOOP("Weekdays", "Mon"), QT_TRANSLATE_NOOP("Weekdays", "Tue"),
    QT_TRANSLATE_NOOP("Weekdays", "Wed"), QT_TRANSLATE_NOOP("Weekdays", "Thu"), QT_TRANSLATE_NOOP("Weekdays", "Fri"),
    QT_TRANSLATE_NOOP("Weekdays", "Sat"),
};

bool TakesNoColumn(char32_t character) {
    switch (QChar::category(character)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:  // ZWNJ, ZWJ, the isolates and marks of direction
            return true;
        default: return false;
    }
}

}  // namespace

QString WeekdayAbbreviation(std::chrono::weekday weekday) {
    return Translate("Weekdays", kWeekdays[weekday.c_encoding()]);
}

QString CalendarTitleWord(BadiCalendar calendar) {
    return calendar == BadiCalendar::Equinox ? Translate("Listings", "equinox") : Translate("Listings", "fixed");
}

qsizetype DisplayWidth(const QString& text) {
    qsizetype width = 0;
    // Going through UCS-4 makes a character outside the BMP count once, where QString holds it as
    // two units.
    for (const char32_t character : text.toUcs4())
        if (!TakesNoColumn(character)) ++width;
    return width;
}

QString PaddedTo(const QString& text, qsizetype width) {
    const qsizetype taken = DisplayWidth(text);
    // The fill is reckoned from columns, not size(): four letters and a combining accent padded to
    // 9 get five spaces. Text already wide enough comes back uncut.
    return taken >= width ? text : text + QString(width - taken, QLatin1Char(' '));
}

}  // namespace orvadel

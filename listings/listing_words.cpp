// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/listing_words.h"

#include <QtGlobal>
#include <array>
#include <utility>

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

// The columns a terminal gives one character, as wcwidth(3) reckons them in a
// UTF-8 locale, without depending on the locale the program runs in.
qsizetype ColumnsOf(char32_t character) {
    switch (QChar::category(character)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:  // ZWNJ, ZWJ, the isolates and marks of direction
        case QChar::Other_Control:
            return 0;
        default: break;
    }
    // Hangul's medial vowels and final consonants join the syllable before them.
    if (character >= 0x1160 && character <= 0x11FF) return 0;
    // East Asian wide and fullwidth: CJK ideographs, kana, Hangul syllables,
    // fullwidth forms and the pictographs terminals draw in two cells.
    constexpr std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115F}, {0x231A, 0x231B}, {0x2329, 0x232A}, {0x2E80, 0x303E}, {0x3041, 0x33FF},
        {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xA960, 0xA97F}, {0xAC00, 0xD7A3},
        {0xF900, 0xFAFF}, {0xFE10, 0xFE19}, {0xFE30, 0xFE6F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6},
        {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    for (const auto& [first, last] : kWide)
        if (character >= first && character <= last) return 2;
    return 1;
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
    for (const char32_t character : text.toUcs4()) width += ColumnsOf(character);
    return width;
}

QString PaddedTo(const QString& text, qsizetype width) {
    const qsizetype taken = DisplayWidth(text);
    // The fill is reckoned from columns, not size(): four letters and a combining accent padded to
    // 9 get five spaces. Text already wide enough comes back uncut.
    return taken >= width ? text : text + QString(width - taken, QLatin1Char(' '));
}

}  // namespace orvadel

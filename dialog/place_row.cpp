// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/place_row.h"

#include "system/translation.h"

namespace orvadel {
namespace {

bool BreaksTheLine(char32_t c) {
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_Control || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph)
        return true;
    // LRE, RLE, PDF, LRO, RLO; LRI, RLI, FSI, PDI; the marks LRM, RLM, ALM.
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
           c == 0x061C;
}

// A character of the private use area holds the kept part's place while the
// translation's pattern is filled in: the translation decides the order, and
// the kept part is found where it landed.
const QString kMarker = QStringLiteral("\uE000");

PlaceRowText WithKept(QString filled, const QString& kept) {
    const qsizetype at = filled.indexOf(kMarker);
    if (at < 0) return {filled, 0, 0};
    filled.replace(at, kMarker.size(), kept);
    return {filled, at, at + kept.size()};
}

}  // namespace

QString PlainPlaceText(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (BreaksTheLine(c))
            plain += QChar(QChar::ReplacementCharacter);
        else
            plain += QString::fromUcs4(&c, 1);
    }
    return plain;
}

PlaceRowText DescribePlaceRow(const SunsetStart& sunset, const Clock& clock) {
    if (sunset.latitude && sunset.longitude) {
        const QString shown = sunset.place.isEmpty()
                                  ? DescribeDayPlace(DayPlace{astro::Place{*sunset.latitude, *sunset.longitude}, {}, {}})
                                  : PlainPlaceText(sunset.place);
        if (sunset.zone.isEmpty())
            return {Translate("frmConfig", "Place: %1").arg(shown), 0, 0};
        return WithKept(Translate("frmConfig", "Place: %1 (%2)").arg(shown, kMarker), PlainPlaceText(sunset.zone));
    }
    const QString zone = PlainPlaceText(clock.ZoneId());
    if (clock.ZonePlace())
        return WithKept(Translate("frmConfig", "Place: the city of the time zone %1").arg(kMarker), zone);
    return WithKept(Translate("frmConfig", "Place: none known in the time zone %1, the day begins at 18:00").arg(kMarker),
                    zone);
}

}  // namespace orvadel

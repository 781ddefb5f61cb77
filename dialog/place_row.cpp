// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/place_row.h"

#include "compose/run_place.h"
#include "places/place.h"
#include "system/tzdata_places.h"
#include "system/translation.h"

namespace orvadel {
namespace {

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

// The row cuts a long text itself, keeping the zone's name whole.
QString PlainPlaceText(const QString& text) { return SafeText(text, text.size()); }

PlaceRowText DescribePlaceRow(const SunsetStart& sunset, const Clock& clock) {
    if (sunset.latitude && sunset.longitude) {
        const QString shown = sunset.place.isEmpty()
                                  ? DescribeDayPlace(DayPlace{astro::Place{*sunset.latitude, *sunset.longitude}, {}, {}})
                                  : PlainPlaceText(sunset.place);
        // A place stored before its zone was is read on the clock a run
        // gives it, and shown so.
        const QString zone =
            sunset.zone.isEmpty()
                ? ZoneOfPlaceWithout(astro::Place{*sunset.latitude, *sunset.longitude}, clock, TzdataFolder())
                      .value_or(QString())
                : sunset.zone;
        if (zone.isEmpty()) return {Translate("frmConfig", "Place: %1").arg(shown), 0, 0};
        return WithKept(Translate("frmConfig", "Place: %1 (%2)").arg(shown, kMarker), PlainPlaceText(zone));
    }
    const QString zone = PlainPlaceText(clock.ZoneId());
    if (clock.ZonePlace())
        return WithKept(Translate("frmConfig", "Place: the city of the time zone %1").arg(kMarker), zone);
    return WithKept(Translate("frmConfig", "Place: none known in the time zone %1, the day begins at 18:00").arg(kMarker),
                    zone);
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's place row says: the place whose sunset ends the day and
// whose clock it keeps, on a line that no stored text can break or turn.
#pragma once

#include <QString>

#include "compose/sunset_start.h"
#include "interfaces/clock.h"

namespace orvadel {

// `text` as SafeText shows it, however long: the joiners that Persian and
// Arabic names need stay.
QString PlainPlaceText(const QString& text);

struct PlaceRowText {
    QString text;          // "Place: Haifa, Israel (Asia/Jerusalem)"
    qsizetype keepStart;   // the part to keep whole when the row is cut: the zone's name
    qsizetype keepEnd;
};

// The stored or chosen place with its zone; without one, the time zone's city.
PlaceRowText DescribePlaceRow(const SunsetStart& sunset, const Clock& clock);

}  // namespace orvadel

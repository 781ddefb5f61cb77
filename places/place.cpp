// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/place.h"

#include <cmath>

#include "system/translation.h"

namespace orvadel {
namespace {

// What may reorder or hide the text around it: the marks and embeddings of
// the bidirectional algorithm, and the invisible separators that break lines.
bool IsSteering(char32_t u) {
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069) || u == 0x2028 || u == 0x2029 || u == 0xFEFF;
}

}  // namespace

QString SafeText(const QString& text, qsizetype longest) {
    QString safe;
    qsizetype characters = 0;
    // Goes by code points, so a character outside the basic plane counts as one, not as two UTF-16
    // units.
    for (const char32_t u : text.toUcs4()) {
        // Tested before appending, so a text of exactly `longest` characters gets no ellipsis,
        // while 201 characters at the default limit give 200 and "…".
        if (characters == longest) {
            safe += QChar(0x2026);
            break;
        }
        ++characters;
        const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F);
        if (control || IsSteering(u) || (u >= 0xD800 && u <= 0xDFFF))
            safe += QChar(0xFFFD);
        else
            safe += QString::fromUcs4(&u, 1);
    }
    return safe;
}

QString Hemispheres(astro::Place where) {
    // The letter carries the sign, hence the absolute values: -33.87 and 151.21 give "33.87° S
    // 151.21° E". Zero counts as N and E.
    return QStringLiteral("%1° %2 %3° %4")
        .arg(std::fabs(where.latitude), 0, 'f', 2)
        .arg(QChar(where.latitude < 0 ? u'S' : u'N'))
        .arg(std::fabs(where.longitude), 0, 'f', 2)
        .arg(QChar(where.longitude < 0 ? u'W' : u'E'));
}

QString ZoneCityName(const QString& zone) {
    // A zone without a slash is its own last part, so "UTC" stays "UTC".
    return zone.section(QLatin1Char('/'), -1).replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString DescribePlace(const Place& place) {
    const QString degrees = Hemispheres(place.where);
    switch (place.source) {
        case PlaceSource::Coordinates: return degrees;
        case PlaceSource::ZoneCity:
            // All three strings go into one call of arg, so a "%2" inside a city's name is not
            // taken for a placeholder.
            return Translate("Places", "%1, the city of the time zone %2, %3")
                .arg(place.shown.isEmpty() ? ZoneCityName(place.zone) : SafeText(place.shown), place.zone, degrees);
        case PlaceSource::Chosen: break;
    }
    return place.shown.isEmpty() ? degrees : SafeText(place.shown) + QStringLiteral(", ") + degrees;
}

}  // namespace orvadel

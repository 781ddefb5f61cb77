// SPDX-License-Identifier: GPL-3.0-or-later
// A place given as numbers: "LAT,LON" or "LAT,LON,ZONE", for a town that no
// place data knows.
#pragma once

#include <QString>
#include <optional>

#include "astronomy/sunset.h"

namespace orvadel {

struct Coordinates {
    astro::Place where{};
    QString zone;  // as written, empty when not given
};

// "51.5074,-0.1278" or "-33.87, 151.21, Australia/Sydney": decimal degrees
// with a dot, whatever the locale, north and east positive, a latitude within
// ±90 and a longitude within ±180; spaces around the parts are allowed.
// nullopt for anything else (a comma decimal, an exponent, NaN, a third part
// that is not a zone's name of letters, digits, '/', '_', '-' and '+').
std::optional<Coordinates> ParseCoordinates(const QString& text);

// A zone's name as tzdata spells them: letters, digits, '/', '_', '-' and
// '+', not absolute, no "..", at most 64 characters. Whether this system
// has the zone is another question (UsableZone in place_lookup.h).
bool IsWellFormedZoneName(const QString& zone);

// Whether `text` begins as the numbers of a place do (a digit, a sign or a
// dot), which no city's name does: what is being typed is the form above.
bool LooksLikeCoordinates(const QString& text);

// A number of degrees as stored and parsed back exactly: the shortest text
// that reads back as the same double, without the locale ("33.5731").
QString DegreesNumber(double degrees);

// One number of degrees, in the form ParseCoordinates takes its parts, within
// ±limit; nullopt otherwise.
std::optional<double> ParseDegreesNumber(const QString& text, double limit);

}  // namespace orvadel

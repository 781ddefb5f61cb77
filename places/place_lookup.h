// SPDX-License-Identifier: GPL-3.0-or-later
// A city looked up by name ("Mumbai", "London, Canada"): which of the cities
// of that name is meant, and how they are shown. places/place_choice.h makes
// a run's Place of the best.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "interfaces/place_finder.h"

namespace orvadel {

// Why no place came of a text: one line, whether it was the lookup itself
// that failed (no place data) rather than the name, and the cities spelt
// nearest to a name that none matched ("London" for "Lndon"), as shown.
struct PlaceProblem {
    QString line;
    bool noData = false;
    QStringList suggestions = {};
};

// Longer names are no city's: they are refused before any lookup.
inline constexpr qsizetype kLongestPlaceName = 200;

// "São Paulo" and "sao paulo" are one name: decomposed, marks dropped, case
// folded, spaces made single. How names are compared when cities are ranked.
QString FoldedName(const QString& text);

// "Name, Region, Country", without the parts that are empty.
QString ShownPlace(const FoundPlace& place);

// One line of --places: the city as shown, its latitude and longitude in the
// form of the "Latitude" and "Longitude" keys, and its time zone.
QString PlaceLine(const FoundPlace& place);

// The zone a run can keep the clocks of for the zone named `zone`: tzdata's
// canonical name when `zone` is a link or an old name (Europe/Kiev is
// Europe/Kyiv) and this system has it, else `zone` itself when it has that;
// nullopt for a zone this system does not know, or a malformed name.
std::optional<QString> UsableZone(const QString& zone);

// The cities that `text` names, best first and at most `most`. `text` is a
// city's name, optionally followed by ", Region" or ", Country" (or both), which
// keep only the cities whose region or country begins so. A city one of whose
// names is exactly the one asked comes before one whose name merely begins
// so; among equals the larger population first. Letter case and accents do
// not count. A name that only some cities' spelling comes near is a problem
// that names them ("did you mean London?"); so is an empty, overlong or
// malformed name (control characters, bytes that were not UTF-8), a name that
// no city matches, or a finder that cannot look up.
std::variant<QList<FoundPlace>, PlaceProblem> MatchPlaces(PlaceFinder& finder, const QString& text, qsizetype most);

// The hint for a place that the data do not hold: the form of numbers.
QString CoordinatesHint();

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// A city chosen by name ("Mumbai", "London, Canada"): which of the cities of
// that name is meant, and what a run reckoned there needs of it.
#pragma once

#include <QList>
#include <QString>
#include <variant>

#include "astronomy/sunset.h"
#include "interfaces/place_finder.h"

namespace orvadel {

// The city a run is reckoned at: its sunsets, and its clocks.
struct ChosenPlace {
    QString shown;  // "Mumbai, Maharashtra, India", as the "Place" key stores it
    astro::Place coordinates;
    QString zone;   // tzdata's name, available on this system

};

// Why no city came of a name: one line, and whether it was the lookup itself
// that failed (no place data) rather than the name.
struct PlaceProblem {
    QString line;
    bool noData = false;
};

// Longer names are no city's: they are refused before any lookup.
inline constexpr qsizetype kLongestPlaceName = 200;

// "Name, Region, Country", without the parts that are empty.
QString ShownPlace(const FoundPlace& place);

// One line of --places: the city as shown, its latitude and longitude in the
// form of the "Latitude" and "Longitude" keys, and its time zone.
QString PlaceLine(const FoundPlace& place);

// The cities that `text` names, best first and at most `most`. `text` is a
// city's name, optionally followed by ", Region" or ", Country" (or both), which
// keep only the cities whose region or country begins so. A city whose name
// is exactly the one asked comes before one whose name merely contains it;
// among equals the larger population first. Letter case and accents do not
// count. An empty or overlong name, a name that no city matches, or a finder
// that cannot look up is a problem instead.
std::variant<QList<FoundPlace>, PlaceProblem> MatchPlaces(PlaceFinder& finder, const QString& text, qsizetype most);

// The best of MatchPlaces, refused when this system does not know its time
// zone. Listings reckoned at a place call this with the name given.
std::variant<ChosenPlace, PlaceProblem> ChoosePlace(PlaceFinder& finder, const QString& text);

}  // namespace orvadel

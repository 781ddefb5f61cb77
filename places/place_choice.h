// SPDX-License-Identifier: GPL-3.0-or-later
// The Place a run is reckoned at, made of what a user typed: a city's name
// or the numbers of a place.
#pragma once

#include <QString>
#include <variant>

#include "interfaces/place_finder.h"
#include "places/place.h"
#include "places/place_lookup.h"

namespace orvadel {

// The name ChoosePlace's result had before every place became one type.
using ChosenPlace = Place;

// The best of MatchPlaces as a Place, its zone made usable (UsableZone), or
// refused when this system does not know that zone. When the best is not a
// city called exactly so, `note` (if given) gets one line that says which
// city was taken; otherwise it is cleared.
std::variant<Place, PlaceProblem> ChoosePlace(PlaceFinder& finder, const QString& text, QString* note = nullptr);

// What a user typed for a place, as --place, --set-place and the window's
// chooser take it: "LAT,LON" or "LAT,LON,ZONE" (see ParseCoordinates;
// without a zone the place keeps the system's clock, `systemZone`, as it
// is, a POSIX rule too) for a place by numbers, anything else a
// city's name for ChoosePlace. `finder` may be null: then only numbers can
// be taken, and a name is a problem with noData set.
std::variant<Place, PlaceProblem> PlaceOfText(PlaceFinder* finder, const QString& text, const QString& systemZone,
                                              QString* note = nullptr);

}  // namespace orvadel

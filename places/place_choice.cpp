// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/place_choice.h"

#include "places/coordinates.h"
#include "system/translation.h"

namespace orvadel {

// Turns typed text into a Place or a PlaceProblem. PlaceOfText tells numbers from names, handles
// numbers itself and passes names on to ChoosePlace, which takes the single best match and settles
// its zone. Both clear the note first, so that no message from an earlier call remains. A named
// zone must pass UsableZone, while the system's own is used as it stands.
std::variant<Place, PlaceProblem> ChoosePlace(PlaceFinder& finder, const QString& text, QString* note) {
    if (note) note->clear();
    auto matches = MatchPlaces(finder, text, 1);
    if (auto* problem = std::get_if<PlaceProblem>(&matches)) return *problem;
    // Relies on MatchPlaces to report a problem instead of an empty list. `best` refers into
    // `matches`, which must outlive it.
    const FoundPlace& best = std::get<QList<FoundPlace>>(matches).first();
    const auto zone = UsableZone(best.zone);
    if (!zone)
        return PlaceProblem{Translate("Places", "%1 keeps the time zone \"%2\", which this system does not know")
                                .arg(SafeText(ShownPlace(best)), SafeText(best.zone, 64))};
    Place place{ShownPlace(best), astro::Place{best.latitude, best.longitude}, *zone, PlaceSource::Chosen};
    // Only the part before the first comma is compared, so for "Mumbai, India" it is "Mumbai", and
    // the country typed after it does not cause a note.
    const bool exact = best.match == PlaceMatch::Exact ||
                       FoldedName(best.name) == FoldedName(text.section(QLatin1Char(','), 0, 0));
    if (note && !exact)
        *note = Translate("Places", "no city is called exactly \"%1\"; using %2 (%3)")
                    .arg(SafeText(text.simplified(), kLongestPlaceName), SafeText(place.shown), place.zone);
    return place;
}

std::variant<Place, PlaceProblem> PlaceOfText(PlaceFinder* finder, const QString& text, const QString& systemZone,
                                              QString* note) {
    if (note) note->clear();
    // Text longer than kLongestPlaceName is not parsed as numbers but goes on to the search by
    // name.
    if (LooksLikeCoordinates(text) && text.size() <= kLongestPlaceName) {
        // Once the text looks like coordinates, a failure to parse it is final; it is not tried as
        // a city's name.
        const auto coordinates = ParseCoordinates(text);
        if (!coordinates)
            return PlaceProblem{Translate("Places", "\"%1\" is not a place by numbers; %2")
                                    .arg(SafeText(text.simplified(), kLongestPlaceName), CoordinatesHint())};
        // Without a zone the place keeps the system's clock, whatever rule it follows.
        if (coordinates->zone.isEmpty()) return Place{{}, coordinates->where, systemZone, PlaceSource::Coordinates};
        const QString wanted = coordinates->zone;
        const auto zone = UsableZone(wanted);
        if (!zone)
            return PlaceProblem{Translate("Places", "the time zone \"%1\" is not one this system knows; give the "
                                                    "place's zone as the third part, LAT,LON,ZONE")
                                    .arg(SafeText(wanted, 64))};
        // The shown name stays empty, which DescribePlace expects of a place by numbers: it prints
        // the degrees alone.
        return Place{{}, coordinates->where, *zone, PlaceSource::Coordinates};
    }
    if (!finder)
        return PlaceProblem{Translate("Places", "no city can be looked up by name without the place data; %1")
                                .arg(CoordinatesHint()),
                            true};
    return ChoosePlace(*finder, text, note);
}

}  // namespace orvadel

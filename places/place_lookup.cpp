// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/place_lookup.h"

#include <QStringList>
#include <QTimeZone>
#include <algorithm>
#include <vector>

#include "places/coordinates.h"
#include "places/place.h"
#include "system/translation.h"
#include "system/tzdata_places.h"

namespace orvadel {
namespace {

// Exact before a prefix, a prefix before a near spelling.
int Rank(PlaceMatch match) {
    switch (match) {
        case PlaceMatch::Exact: return 0;
        case PlaceMatch::Prefix: return 1;
        case PlaceMatch::Near: break;
    }
    // Near leaves the switch for this line, and so would a value outside the three enumerators: an
    // unknown kind of match sorts last.
    return 2;
}

// Tab and newline count as control characters too, so "Paris\n" is refused in MatchPlaces before
// folding could turn the newline into a space.
bool HasControlCharacters(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || (u >= 0x7F && u <= 0x9F);
    });
}

}  // namespace

QString FoldedName(const QString& text) {
    QString folded;
    // Decomposition has to come first: "ã" is a single letter until it is split into "a" and a
    // combining tilde, and only the tilde has the category dropped here.
    for (const QChar c : text.normalized(QString::NormalizationForm_KD))
        if (c.category() != QChar::Mark_NonSpacing) folded += c;
    // Text made only of spaces or marks ends up empty, which MatchPlaces relies on to refuse a
    // name with nothing in it.
    return folded.toCaseFolded().simplified();
}

QString ShownPlace(const FoundPlace& place) {
    QStringList parts{place.name};
    // A city-state's region may repeat its name ("Singapore, Singapore").
    if (!place.region.isEmpty() && place.region != place.name) parts << place.region;
    if (!place.country.isEmpty()) parts << place.country;
    return parts.join(QStringLiteral(", "));
}

QString PlaceLine(const FoundPlace& place) {
    return QStringLiteral("%1  %2 %3  %4")
        .arg(SafeText(ShownPlace(place), 3 * kLongestPlaceName))
        .arg(place.latitude, 0, 'f', 4)
        .arg(place.longitude, 0, 'f', 4)
        .arg(SafeText(place.zone, 64));
}

std::optional<QString> UsableZone(const QString& zone) {
    // Checked before the lookup, so that a malformed name never reaches CanonicalZone or the
    // tzdata folder.
    if (!IsWellFormedZoneName(zone)) return std::nullopt;
    const QString canonical = CanonicalZone(zone, TzdataFolder());
    // The canonical name must pass the same form check and be known to Qt; failing either, the
    // name as given gets its own chance below.
    if (IsWellFormedZoneName(canonical) && QTimeZone::isTimeZoneIdAvailable(canonical.toUtf8())) return canonical;
    if (QTimeZone::isTimeZoneIdAvailable(zone.toUtf8())) return zone;
    return std::nullopt;
}

QString CoordinatesHint() {
    return Translate("Places", "a town the data lack can be given as LAT,LON or LAT,LON,ZONE in decimal degrees "
                               "(\"51.5074,-0.1278,Europe/London\")");
}

std::variant<QList<FoundPlace>, PlaceProblem> MatchPlaces(PlaceFinder& finder, const QString& text, qsizetype most) {
    // Counts UTF-16 units of the whole text, region and country included, not only the part before
    // the first comma.
    if (text.size() > kLongestPlaceName)
        return PlaceProblem{
            Translate("Places", "a place's name of %1 characters is longer than any city's (%2 at most)")
                .arg(text.size())
                .arg(kLongestPlaceName)};
    // A byte that was not UTF-8 came through as U+FFFD: nothing to look up by.
    if (text.contains(QChar(QChar::ReplacementCharacter)))
        return PlaceProblem{Translate("Places", "the place's name is not valid UTF-8 text")};
    if (HasControlCharacters(text))
        return PlaceProblem{Translate("Places", "the place's name holds control characters")};
    // A split gives at least one part even for empty text, so takeFirst below always has something
    // to take. "London, Canada" leaves "london" as the name and "canada" as the one narrowing
    // part.
    QStringList parts = text.split(QLatin1Char(','));
    for (QString& part : parts) part = FoldedName(part);
    const QString name = parts.takeFirst();
    if (name.isEmpty()) return PlaceProblem{Translate("Places", "the place's name is empty")};

    // Must outlive `candidates`, whose pointers lead into the list held here.
    auto looked = finder.Find(name);
    if (auto* problem = std::get_if<QString>(&looked)) return PlaceProblem{*problem, true};
    // Each city's rank is weighed once: a single letter matches thousands.
    struct Candidate {
        int rank;
        const FoundPlace* place;
    };
    std::vector<Candidate> candidates;
    for (const FoundPlace& place : std::get<QList<FoundPlace>>(looked)) {
        const QString region = FoldedName(place.region);
        const QString country = FoldedName(place.country);
        // Every part must begin the region or the country, in either order. With no parts all
        // cities pass, and an empty part, as in "London,", rules nothing out.
        const bool narrowed = std::all_of(parts.cbegin(), parts.cend(), [&](const QString& part) {
            return part.isEmpty() || region.startsWith(part) || country.startsWith(part);
        });
        if (!narrowed) continue;
        // A finder that cannot tell exact from prefix still has the name itself.
        const bool exact = place.match == PlaceMatch::Exact ||
                           (place.match == PlaceMatch::Prefix && FoldedName(place.name) == name);
        candidates.push_back({exact ? 0 : Rank(place.match), &place});
    }
    // Near spellings stay in the finder's order, nearest first: a large city
    // spelt further off is not what a slip of the finger meant.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        // Calling two near spellings equal, whichever comes first, is what makes the stable sort
        // keep the finder's order.
        if (a.rank == Rank(PlaceMatch::Near)) return false;
        return a.place->population > b.place->population;
    });
    const QString asked = SafeText(text.simplified(), kLongestPlaceName);
    // The sort puts Near last, so a Near at the front means that every candidate is one. Behind an
    // exact or prefix match, near spellings stay in the list returned below.
    if (!candidates.empty() && candidates.front().rank == Rank(PlaceMatch::Near)) {
        QStringList names;
        for (const Candidate& candidate : candidates) {
            const QString shown = SafeText(candidate.place->name, kLongestPlaceName);
            // Cities that share a name are suggested once, so the three places go to different
            // names.
            if (!names.contains(shown)) names << shown;
            if (names.size() == 3) break;
        }
        return PlaceProblem{Translate("Places", "no city called \"%1\" is known; did you mean %2? Or: %3")
                                .arg(asked, names.join(Translate("Places", " or ")), CoordinatesHint()),
                            false, names};
    }
    QList<FoundPlace> found;
    for (const Candidate& candidate : candidates) {
        if (found.size() == most) break;
        found << *candidate.place;
    }
    // Reached when the finder gave no cities as well as when the region or country ruled them all
    // out.
    if (found.isEmpty())
        return PlaceProblem{Translate("Places", "no city called \"%1\" is known (\"orvadel --places NAME\" lists the "
                                                "cities of a name); %2")
                                .arg(asked, CoordinatesHint())};
    return found;
}

}  // namespace orvadel

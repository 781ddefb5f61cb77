// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/place_lookup.h"

#include <QStringList>
#include <QTimeZone>
#include <algorithm>
#include <vector>

#include "system/translation.h"

namespace orvadel {
namespace {

// "São Paulo" and "sao paulo" are one name: decomposed, marks dropped, case folded.
QString Folded(const QString& text) {
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD))
        if (c.category() != QChar::Mark_NonSpacing) folded += c;
    return folded.toCaseFolded().simplified();
}

}  // namespace

QString ShownPlace(const FoundPlace& place) {
    QStringList parts{place.name};
    // A city-state's region may repeat its name ("Singapore, Singapore").
    if (!place.region.isEmpty() && place.region != place.name) parts << place.region;
    if (!place.country.isEmpty()) parts << place.country;
    return parts.join(QStringLiteral(", "));
}

QString PlaceLine(const FoundPlace& place) {
    return QStringLiteral("%1  %2 %3  %4")
        .arg(ShownPlace(place))
        .arg(place.latitude, 0, 'f', 4)
        .arg(place.longitude, 0, 'f', 4)
        .arg(place.zone);
}

std::variant<QList<FoundPlace>, PlaceProblem> MatchPlaces(PlaceFinder& finder, const QString& text, qsizetype most) {
    if (text.size() > kLongestPlaceName)
        return PlaceProblem{
            Translate("Places", "a place's name of %1 characters is longer than any city's (%2 at most)")
                .arg(text.size())
                .arg(kLongestPlaceName)};
    QStringList parts = text.split(QLatin1Char(','));
    for (QString& part : parts) part = Folded(part);
    const QString name = parts.takeFirst();
    if (name.isEmpty()) return PlaceProblem{Translate("Places", "the place's name is empty")};

    auto looked = finder.Find(name);
    if (auto* problem = std::get_if<QString>(&looked)) return PlaceProblem{*problem, true};
    // Each city's exactness is weighed once: a single letter matches thousands.
    struct Candidate {
        bool exact;
        const FoundPlace* place;
    };
    std::vector<Candidate> candidates;
    for (const FoundPlace& place : std::get<QList<FoundPlace>>(looked)) {
        const QString region = Folded(place.region);
        const QString country = Folded(place.country);
        const bool narrowed = std::all_of(parts.cbegin(), parts.cend(), [&](const QString& part) {
            return part.isEmpty() || region.startsWith(part) || country.startsWith(part);
        });
        if (narrowed) candidates.push_back({Folded(place.name) == name, &place});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.exact != b.exact) return a.exact;
        return a.place->population > b.place->population;
    });
    QList<FoundPlace> found;
    for (const Candidate& candidate : candidates) {
        if (found.size() == most) break;
        found << *candidate.place;
    }
    if (found.isEmpty())
        return PlaceProblem{Translate("Places", "no city called \"%1\" is known; \"orvadel --places NAME\" lists "
                                                "the cities of a name")
                                .arg(text.simplified())};
    return found;
}

std::variant<ChosenPlace, PlaceProblem> ChoosePlace(PlaceFinder& finder, const QString& text) {
    auto matches = MatchPlaces(finder, text, 1);
    if (auto* problem = std::get_if<PlaceProblem>(&matches)) return *problem;
    const FoundPlace& best = std::get<QList<FoundPlace>>(matches).first();
    if (!QTimeZone::isTimeZoneIdAvailable(best.zone.toUtf8()))
        return PlaceProblem{Translate("Places", "%1 keeps the time zone \"%2\", which this system does not know")
                                .arg(ShownPlace(best), best.zone)};
    return ChosenPlace{ShownPlace(best), astro::Place{best.latitude, best.longitude}, best.zone};
}

}  // namespace orvadel

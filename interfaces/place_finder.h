// SPDX-License-Identifier: GPL-3.0-or-later
// Cities looked up by name: where they lie and which clocks they keep.
#pragma once

#include <QList>
#include <QString>
#include <variant>

namespace orvadel {

// How a city's names meet the name asked: one of them is that name (letter
// case and accents aside), begins with it word by word, or is only spelt
// near it (offered when nothing matches, as "did you mean").
enum class PlaceMatch { Exact, Prefix, Near };

struct FoundPlace {
    QString name;     // "London"
    QString region;   // "Ontario"; may be empty
    QString country;  // "Canada"
    QString zone;     // tzdata's name of its time zone, "America/Toronto"
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive
    qint64 population = 0;
    PlaceMatch match = PlaceMatch::Prefix;
    QString matched;  // the city's name that met the one asked, in its own script: "München", "تهران"

    bool operator==(const FoundPlace&) const = default;
};

class PlaceFinder {
public:
    virtual ~PlaceFinder() = default;

    // The cities whose name matches `name` as the place data matches names
    // (a word's beginning, in any letter case, accents aside), in no promised
    // order; or one line that says why nothing could be looked up at all (no
    // place data, or data that cannot be read).
    virtual std::variant<QList<FoundPlace>, QString> Find(const QString& name) = 0;
};

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// A PlaceFinder over a few cities, taken as libgeonames holds them, that
// records every name it was asked about.
#pragma once

#include <QStringList>
#include <algorithm>

#include "interfaces/place_finder.h"

namespace orvadel::testing {

class FakePlaceFinder final : public PlaceFinder {
public:
    std::variant<QList<FoundPlace>, QString> Find(const QString& name) override {
        asked << name;
        if (problem) return *problem;
        // As the real data answers: a name matches where one of its words begins so.
        QList<FoundPlace> found;
        const QString wanted = Folded(name);
        for (const City& city : cities) {
            const QString folded = Folded(city.name);
            if (!folded.startsWith(wanted) && !folded.contains(QLatin1Char(' ') + wanted)) continue;
            found << FoundPlace{city.name, city.region, city.country, city.zone, city.latitude, city.longitude,
                                city.population, folded == wanted ? PlaceMatch::Exact : PlaceMatch::Prefix,
                                city.name};
        }
        if (!found.isEmpty()) return found;
        // Nothing begins so: the names spelt within two letters of it, as the
        // module offers them for "did you mean".
        for (const City& city : cities)
            if (Distance(Folded(city.name), wanted) <= 2)
                found << FoundPlace{city.name, city.region, city.country, city.zone, city.latitude, city.longitude,
                                    city.population, PlaceMatch::Near, city.name};
        return found;
    }

    // Letters inserted, deleted or replaced.
    static qsizetype Distance(const QString& a, const QString& b) {
        QList<qsizetype> row(b.size() + 1);
        for (qsizetype j = 0; j <= b.size(); ++j) row[j] = j;
        for (qsizetype i = 1; i <= a.size(); ++i) {
            qsizetype diagonal = row[0];
            row[0] = i;
            for (qsizetype j = 1; j <= b.size(); ++j) {
                const qsizetype above = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
                diagonal = above;
            }
        }
        return row[b.size()];
    }

    // Letter case and accents aside, as the real data compares.
    static QString Folded(const QString& text) {
        QString folded;
        for (const QChar c : text.normalized(QString::NormalizationForm_KD))
            if (c.category() != QChar::Mark_NonSpacing) folded += c;
        return folded.toCaseFolded();
    }

    QStringList asked;
    std::optional<QString> problem;  // set: no lookup can be made
    // Figures from libgeonames-common 0.3.0 (Debian 12), in its own order.
    struct City {
        QString name, region, country, zone;
        double latitude, longitude;
        qint64 population;
    };
    QList<City> cities{
        {"London", "England", "United Kingdom", "Europe/London", 51.5085, -0.1257, 8961989},
        {"London", "Ontario", "Canada", "America/Toronto", 42.9834, -81.2330, 346765},
        {"Londonderry", "Northern Ireland", "United Kingdom", "Europe/London", 54.9981, -7.3093, 83652},
        {"East London", "Province of Eastern Cape", "South Africa", "Africa/Johannesburg", -33.0153, 27.9116, 478676},
        {"Mumbai", "Maharashtra", "India", "Asia/Kolkata", 19.0728, 72.8826, 12691836},
        {"Springfield", "Massachusetts", "United States of America", "America/New_York", 42.1015, -72.5898, 154341},
        {"Springfield", "Missouri", "United States of America", "America/Chicago", 37.2153, -93.2982, 166810},
        {"Springfield", "Illinois", "United States of America", "America/Chicago", 39.8017, -89.6437, 116565},
        {"San José", "San José", "Costa Rica", "America/Costa_Rica", 9.9333, -84.0833, 335007},
        {"San Jose", "California", "United States of America", "America/Los_Angeles", 37.3394, -121.8950, 1026908},
        // tzdata keeps these zones as links: Europe/Kiev to Europe/Kyiv, America/Thunder_Bay to America/Toronto.
        {"Kyiv", "Kyiv City", "Ukraine", "Europe/Kiev", 50.4547, 30.5238, 2797553},
        {"Thunder Bay", "Ontario", "Canada", "America/Thunder_Bay", 48.4001, -89.3168, 107909},
        // Not libgeonames': Akko as the other data sources give it, beside libgeonames' Akkol.
        {"Akko", "North District", "Israel", "Asia/Jerusalem", 32.9281, 35.0818, 48303},
        {"Akkol", "Aqmola", "Kazakhstan", "Asia/Almaty", 52.0000, 70.9333, 15000},
        // No tzdata has this zone: a city of a newer data set than the system's zones.
        {"Nowhere Bay", "Nowhere", "Atlantis", "Atlantic/Nowhere_Bay", 10.0, -30.0, 1000},
    };
};

}  // namespace orvadel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/tzdata_places.h"

#include <QFile>
#include <QRegularExpression>
#include <cstdlib>

namespace orvadel {
namespace {

// Degrees from the digits of one coordinate: DD[D]MM or DD[D]MMSS.
double Degrees(const QString& sign, const QString& digits, int degreeDigits) {
    const double degrees = digits.left(degreeDigits).toDouble();
    const double minutes = digits.mid(degreeDigits, 2).toDouble();
    const double seconds = digits.size() > degreeDigits + 2 ? digits.mid(degreeDigits + 2, 2).toDouble() : 0.0;
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    return sign == QLatin1String("-") ? -value : value;
}

}  // namespace

std::optional<astro::Place> PlaceInZoneTable(const QString& table, const QString& zone) {
    static const QRegularExpression coordinates(QStringLiteral(R"(^([+-])(\d{4}|\d{6})([+-])(\d{5}|\d{7})$)"));
    for (const QStringView line : QStringView(table).split(u'\n')) {
        if (line.startsWith(u'#')) continue;
        const auto columns = line.split(u'\t');
        if (columns.size() < 3 || columns[2] != zone) continue;
        const auto match = coordinates.match(columns[1].toString());
        if (!match.hasMatch() || match.capturedLength(2) + 1 != match.capturedLength(4)) return std::nullopt;
        return astro::Place{Degrees(match.captured(1), match.captured(2), 2),
                            Degrees(match.captured(3), match.captured(4), 3)};
    }
    return std::nullopt;
}

std::optional<astro::Place> TzdataPlaceOf(const QString& zone, const std::filesystem::path& folder) {
    for (const char* name : {"zone1970.tab", "zone.tab"}) {
        QFile file(QString::fromStdString((folder / name).string()));
        if (!file.open(QIODevice::ReadOnly)) continue;
        if (const auto place = PlaceInZoneTable(QString::fromUtf8(file.read(4 << 20)), zone)) return place;
    }
    return std::nullopt;
}

std::filesystem::path TzdataFolder() {
    const char* folder = std::getenv("TZDIR");
    return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path("/usr/share/zoneinfo");
}

}  // namespace orvadel

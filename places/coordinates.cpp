// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/coordinates.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <string>

namespace orvadel {
namespace {

// Digits with at most one dot and an optional sign: what std::from_chars
// would take besides (exponents, "inf", "nan") is not a number of degrees.
bool IsDecimal(const std::string& text) {
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    bool digits = false, dot = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') digits = true;
        else if (c == '.' && !dot) dot = true;
        else return false;
    }
    return digits;
}

bool IsZoneName(const QString& zone) {
    if (zone.isEmpty() || zone.size() > 64 || zone.startsWith(QLatin1Char('/')) || zone.contains(QLatin1String("..")))
        return false;
    for (const QChar c : zone) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                             u == '/' || u == '_' || u == '-' || u == '+';
        if (!allowed) return false;
    }
    return true;
}

}  // namespace

bool IsWellFormedZoneName(const QString& zone) { return IsZoneName(zone); }

std::optional<double> ParseDegreesNumber(const QString& text, double limit) {
    std::string number = text.trimmed().toStdString();
    if (!IsDecimal(number)) return std::nullopt;
    // from_chars takes no leading '+'.
    if (number[0] == '+') number.erase(0, 1);
    double degrees = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), degrees);
    if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    if (!std::isfinite(degrees) || std::fabs(degrees) > limit) return std::nullopt;
    return degrees;
}

QString DegreesNumber(double degrees) {
    // The shortest fixed form that reads back as the same double: never an
    // exponent, which ParseDegreesNumber refuses. The smallest double in this
    // form has 324 digits after the point.
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, degrees, std::chars_format::fixed);
    if (error != std::errc{}) return {};
    return QString::fromLatin1(text, static_cast<qsizetype>(end - text));
}

bool LooksLikeCoordinates(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return false;
    const QChar first = trimmed.front();
    return first.isDigit() || first == QLatin1Char('+') || first == QLatin1Char('-') || first == QLatin1Char('.');
}

std::optional<Coordinates> ParseCoordinates(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2 && parts.size() != 3) return std::nullopt;
    const auto latitude = ParseDegreesNumber(parts[0], 90.0);
    const auto longitude = ParseDegreesNumber(parts[1], 180.0);
    if (!latitude || !longitude) return std::nullopt;
    Coordinates coordinates{astro::Place{*latitude, *longitude}, {}};
    if (parts.size() == 3) {
        coordinates.zone = parts[2].trimmed();
        if (!IsZoneName(coordinates.zone)) return std::nullopt;
    }
    return coordinates;
}

}  // namespace orvadel

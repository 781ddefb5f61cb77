// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/tzdata_places.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "system/bounded_read.h"

namespace orvadel {
namespace {

namespace fs = std::filesystem;

// zone1970.tab and zone.tab are about 20 kB, tzdata.zi about 110 kB.
constexpr qsizetype kLargestTable = 1 << 20;
// Links lead on to links only in a damaged tzdata; a loop must still end.
constexpr int kMostLinks = 8;

// Degrees from the digits of one coordinate, DD[D]MM or DD[D]MMSS, or nullopt
// for minutes or seconds past 59 or degrees past `limit`.
std::optional<double> Degrees(const QString& sign, const QString& digits, int degreeDigits, double limit) {
    const int degrees = digits.left(degreeDigits).toInt();
    const int minutes = digits.mid(degreeDigits, 2).toInt();
    const int seconds = digits.size() > degreeDigits + 2 ? digits.mid(degreeDigits + 2, 2).toInt() : 0;
    if (minutes > 59 || seconds > 59) return std::nullopt;
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    if (value > limit) return std::nullopt;
    return sign == QLatin1String("-") ? -value : value;
}

// Whether `file` is a zone file: a regular file that begins with "TZif", as
// glibc requires before it takes one. Read without waiting, as any file
// named by the environment.
bool IsZoneFile(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    char magic[4] = {};
    const bool zone = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && read(fd, magic, sizeof magic) == 4 &&
                      QByteArray(magic, 4) == "TZif";
    close(fd);
    return zone;
}

// `file`'s path under `folder` as a zone name, or nullopt when it lies
// elsewhere. Debian also keeps each zone under posix/ and right/.
std::optional<QString> NameUnder(const fs::path& file, const fs::path& folder) {
    fs::path base = folder.lexically_normal();
    if (!base.has_filename()) base = base.parent_path();  // "zoneinfo/" as "zoneinfo"
    const fs::path relative = file.lexically_normal().lexically_relative(base);
    if (relative.empty() || relative == "." || *relative.begin() == "..") return std::nullopt;
    fs::path name = relative;
    if (const auto first = *relative.begin(); (first == "posix" || first == "right") &&
                                              std::distance(relative.begin(), relative.end()) > 1)
        name = relative.lexically_relative(first);
    return QString::fromStdString(name.generic_string());
}

// The zone name of a zone file: its place under `folder`, or under the
// place a chain of symbolic links leads it to (/etc/localtime), or the real
// place of either when the folder itself is reached through a link.
std::optional<QString> ZoneNameOfFile(const fs::path& file, const fs::path& folder) {
    const fs::path folders[] = {folder, "/usr/share/zoneinfo"};
    std::error_code error;
    fs::path at = file;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        for (const fs::path& base : folders)
            if (const auto name = NameUnder(at, base)) return name;
        if (!fs::is_symlink(at, error)) break;
        const fs::path target = fs::read_symlink(at, error);
        if (error) break;
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    const fs::path real = fs::canonical(file, error);
    if (error) return std::nullopt;
    for (const fs::path& base : folders) {
        const fs::path realBase = fs::canonical(base, error);
        if (error) continue;
        if (const auto name = NameUnder(real, realBase)) return name;
    }
    return std::nullopt;
}

std::optional<astro::Place> PlaceInTables(const QString (&tables)[2], const QString& zone) {
    for (const QString& table : tables)
        if (const auto place = PlaceInZoneTable(table, zone)) return place;
    return std::nullopt;
}

}  // namespace

namespace {

// The coordinates of one row's second column, ±DDMM±DDDMM or ±DDMMSS±DDDMMSS.
std::optional<astro::Place> RowPlace(QStringView column) {
    static const QRegularExpression coordinates(QStringLiteral(R"(^([+-])(\d{4}|\d{6})([+-])(\d{5}|\d{7})$)"));
    const auto match = coordinates.match(column.toString());
    if (!match.hasMatch() || match.capturedLength(2) + 1 != match.capturedLength(4)) return std::nullopt;
    const auto latitude = Degrees(match.captured(1), match.captured(2), 2, 90.0);
    const auto longitude = Degrees(match.captured(3), match.captured(4), 3, 180.0);
    if (!latitude || !longitude) return std::nullopt;
    return astro::Place{*latitude, *longitude};
}

// The angle between two places seen from the Earth's centre, in radians.
double Separation(astro::Place a, astro::Place b) {
    constexpr double kRadians = 3.14159265358979323846 / 180.0;
    const double dLatitude = (b.latitude - a.latitude) * kRadians;
    const double dLongitude = (b.longitude - a.longitude) * kRadians;
    const double h = std::sin(dLatitude / 2) * std::sin(dLatitude / 2) +
                     std::cos(a.latitude * kRadians) * std::cos(b.latitude * kRadians) * std::sin(dLongitude / 2) *
                         std::sin(dLongitude / 2);
    return 2 * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace

std::optional<astro::Place> PlaceInZoneTable(const QString& table, const QString& zone) {
    for (const QStringView line : QStringView(table).split(u'\n')) {
        if (line.startsWith(u'#')) continue;
        const auto columns = line.split(u'\t');
        if (columns.size() < 3 || columns[2] != zone) continue;
        return RowPlace(columns[1]);
    }
    return std::nullopt;
}

std::optional<QString> NearestZoneInTable(const QString& table, astro::Place where) {
    std::optional<QString> nearest;
    double best = 0;
    for (const QStringView line : QStringView(table).split(u'\n')) {
        if (line.startsWith(u'#')) continue;
        const auto columns = line.split(u'\t');
        if (columns.size() < 3 || columns[2].isEmpty()) continue;
        const auto place = RowPlace(columns[1]);
        if (!place) continue;
        const double separation = Separation(where, *place);
        if (nearest && separation >= best) continue;
        nearest = columns[2].toString();
        best = separation;
    }
    return nearest;
}

std::optional<QString> NearestZoneCity(astro::Place where, const fs::path& folder) {
    for (const char* name : {"zone1970.tab", "zone.tab"})
        if (const auto bytes = ReadTzdataFile(folder / name, kLargestTable))
            if (auto zone = NearestZoneInTable(QString::fromUtf8(*bytes), where)) return zone;
    return std::nullopt;
}

std::optional<QString> LinkTargetInTzdataZi(const QString& text, const QString& link) {
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (!line.startsWith(u"L ")) continue;
        const auto fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() >= 3 && fields[2] == link) return fields[1].toString();
    }
    return std::nullopt;
}

QString CanonicalZone(const QString& zone, const fs::path& folder) {
    if (zone.isEmpty() || zone.startsWith(u'/') || zone.contains(QLatin1String(".."))) return zone;
    QString name = zone;
    if (const auto zi = ReadTzdataFile(folder / "tzdata.zi", kLargestTable)) {
        const QString text = QString::fromUtf8(*zi);
        for (int hop = 0; hop < kMostLinks; ++hop) {
            const auto target = LinkTargetInTzdataZi(text, name);
            if (!target || *target == name) break;
            name = *target;
        }
        if (name != zone) return name;
    }
    // Without tzdata.zi, or for a link it does not list, the files say.
    std::error_code error;
    const fs::path realFolder = fs::canonical(folder, error);
    if (error) return zone;
    const fs::path real = fs::canonical(folder / zone.toStdString(), error);
    if (error) return zone;
    return NameUnder(real, realFolder).value_or(zone);
}

std::optional<astro::Place> TzdataPlaceOf(const QString& zone, const fs::path& folder) {
    QString tables[2];
    for (int which = 0; which < 2; ++which)
        if (const auto bytes = ReadTzdataFile(folder / (which == 0 ? "zone1970.tab" : "zone.tab"), kLargestTable))
            tables[which] = QString::fromUtf8(*bytes);
    if (tables[0].isEmpty() && tables[1].isEmpty()) return std::nullopt;
    if (const auto place = PlaceInTables(tables, zone)) return place;
    const QString canonical = CanonicalZone(zone, folder);
    return canonical == zone ? std::nullopt : PlaceInTables(tables, canonical);
}

QString LocalZoneName(const char* tz, const fs::path& folder, const fs::path& localtime,
                      const fs::path& timezone) {
    const QString utc = QStringLiteral("UTC");
    if (tz == nullptr) {
        if (!IsZoneFile(localtime)) return utc;  // glibc keeps UTC without it
        if (const auto name = ZoneNameOfFile(localtime, folder)) return *name;
        // A copy of a zone's file: Debian writes the zone's name beside it.
        if (const auto text = ReadTzdataFile(timezone, 4096)) {
            const QString name = QString::fromUtf8(*text).section(u'\n', 0, 0).trimmed();
            if (!name.isEmpty() && !name.startsWith(u'/') && !name.contains(QLatin1String("..")) &&
                IsZoneFile(folder / name.toStdString()))
                return name;
        }
        return QString::fromStdString(localtime.string());
    }
    std::string value = tz;
    if (!value.empty() && value.front() == ':') value.erase(0, 1);
    if (value.empty()) return utc;
    const fs::path file = value.front() == '/' ? fs::path(value) : folder / value;
    if (IsZoneFile(file))
        if (const auto name = ZoneNameOfFile(file, folder)) return *name;
    // A POSIX rule, or a file outside tzdata: named as it was written.
    return QString::fromLocal8Bit(value.c_str());
}

std::optional<QByteArray> ReadTzdataFile(const fs::path& file, qsizetype limit) {
    // O_NONBLOCK keeps open() from waiting for a FIFO's writer as well.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<QByteArray> bytes;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= limit) {
        BoundedRead read = ReadWithoutWaiting(fd, limit);
        if (read.outcome == BoundedRead::Outcome::Whole) bytes = std::move(read.bytes);
    }
    close(fd);
    return bytes;
}

fs::path TzdataFolder() {
    const char* folder = std::getenv("TZDIR");
    return folder && *folder ? fs::path(folder) : fs::path("/usr/share/zoneinfo");
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/zone_file_check.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "system/translation.h"
#include "system/tzdata_places.h"

namespace orvadel {
namespace fs = std::filesystem;

namespace {

// Far more than any zone of tzdata takes (the largest are a few KiB).
constexpr qsizetype kLargestZoneFile = 256 * 1024;
constexpr qsizetype kHeaderLength = 44;

struct Header {
    char version;
    std::uint64_t isut, isstd, leaps, times, types, chars;
};

std::uint64_t BigEndian32(const QByteArray& bytes, qsizetype at) {
    std::uint64_t value = 0;
    for (qsizetype i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<Header> HeaderAt(const QByteArray& bytes, qsizetype at) {
    if (bytes.size() - at < kHeaderLength || bytes.mid(at, 4) != "TZif") return std::nullopt;
    const auto count = [&](int index) { return BigEndian32(bytes, at + 20 + 4 * index); };
    return Header{bytes[at + 4], count(0), count(1), count(2), count(3), count(4), count(5)};
}

// The length of the data block after `header`, whose times take `timeSize` octets.
std::uint64_t BlockLength(const Header& header, std::uint64_t timeSize) {
    return header.times * (timeSize + 1) + header.types * 6 + header.chars + header.leaps * (timeSize + 4) +
           header.isstd + header.isut;
}

std::optional<QString> BlockDamage(const QByteArray& bytes, qsizetype at, const Header& header,
                                   std::uint64_t timeSize) {
    if (header.types == 0) return Translate("Messages", "it holds no local time types");
    if (header.chars == 0) return Translate("Messages", "it holds no time zone abbreviations");
    if ((header.isut != 0 && header.isut != header.types) || (header.isstd != 0 && header.isstd != header.types))
        return Translate("Messages", "its counts disagree");
    if (static_cast<std::uint64_t>(bytes.size() - at) < BlockLength(header, timeSize))
        return Translate("Messages", "it is cut short");
    const qsizetype indices = at + static_cast<qsizetype>(header.times * timeSize);
    for (qsizetype i = 0; i < static_cast<qsizetype>(header.times); ++i)
        if (static_cast<unsigned char>(bytes[indices + i]) >= header.types)
            return Translate("Messages", "a change of the clocks names a local time type it does not hold");
    const qsizetype types = indices + static_cast<qsizetype>(header.times);
    for (qsizetype i = 0; i < static_cast<qsizetype>(header.types); ++i)
        if (static_cast<unsigned char>(bytes[types + 6 * i + 5]) >= header.chars)
            return Translate("Messages", "a local time type names an abbreviation it does not hold");
    return std::nullopt;
}

}  // namespace

std::optional<QString> ZoneFileDamage(const QByteArray& bytes) {
    const auto first = HeaderAt(bytes, 0);
    if (!first) {
        if (bytes.startsWith("TZif") || QByteArray("TZif").startsWith(bytes.left(4)))
            return Translate("Messages", "it is cut short");
        return Translate("Messages", "it is not a TZif file");
    }
    // Version 1 has only the 32-bit block. A later version's reader skips
    // that block by its counts and reads the 64-bit one after it, then the
    // footer: a rule for the times past the last change, between newlines.
    if (first->version == '\0') return BlockDamage(bytes, kHeaderLength, *first, 4);
    const std::uint64_t skipped = kHeaderLength + BlockLength(*first, 4);
    if (skipped > static_cast<std::uint64_t>(bytes.size())) return Translate("Messages", "it is cut short");
    const auto at = static_cast<qsizetype>(skipped);
    const auto second = HeaderAt(bytes, at);
    if (!second) {
        if (bytes.size() - at < kHeaderLength) return Translate("Messages", "it is cut short");
        return Translate("Messages", "its second header is not a TZif header");
    }
    if (auto damage = BlockDamage(bytes, at + kHeaderLength, *second, 8)) return damage;
    const qsizetype footer = at + kHeaderLength + static_cast<qsizetype>(BlockLength(*second, 8));
    if (footer >= bytes.size() || bytes[footer] != '\n' || bytes.indexOf('\n', footer + 1) < 0)
        return Translate("Messages", "it is cut short");
    return std::nullopt;
}

std::optional<fs::path> ZoneFileOf(const char* tz, const fs::path& folder, const fs::path& localtime) {
    // In glibc's order: an empty $TZ is "Universal", and only then is a
    // leading ':' dropped, so that ":" alone reads no file at all.
    std::string name;
    if (!tz) {
        name = localtime.string();
    } else {
        name = *tz ? tz : "Universal";
        if (name.front() == ':') name.erase(0, 1);
        if (name.empty()) return std::nullopt;
    }
    const fs::path file = fs::path(name).is_absolute() ? fs::path(name) : folder / name;
    std::error_code error;
    if (!fs::exists(file, error)) return std::nullopt;
    return file;
}

std::optional<QString> DamagedLocalZone(const char* tz, const fs::path& folder, const fs::path& localtime) {
    const auto file = ZoneFileOf(tz, folder, localtime);
    if (!file) return std::nullopt;
    const auto bytes = ReadTzdataFile(*file, kLargestZoneFile);
    const std::optional<QString> damage =
        bytes ? ZoneFileDamage(*bytes)
              : Translate("Messages", "it is not a regular file that can be read, of at most 256 KiB");
    if (!damage) return std::nullopt;
    return Translate("Messages", "the time zone file %1 is damaged (%2); the dates and hours are reckoned in UTC")
        .arg(QString::fromStdString(file->string()), *damage);
}

std::optional<QString> KeepLocalTimeSafe() {
    const fs::path folder = TzdataFolder();
    auto damage = DamagedLocalZone(std::getenv("TZ"), folder);
    if (!damage) return std::nullopt;
    // tzdata's own UTC, under the name the messages then give; else a rule
    // that needs no file, where a folder of zones lacks UTC or holds a
    // damaged one; else that rule away from such a folder.
    if (ZoneFileOf("UTC", folder) && !DamagedLocalZone("UTC", folder)) {
        setenv("TZ", "UTC", 1);
    } else {
        if (DamagedLocalZone("UTC0", folder)) unsetenv("TZDIR");
        setenv("TZ", "UTC0", 1);
    }
    tzset();
    return damage;
}

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void PutBack(const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
}

}  // namespace

LocalTimeGuard::LocalTimeGuard() : tz_(Variable("TZ")), tzdir_(Variable("TZDIR")) {}

std::optional<QString> LocalTimeGuard::Check() {
    PutBack("TZ", tz_);
    PutBack("TZDIR", tzdir_);
    std::optional<QString> damage = KeepLocalTimeSafe();
    if (!damage) {
        // glibc reads the file again only when asked: $TZ may have been UTC
        // until now, or the file replaced under the same name.
        tzset();
        said_.reset();
        return std::nullopt;
    }
    if (damage == said_) return std::nullopt;
    said_ = damage;
    return damage;
}

}  // namespace orvadel

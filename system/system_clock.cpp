// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/system_clock.h"

#include <QDate>
#include <QLocale>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "system/standard_time.h"
#include "system/tzdata_places.h"

namespace orvadel {
namespace {

QDate ToQDate(CivilDate date) {
    const auto ymd = date.Ymd();
    return QDate(int{ymd.year()}, static_cast<int>(unsigned{ymd.month()}),
                 static_cast<int>(unsigned{ymd.day()}));
}

// The local time of `moment` by the C library's rules, after taking up a $TZ
// that may have changed: glibc's localtime_r reads $TZ only once by itself.
std::optional<std::tm> LocalTm(std::time_t moment) {
    tzset();
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return std::nullopt;
    return local;
}

}  // namespace

CivilDate SystemClock::Today() const {
    const auto local = LocalTm(std::time(nullptr));
    if (!local) throw std::out_of_range("the clock lies outside the years the C library can convert");
    return CivilDate::FromYmd(local->tm_year + 1900, static_cast<unsigned>(local->tm_mon + 1),
                              static_cast<unsigned>(local->tm_mday));
}

QString SystemClock::ShortDate(CivilDate date) const {
    return QLocale::system().toString(ToQDate(date), QLocale::ShortFormat);
}

QString SystemClock::LongDate(CivilDate date) const {
    return QLocale::system().toString(ToQDate(date), QLocale::LongFormat);
}

// Qt's own locale data, whatever the system has installed; a language Qt
// does not know comes back as the C locale.
QString SystemClock::LongDateIn(CivilDate date, const QString& language) const {
    const QLocale locale(language);
    if (locale.language() == QLocale::C) return LongDate(date);
    return locale.toString(ToQDate(date), QLocale::LongFormat);
}

Instant SystemClock::Now() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffsetAt(Instant moment) const {
    // The same rules that give Today(), so that the date, the sunset and
    // --at never disagree, and agree with date(1) for every $TZ glibc takes.
    const auto local = LocalTm(static_cast<std::time_t>(moment.time_since_epoch().count()));
    return std::chrono::seconds{local ? local->tm_gmtoff : 0};
}

std::chrono::seconds SystemClock::StandardOffsetAt(Instant moment) const {
    return StandardOffsetOf(moment, [](Instant at) {
        const auto local = LocalTm(static_cast<std::time_t>(at.time_since_epoch().count()));
        return local ? ZoneReading{std::chrono::seconds{local->tm_gmtoff}, local->tm_isdst > 0}
                     : ZoneReading{std::chrono::seconds{0}, false};
    });
}

QString SystemClock::ZoneId() const { return LocalZoneName(std::getenv("TZ"), TzdataFolder()); }

std::optional<astro::Place> SystemClock::ZonePlace() const { return TzdataPlaceOf(ZoneId(), TzdataFolder()); }

}  // namespace orvadel

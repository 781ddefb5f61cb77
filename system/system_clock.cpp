// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/system_clock.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <ctime>

#include "system/tzdata_places.h"

namespace orvadel {
namespace {

QDate ToQDate(CivilDate date) {
    const auto ymd = date.Ymd();
    return QDate(int{ymd.year()}, static_cast<int>(unsigned{ymd.month()}),
                 static_cast<int>(unsigned{ymd.day()}));
}

}  // namespace

CivilDate SystemClock::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CivilDate::FromYmd(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                              static_cast<unsigned>(local.tm_mday));
}

QString SystemClock::ShortDate(CivilDate date) const {
    return QLocale::system().toString(ToQDate(date), QLocale::ShortFormat);
}

QString SystemClock::LongDate(CivilDate date) const {
    return QLocale::system().toString(ToQDate(date), QLocale::LongFormat);
}

Instant SystemClock::Now() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffsetAt(Instant moment) const {
    const QDateTime at = QDateTime::fromSecsSinceEpoch(moment.time_since_epoch().count(), Qt::UTC);
    return std::chrono::seconds{QTimeZone::systemTimeZone().offsetFromUtc(at)};
}

QString SystemClock::ZoneId() const { return QString::fromUtf8(QTimeZone::systemTimeZoneId()); }

std::optional<astro::Place> SystemClock::ZonePlace() const { return TzdataPlaceOf(ZoneId(), TzdataFolder()); }

}  // namespace orvadel

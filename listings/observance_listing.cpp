// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/observance_listing.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

#include "calendar/badi_patterns.h"
#include "calendar/observances.h"
#include "compose/compose.h"

namespace orvadel {
namespace {

constexpr std::array<const char*, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString BadiText(CivilDate date, BadiCalendar calendar) {
    return FormatBadiText(date, QStringLiteral("d mmma y"), calendar);
}

// Work suspended and the hour of commemoration, or the last day of a span.
QString Notes(const Observance& day) {
    QStringList notes;
    if (day.first != day.last)
        notes << QStringLiteral("until %1 (%2 days)").arg(IsoDate(day.last.Days())).arg(day.last.DaysSince(day.first) + 1);
    if (day.workSuspended) notes << QStringLiteral("work suspended");
    if (!day.commemoration.empty()) notes << QStringLiteral("commemorated ") + FromView(day.commemoration);
    return notes.join(QStringLiteral("; "));
}

// Columns padded to their widest entry, so that names and notes line up.
QByteArray Listing(const QString& title, const std::vector<Observance>& days, BadiCalendar calendar) {
    QList<QStringList> rows;
    for (const Observance& day : days)
        rows << QStringList{IsoDate(day.first.Days()),
                            QString::fromLatin1(kWeekdays[day.first.Weekday().c_encoding()]),
                            BadiText(day.first, calendar), FromView(day.name), Notes(day)};
    std::array<qsizetype, 4> widths{};
    for (const QStringList& row : rows)
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], row[static_cast<qsizetype>(column)].size());
    QString text = title + QLatin1Char('\n');
    for (const QStringList& row : rows) {
        QString line;
        for (std::size_t column = 0; column < widths.size(); ++column)
            line += row[static_cast<qsizetype>(column)].leftJustified(widths[column]) + QStringLiteral("  ");
        text += (line + row[4]).trimmed() + QLatin1Char('\n');
    }
    return text.toUtf8();
}


std::vector<Observance> OfKind(BadiYear year, BadiCalendar calendar, bool holyDays) {
    std::vector<Observance> days = ObservancesOf(year, calendar);
    std::erase_if(days, [&](const Observance& day) { return (day.kind == ObservanceKind::HolyDay) != holyDays; });
    return days;
}

}  // namespace

bool IsProvisional(BadiYear year, BadiCalendar calendar, bool toTheNextNawRuz) {
    // The year that begins on the last published Naw-Rúz ends on a computed one.
    const BadiYear lastPublished = BadiYearBeginningIn(kLastOfficialEquinoxYear);
    return calendar == BadiCalendar::Equinox && (year > lastPublished || (toTheNextNawRuz && year == lastPublished));
}

QString ListingTitle(const char* what, BadiYear year, BadiCalendar calendar, bool provisional) {
    QString title = QStringLiteral("%1 of %2 BE, %3 calendar")
                        .arg(QString::fromUtf8(what))
                        .arg(year)
                        .arg(calendar == BadiCalendar::Equinox ? QStringLiteral("equinox") : QStringLiteral("fixed"));
    if (provisional)
        title += QStringLiteral(" (computed by this program, provisional until officially published)");
    return title;
}

QByteArray HolyDayListing(BadiYear year, BadiCalendar calendar) {
    return Listing(ListingTitle("Holy Days", year, calendar, IsProvisional(year, calendar, false)), OfKind(year, calendar, true), calendar);
}

QByteArray FeastListing(BadiYear year, BadiCalendar calendar) {
    return Listing(ListingTitle("Feasts", year, calendar, IsProvisional(year, calendar, true)), OfKind(year, calendar, false), calendar);
}

}  // namespace orvadel

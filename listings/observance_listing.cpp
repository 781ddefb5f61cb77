// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/observance_listing.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

#include "calendar/badi_patterns.h"
#include "calendar/observances.h"
#include "compose/compose.h"
#include "listings/listing_words.h"

namespace orvadel {
namespace {

// Work suspended and the hour of commemoration, or the last day of a span;
// "provisional" on a day reckoned here, when the title cannot say it of all.
QString Notes(const Observance& day, bool markProvisional) {
    QStringList notes;
    if (markProvisional && day.provisional) notes << QStringLiteral("provisional");
    if (day.first != day.last)
        notes << QStringLiteral("until %1 (%2 days)").arg(IsoDate(day.last.Days())).arg(day.last.DaysSince(day.first) + 1);
    if (day.workSuspended) notes << QStringLiteral("work suspended");
    if (!day.commemoration.empty()) notes << QStringLiteral("commemorated ") + FromView(day.commemoration);
    return notes.join(QStringLiteral("; "));
}

// Columns padded to their widest entry, so that names and notes line up.
// The title says "provisional" of a list whose every day is; of a list that
// holds some, each of those says it.
QByteArray Listing(const char* what, BadiYear year, BadiCalendar calendar, const std::vector<Observance>& days) {
    const auto provisional = [](const Observance& day) { return day.provisional; };
    const bool all = !days.empty() && std::all_of(days.begin(), days.end(), provisional);
    const bool some = std::any_of(days.begin(), days.end(), provisional);
    QString title = ListingTitle(what, year, calendar, all);
    if (some && !all) title += QStringLiteral(" (days marked provisional are computed by this program)");
    QList<QStringList> rows;
    for (const Observance& day : days)
        rows << QStringList{IsoDate(day.first.Days()),
                            WeekdayAbbreviation(day.first.Weekday()),
                            QString::fromStdString(ListedBadiDate(day.badi)), QString::fromStdString(ListedName(day)),
                            Notes(day, !all)};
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


// Naw-Rúz, which is also the Feast of Bahá, belongs to both lists.
std::vector<Observance> OfKind(BadiYear year, BadiCalendar calendar, bool holyDays) {
    std::vector<Observance> days = ObservancesOf(year, calendar);
    std::erase_if(days, [&](const Observance& day) {
        return holyDays ? day.kind != ObservanceKind::HolyDay : !IsFeastListed(day);
    });
    return days;
}

}  // namespace

QString ListingTitle(const char* what, BadiYear year, BadiCalendar calendar, bool provisional) {
    QString title = QStringLiteral("%1 of %2 BE, %3 calendar")
                        .arg(QString::fromUtf8(what))
                        .arg(year)
                        .arg(CalendarWord(calendar));
    if (provisional)
        title += QStringLiteral(" (computed by this program, provisional until officially published)");
    return title;
}

QByteArray HolyDayListing(BadiYear year, BadiCalendar calendar) {
    return Listing("Holy Days", year, calendar, OfKind(year, calendar, true));
}

QByteArray FeastListing(BadiYear year, BadiCalendar calendar) {
    return Listing("Feasts", year, calendar, OfKind(year, calendar, false));
}

}  // namespace orvadel

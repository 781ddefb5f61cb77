// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/fast_listing.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <array>

#include "calendar/day_hours.h"
#include "calendar/observances.h"
#include "compose/compose.h"
#include "listings/listing_names.h"
#include "listings/listing_words.h"
#include "listings/observance_listing.h"
#include "system/translation.h"

namespace orvadel {

// Collects every cell as text first, then measures the columns, then prints, because no line can
// be padded before the widest cell of each column is known.
QByteArray FastListing(BadiYear year, BadiCalendar calendar, const ListingPlace& place) {
    const std::vector<Observance> days = ObservancesOf(year, calendar);
    const auto fast = std::find_if(days.begin(), days.end(),
                                   [](const Observance& day) { return day.kind == ObservanceKind::Fast; });
    // Every year has its Fast; the search cannot miss.
    QString text = ListingTitle(QT_TRANSLATE_NOOP("Listings", "The Fast"), year, calendar, fast->provisional) +
                   Translate("Listings", ", %1").arg(PlaceInTitle(place)) +
                   QLatin1Char('\n');
    // The heads are the first row, so a translated head longer than the cells below widens its
    // column too.
    QList<QStringList> rows{{Translate("Listings", "date"), Translate("Listings", "day"),
                             Translate("Listings", "Badí' date"), Translate("Listings", "sunrise"),
                             Translate("Listings", "sunset"), Translate("Listings", "fast")}};
    bool anyByClock = false;
    for (CivilDate date = fast->first; date <= fast->last; date = date.PlusDays(1)) {
        const FastingHours hours = FastingHoursOf(date.Days(), place.where, place.offset);
        // One day kept by the clock, at either end, is enough to call for the closing line.
        anyByClock = anyByClock || hours.sunriseByClock || hours.sunsetByClock;
        // Each hour marked on its own: a real sunset is the day's end, and never starred.
        const auto mark = [](bool byClock) { return byClock ? QStringLiteral("*") : QString(); };
        // The cells follow the order of the heads. The asterisk belongs to its cell, so it counts
        // towards the width.
        rows << QStringList{IsoDate(date.Days()), WeekdayAbbreviation(date.Weekday()),
                            BadiDateText(ToBadiDate(date, calendar)),
                            ClockTime(hours.sunrise, place.offset) + mark(hours.sunriseByClock),
                            ClockTime(hours.sunset, place.offset) + mark(hours.sunsetByClock),
                            DurationBetween(hours.sunrise, hours.sunset, place.offset)};
    }
    // Both loops below run over this size, so it must equal the number of cells in each row; the
    // widths start at zero.
    std::array<qsizetype, 6> widths{};
    for (const QStringList& row : rows)
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], DisplayWidth(row[static_cast<qsizetype>(column)]));
    for (const QStringList& row : rows) {
        QString line;
        // Two spaces part the columns: a date column 10 wide puts the weekday at column 13.
        for (std::size_t column = 0; column < widths.size(); ++column)
            line += PaddedTo(row[static_cast<qsizetype>(column)], widths[column]) + QStringLiteral("  ");
        // Trimming drops the gap and padding after the last column.
        text += line.trimmed() + QLatin1Char('\n');
    }
    // Added after the table is laid out, so this long line does not widen the first column.
    if (anyByClock)
        text += (place.where ? Translate("Listings", "* the Sun does not rise or set that day: the hours by the clock")
                             : Translate("Listings", "* no place is known: the hours by the clock")) +
                QLatin1Char('\n');
    return text.toUtf8();
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/observance_listing.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

#include "calendar/badi_patterns.h"
#include "calendar/observances.h"
#include "compose/compose.h"
#include "listings/day_hours_text.h"
#include "listings/listing_names.h"
#include "listings/listing_words.h"
#include "listings/terminal_lines.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// Work suspended and the hour of commemoration, or the last day of a span;
// "provisional" on a day reckoned here, when the title cannot say it of all.
QString Notes(const Observance& day, bool markProvisional, const std::optional<ListingPlace>& place) {
    QStringList notes;
    if (markProvisional && day.provisional) notes << Translate("Listings", "provisional");
    if (day.first != day.last)
        notes << Translate("Listings", "until %1 (%2 days)").arg(IsoDate(day.last.Days())).arg(day.last.DaysSince(day.first) + 1);
    if (day.workSuspended) notes << Translate("Listings", "work suspended");
    if (place && day.hour.from != CommemorationHour::From::None)
        notes << Translate("Listings", "commemorated %1").arg(CommemorationText(day, *place));
    else if (!day.commemoration.empty())
        notes << Translate("Listings", "commemorated %1").arg(CommemorationWords(day));
    return notes.join(Translate("Listings", "; "));
}

// Columns padded to their widest entry, so that names and notes line up.
// The title says "provisional" of a list whose every day is; of a list that
// holds some, each of those says it.
QByteArray Listing(const char* what, BadiYear year, BadiCalendar calendar, const std::vector<Observance>& days,
                   const std::optional<ListingPlace>& place, LineWidth width) {
    const auto provisional = [](const Observance& day) { return day.provisional; };
    const bool all = !days.empty() && std::all_of(days.begin(), days.end(), provisional);
    const bool some = std::any_of(days.begin(), days.end(), provisional);
    QString title = ListingTitle(what, year, calendar, all);
    if (some && !all) title += Translate("Listings", " (days marked provisional are computed by this program)");
    // The place on a line of its own, so that the first line reads the same with or without one.
    if (place) title += QLatin1Char('\n') + Translate("Listings", "Hours %1").arg(PlaceInTitle(*place));
    QList<QStringList> rows;
    for (const Observance& day : days) {
        QStringList row{IsoDate(day.first.Days()), WeekdayAbbreviation(day.first.Weekday()),
                        BadiDateText(day.badi)};
        row << ObservanceTitle(day);
        // The Fast begins with its first fasting, at sunrise, not at the sunset before.
        if (place)
            row << (day.kind == ObservanceKind::Fast ? FastBeginsText(day.first, *place) : DayBeginsText(day.first, *place));
        rows << (row << Notes(day, !all, place));
    }
    const qsizetype columns = place ? 5 : 4;  // padded; the notes close the line
    std::array<qsizetype, 5> widths{};
    for (const QStringList& row : rows)
        for (qsizetype column = 0; column < columns; ++column)
            widths[static_cast<std::size_t>(column)] =
                std::max(widths[static_cast<std::size_t>(column)], DisplayWidth(row[column]));
    const auto day = [&](const QStringList& row, qsizetype upTo) {
        QString line;
        for (qsizetype column = 0; column < upTo; ++column)
            line += PaddedTo(row[column], widths[static_cast<std::size_t>(column)]) + QStringLiteral("  ");
        return line;
    };
    QString text = FittedTo(title, width) + QLatin1Char('\n');
    // One line a day, unless the terminal is narrower: then every day's notes
    // go under it, indented past its date, so that the days still read as a
    // column and no line runs over the edge; and when the day's hour of
    // beginning does not fit beside its name either, it leads the notes.
    const auto fitting = [&](qsizetype upTo, bool withNotes) {
        return !width || std::all_of(rows.begin(), rows.end(), [&](const QStringList& row) {
            return DisplayWidth((day(row, upTo) + (withNotes ? row[columns] : QString())).trimmed()) <= *width;
        });
    };
    if (fitting(columns, true)) {
        for (const QStringList& row : rows) text += (day(row, columns) + row[columns]).trimmed() + QLatin1Char('\n');
        return text.toUtf8();
    }
    const qsizetype indent = widths[0] + 2;
    const qsizetype headColumns = !place || fitting(columns, false) ? columns : columns - 1;
    const QString separator = Translate("Listings", "; ");
    for (const QStringList& row : rows) {
        QStringList lines = FoldedLine(day(row, headColumns).trimmed(), *width, indent);
        QStringList notes;
        if (!row[columns].isEmpty()) notes = FoldedList(row[columns], separator, *width, indent);
        if (headColumns < columns) {
            // The beginning with the notes on one line where they fit.
            const QString begins = QString(indent, QLatin1Char(' ')) + row[headColumns];
            if (!notes.isEmpty() && DisplayWidth(begins + QStringLiteral("  ") + row[columns]) <= *width)
                notes = QStringList{begins + QStringLiteral("  ") + row[columns]};
            else
                notes.prepend(begins);
        }
        text += (lines + notes).join(QLatin1Char('\n')) + QLatin1Char('\n');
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
    QString title = Translate("Listings", "%1 of %2 BE, %3 calendar")
                        .arg(Translate("Listings", what))
                        .arg(year)
                        .arg(CalendarTitleWord(calendar));
    if (provisional)
        title += Translate("Listings", " (computed by this program, provisional until officially published)");
    return title;
}

QByteArray HolyDayListing(BadiYear year, BadiCalendar calendar, const std::optional<ListingPlace>& place,
                          LineWidth width) {
    return Listing(QT_TRANSLATE_NOOP("Listings", "Holy Days"), year, calendar, OfKind(year, calendar, true), place,
                   width);
}

QByteArray FeastListing(BadiYear year, BadiCalendar calendar, const std::optional<ListingPlace>& place,
                        LineWidth width) {
    return Listing(QT_TRANSLATE_NOOP("Listings", "Feasts"), year, calendar, OfKind(year, calendar, false), place,
                   width);
}

}  // namespace orvadel

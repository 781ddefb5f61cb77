// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/month_grid.h"

#include <QString>
#include <QStringList>

#include "calendar/badi_patterns.h"
#include "calendar/observances.h"
#include "compose/compose.h"
#include "listings/listing_names.h"
#include "listings/listing_words.h"
#include "system/translation.h"

namespace orvadel {
namespace {

constexpr int kCellWidth = 9;  // "19 11-22*"
const QString kReverse = QStringLiteral("\x1b[7m");
const QString kPlain = QStringLiteral("\x1b[0m");
constexpr qsizetype kGridWidth = 7 * (kCellWidth + 1) - 1;
const QChar kRightToLeftMark(0x200F);

// Saturday is the first column.
int Column(CivilDate date) { return static_cast<int>((date.Weekday().c_encoding() + 1) % 7); }

// Its name, and a word for a day this program reckoned.
QString Legend(const Observance& o) {
    const QString name = ObservanceTitle(o);
    return o.provisional ? name + Translate("Listings", " (provisional)") : name;
}

}  // namespace

QByteArray MonthGrid(BadiYear year, BadiMonth month, BadiCalendar calendar, std::optional<CivilDate> highlighted) {
    const std::vector<Observance> observances = ObservancesOf(year, calendar);  // throws for an uncovered year
    const CivilDate first = BadiToCivil(year, month, 1, calendar);
    // Ayyám-i-Há has four or five days: the month ends where the next begins.
    const int length = month == kAlaMonth
                           ? kMonthLength
                           : BadiToCivil(year, static_cast<BadiMonth>(month + 1), 1, calendar).DaysSince(first);  // 4 .. 19

    QString text = Translate("Listings", "%1 (%2) %3 BE, %4 calendar")
                       .arg(MonthName(month), MonthMeaning(month))
                       .arg(year)
                       .arg(CalendarTitleWord(calendar)) +
                   QLatin1Char('\n');
    text += Translate("Listings", "%1 to %2").arg(IsoDate(first.Days()), IsoDate(first.PlusDays(length - 1).Days())) +
            QLatin1Char('\n');
    // In a language written right to left the week runs that way too, Saturday
    // on the right: the rows, all digits, would otherwise read left to right
    // under a header that reads right to left. Each line of the grid is marked
    // as right to left and given the grid's full width, so that it lines up
    // under the header whether a terminal sets such lines against its right
    // edge or its left.
    const bool rightToLeft = WeekdayAbbreviation(std::chrono::Saturday).isRightToLeft();
    const auto gridLine = [&](QString line) -> QString {
        while (line.endsWith(QLatin1Char(' '))) line.chop(1);
        if (!rightToLeft) return line + QLatin1Char('\n');
        const qsizetype shown = DisplayWidth(QString(line).remove(kReverse).remove(kPlain));
        return kRightToLeftMark + line + QString(kGridWidth - shown, QLatin1Char(' ')) + QLatin1Char('\n');
    };
    QString header;
    for (unsigned column = 0; column < 7; ++column)  // from Saturday
        header += PaddedTo(WeekdayAbbreviation(std::chrono::Saturday + std::chrono::days{column}), kCellWidth + 1);
    text += gridLine(header);

    QStringList legend;
    QString line = QString(Column(first) * (kCellWidth + 1), QLatin1Char(' '));
    for (int offset = 0; offset < length; ++offset) {
        const CivilDate day = first.PlusDays(offset);
        QChar mark = QLatin1Char(' ');
        for (const Observance& o : observances) {
            if (o.first != day || o.kind == ObservanceKind::AyyamIHa || o.kind == ObservanceKind::Fast) continue;
            if (o.kind == ObservanceKind::HolyDay || mark == QLatin1Char(' '))
                mark = o.kind == ObservanceKind::HolyDay ? QLatin1Char('+') : QLatin1Char('*');
            legend << QStringLiteral("%1 %2  %3").arg(offset + 1, 2).arg(IsoDate(day.Days()), Legend(o));
        }
        const auto ymd = day.Ymd();
        QString cell = QStringLiteral("%1 %2-%3")
                           .arg(offset + 1, 2)
                           .arg(unsigned{ymd.month()}, 2, 10, QLatin1Char('0'))
                           .arg(unsigned{ymd.day()}, 2, 10, QLatin1Char('0'));
        if (highlighted && *highlighted == day) cell = kReverse + cell + kPlain;
        line += cell + mark;
        if (Column(day) == 6 || offset == length - 1) {
            text += gridLine(line);
            line.clear();
        } else {
            line += QLatin1Char(' ');
        }
    }
    for (const Observance& o : observances)
        if ((o.kind == ObservanceKind::AyyamIHa || o.kind == ObservanceKind::Fast) && o.first == first)
            legend << QStringLiteral("   %1  %2")
                          .arg(Translate("Listings", "%1 to %2").arg(IsoDate(o.first.Days()), IsoDate(o.last.Days())),
                               Legend(o));
    if (!legend.isEmpty()) text += QLatin1Char('\n') + legend.join(QLatin1Char('\n')) + QLatin1Char('\n');
    text += Translate("Listings", "Each day begins at sunset on the evening before.") + QLatin1Char('\n');
    return text.toUtf8();
}

}  // namespace orvadel

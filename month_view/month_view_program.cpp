// SPDX-License-Identifier: GPL-3.0-or-later
#include "month_view/month_view_program.h"

#include <QApplication>
#include <QRegularExpression>

#include "month_view/month_view.h"
#include "system/translation.h"

namespace orvadel {

// Turns the text naming a month into a date and runs the month view's window on it.
// ParseViewedMonth gives back an empty optional for empty text, day 1 of the month for good text,
// and otherwise the line of complaint. RunMonthView writes the warnings first, then blocks in the
// event loop until it ends, so the QApplication must exist before it is called.
std::variant<std::optional<BadiDate>, QString> ParseViewedMonth(const QString& text) {
    if (text.isEmpty()) return std::optional<BadiDate>{};
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,4})-([0-9]{1,2})$"));
    const QRegularExpressionMatch match = form.match(text);
    const int year = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
    // Text of the wrong form leaves both numbers 0, so this one test refuses it along with "0-3"
    // and "184-21".
    if (year < 1 || month < 1 || month > kAlaMonth)
        return Translate("MonthView", "--month-view: \"%1\" is not a Badí' month of the form YEAR-MONTH "
                                      "(a year from 1, a month from 1 to 20)")
            .arg(text);
    return std::optional<BadiDate>{BadiDate{static_cast<BadiYear>(year), static_cast<BadiMonth>(month), 1}};
}

int RunMonthView(MonthViewFacts facts, DayStamper& stamper, Messages& messages, std::optional<BadiDate> shown) {
    for (const QString& line : facts.warnings) messages.Warn(line);
    if (!facts.today()) messages.Warn(Translate("MonthView", "the clock's date lies outside the calendar: no day is today"));
    // The facts are moved from here, so their warnings and today are read above.
    MonthView window(std::move(facts), stamper, shown);
    window.show();
    return QApplication::exec();
}

}  // namespace orvadel

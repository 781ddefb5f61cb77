// SPDX-License-Identifier: GPL-3.0-or-later
// The month view as a window of its own, run to its end.
#pragma once

#include <QString>
#include <optional>
#include <variant>

#include "calendar/badi_arithmetic.h"
#include "interfaces/day_stamper.h"
#include "interfaces/messages.h"
#include "month_view/month_view_facts.h"

namespace orvadel {

// "184-3": a Badí' year from 1 and a month from 1 to 20 (19 Ayyám-i-Há,
// 20 'Alá), as the window's program is handed it; empty for today's month.
// Else the line that says what is wrong with the text.
std::variant<std::optional<BadiDate>, QString> ParseViewedMonth(const QString& text);

// Writes the facts' warnings to `messages`, shows the month view on `shown`
// (today's month without it) and runs the application's event loop until
// it is closed; returns the exit status. Needs a QApplication.
int RunMonthView(MonthViewFacts facts, DayStamper& stamper, Messages& messages, std::optional<BadiDate> shown);

}  // namespace orvadel

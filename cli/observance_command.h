// SPDX-License-Identifier: GPL-3.0-or-later
// --holy-days, --feasts, --ics and --month: which years, in which calendar, and their text.
#pragma once

#include <QByteArray>
#include <variant>

#include "interfaces/host.h"
#include "cli/options.h"
#include "listings/terminal_lines.h"

namespace orvadel {

// The text to write for a HolyDays, Feasts, ICalendar or Month request, or the exit status after
// a warning: 2 for a year the calendar does not cover, 1 when today (the
// stamp's, see DaysOfRun) is needed and lies outside the calendar, or the
// clock does for the export's DTSTAMP. The calendar is --calendar's, else
// the stored one; the year is the Badí' year of today in it when none was given.
// `terminal`: the text goes to a terminal, where a Month grid highlights today;
// `columns`, its width, to which the lists and today's lines are fitted
// (nullopt: one line a day, as a pipe or a file has them).
std::variant<QByteArray, int> ObservanceText(const Host& host, const OptionRequest& request, bool terminal,
                                             LineWidth columns = std::nullopt);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// --holy-days, --feasts, --ics and --month: which years, in which calendar, and their text.
#pragma once

#include <QByteArray>
#include <variant>

#include "interfaces/calendar_file_printer.h"
#include "interfaces/host.h"
#include "interfaces/standard_output.h"
#include "cli/options.h"
#include "listings/terminal_lines.h"

namespace orvadel {

// Where --ics writes its file as it is made, and what prints its text
// (none: no module to print it).
struct CalendarFileOutput {
    StandardOutput& output;
    CalendarFilePrinter* printer = nullptr;
};

// The text to write for a HolyDays, Feasts, Month, Fast or Today request, or the exit status after
// a warning: 2 for a year the calendar does not cover, 1 when today (the
// stamp's, see DaysOfRun) is needed and lies outside the calendar, or the
// clock does for the export's DTSTAMP. The calendar is --calendar's, else
// the stored one; the year is the Badí' year of today in it when none was given.
// `terminal`: the text goes to a terminal, where a Month grid highlights today;
// `columns`, its width, to which the lists and today's lines are fitted
// (nullopt: one line a day, as a pipe or a file has them).
// An ICalendar request writes its file to `file` itself and gives its status:
// 0 once it is whole; 1, with a line, when it could not be printed or
// written, or memory ran out (what was written then stays, cut short).
std::variant<QByteArray, int> ObservanceText(const Host& host, const OptionRequest& request, bool terminal,
                                             LineWidth columns = std::nullopt,
                                             const CalendarFileOutput* file = nullptr);

}  // namespace orvadel

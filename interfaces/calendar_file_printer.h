// SPDX-License-Identifier: GPL-3.0-or-later
// The printer of the calendar file's text (interfaces/calendar_file_module.h
// says what each part holds). Each call appends its part to the caller's text.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "interfaces/calendar_file_module.h"

namespace orvadel {

class CalendarFilePrinter {
public:
    virtual ~CalendarFilePrinter() = default;

    // The file from its first line to its first event; `zoned` says whether
    // the opening's zone is known and given, else the times are to be in
    // UTC. Returns why the text could not be made (the module missing,
    // libical's failure), or nullopt.
    virtual std::optional<QString> Opening(const OrvadelCalendarOpening& opening, bool& zoned, std::string& text) = 0;
    // One event, after the opening.
    virtual std::optional<QString> Event(const OrvadelCalendarEvent& event, std::string& text) = 0;
    // The file's last line, after the opening.
    virtual void Closing(std::string& text) = 0;
};

}  // namespace orvadel

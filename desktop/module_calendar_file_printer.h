// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/calendar_file_printer.h"
#include "interfaces/process_facts.h"

namespace orvadel {

// Prints through the calendar file module beside the program
// (interfaces/calendar_file_module.h), opened by the first Opening and kept
// open. A module that is missing or cannot be opened is a problem line, in
// which the dynamic loader's own words are kept; so is a part the module
// could not print, in libical's.
class ModuleCalendarFilePrinter final : public CalendarFilePrinter {
public:
    explicit ModuleCalendarFilePrinter(const ProcessFacts& process) : process_(process) {}
    std::optional<QString> Opening(const OrvadelCalendarOpening& opening, bool& zoned, std::string& text) override;
    std::optional<QString> Event(const OrvadelCalendarEvent& event, std::string& text) override;
    void Closing(std::string& text) override;

private:
    std::optional<QString> Load();

    const ProcessFacts& process_;
    const OrvadelCalendarFileFunctions* functions_ = nullptr;
};

}  // namespace orvadel

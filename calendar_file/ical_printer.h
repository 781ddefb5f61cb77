// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar file's text as libical prints it: the opening of the
// VCALENDAR and one VEVENT at a time. Each part is printed as a component of
// its own, so that the parts put together are the file libical would print
// of the whole, byte for byte.
#pragma once

#include "interfaces/calendar_file_module.h"

namespace orvadel::calendar_file {

// As the module's functions of the same names (interfaces/calendar_file_module.h):
// text to hand to Release, or null with `problem` set. Never throw.
char* PrintOpening(const OrvadelCalendarOpening& opening, int& zoned, const char*& problem) noexcept;
char* PrintEvent(const OrvadelCalendarEvent& event, const char*& problem) noexcept;
void Release(char* text) noexcept;
inline constexpr char kClosing[] = "END:VCALENDAR\r\n";

}  // namespace orvadel::calendar_file

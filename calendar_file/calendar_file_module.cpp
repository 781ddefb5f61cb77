// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel-calendar-file.so: the calendar file's text on libical, for the
// program to open when it writes one (--ics).
#include <type_traits>

#include "calendar_file/ical_printer.h"
#include "interfaces/calendar_file_module.h"

namespace {

char* Opening(const orvadel::OrvadelCalendarOpening* opening, int* zoned, const char** problem) noexcept {
    return orvadel::calendar_file::PrintOpening(*opening, *zoned, *problem);
}

char* Event(const orvadel::OrvadelCalendarEvent* event, const char** problem) noexcept {
    return orvadel::calendar_file::PrintEvent(*event, *problem);
}

constexpr orvadel::OrvadelCalendarFileFunctions kFunctions{&Opening, &Event, orvadel::calendar_file::kClosing,
                                                            &orvadel::calendar_file::Release};

}  // namespace

extern "C" __attribute__((visibility("default"))) const orvadel::OrvadelCalendarFileFunctions*
orvadel_calendar_file_1() noexcept {
    static_assert(std::is_same_v<decltype(&orvadel_calendar_file_1), orvadel::CalendarFileFunctionsFunction>);
    return &kFunctions;
}

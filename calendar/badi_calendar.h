// SPDX-License-Identifier: GPL-3.0-or-later
// Which reckoning of Naw-Rúz the Badí' dates follow.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvadel {

enum class BadiCalendar : std::uint8_t {
    // Naw-Rúz on 21 March every year, the intercalary days by the Gregorian
    // leap rule: the usage in the West up to 171 BE.
    Fixed,
    // From 172 BE (21 March 2015) Naw-Rúz is the day, reckoned at Tehran, in
    // which the March equinox falls; before that the same as Fixed. The
    // calendar the Bahá'í world keeps, and this program's default.
    Equinox,
};

// Its name on the command line, in the listings and in the calendar file.
constexpr std::string_view CalendarKeyword(BadiCalendar calendar) {
    return calendar == BadiCalendar::Equinox ? "equinox" : "fixed";
}

constexpr std::optional<BadiCalendar> CalendarOfKeyword(std::string_view name) {
    for (const BadiCalendar calendar : {BadiCalendar::Fixed, BadiCalendar::Equinox})
        if (name == CalendarKeyword(calendar)) return calendar;
    return std::nullopt;
}

static_assert(CalendarOfKeyword(CalendarKeyword(BadiCalendar::Equinox)) == BadiCalendar::Equinox);
static_assert(!CalendarOfKeyword("Fixed"));

}  // namespace orvadel

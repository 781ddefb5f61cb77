// SPDX-License-Identifier: GPL-3.0-or-later
// Words that every listing writes the same way.
#pragma once

#include <QString>
#include <array>
#include <chrono>
#include <string_view>

#include "calendar/badi_calendar.h"

namespace orvadel {

// The calendar's own texts are UTF-8.
inline QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "Sun" to "Sat", as the listings' columns show a weekday.
inline QString WeekdayAbbreviation(std::chrono::weekday weekday) {
    static constexpr std::array<const char*, 7> kNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return QString::fromLatin1(kNames[weekday.c_encoding()]);
}

inline QString CalendarWord(BadiCalendar calendar) { return FromView(CalendarKeyword(calendar)); }

}  // namespace orvadel

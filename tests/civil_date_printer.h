// SPDX-License-Identifier: GPL-3.0-or-later
// Lets GoogleTest show a CivilDate as 2000-03-21 instead of its bytes.
#pragma once

#include <ostream>

#include "calendar/civil_date.h"

namespace orvadel {
inline void PrintTo(const CivilDate& date, std::ostream* out) {
    const auto ymd = date.Ymd();
    *out << int{ymd.year()} << '-' << unsigned{ymd.month()} << '-' << unsigned{ymd.day()};
}
}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Short names for the calendar tests' tables of dates.
#pragma once

#include "calendar/badi_arithmetic.h"
#include "tests/civil_date_printer.h"

namespace orvadel::testing {

inline constexpr auto kEquinox = BadiCalendar::Equinox;
inline constexpr auto kFixed = BadiCalendar::Fixed;

inline CivilDate Ymd(int year, unsigned month, unsigned day) { return CivilDate::FromYmd(year, month, day); }

}  // namespace orvadel::testing

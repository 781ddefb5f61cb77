// SPDX-License-Identifier: GPL-3.0-or-later
// A day of each civil year from a published list while it lasts, and from
// the astronomy after it.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>

namespace orvadel {

// The day of `civilYear`: while the published list lasts (it holds the years
// kFirst .. kFirst + kRows - 1, a row each), `dayOf` of the year and its row;
// for any other year `computed(civilYear)`, which reckons the later years
// (see YearsReckonedOnce) and throws std::out_of_range for a year it lacks.
// The published days are data, so that no libm or compiler can move one, and
// the call is a constant expression for them.
template <int kFirst, class Row, std::size_t kRows, class DayOf>
constexpr std::chrono::sys_days PublishedOrComputed(const std::array<Row, kRows>& published, int civilYear,
                                                    DayOf dayOf, std::chrono::sys_days (*computed)(int)) {
    constexpr int kLastPublished = kFirst + static_cast<int>(kRows) - 1;
    if (civilYear < kFirst || civilYear > kLastPublished) return computed(civilYear);
    return dayOf(std::chrono::year{civilYear}, published[static_cast<std::size_t>(civilYear - kFirst)]);
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// A day of each civil year, reckoned from the astronomy once and then looked up.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <stdexcept>

namespace orvadel {

// The days of civil years kFirst .. kLast, one each, as `reckon(civilYear)`
// gives them when the table is made. Reckoning a year takes microseconds and
// a stamp wants one day, so the table is made once, by a function-local
// static, on the first lookup that needs it.
template <int kFirst, int kLast>
class YearsReckonedOnce {
    static_assert(kFirst <= kLast);

public:
    template <class Reckon>
    explicit YearsReckonedOnce(Reckon reckon) {
        for (std::size_t row = 0; row < days_.size(); ++row) days_[row] = reckon(kFirst + static_cast<int>(row));
    }

    // The day of `civilYear`; throws std::out_of_range with `beyond` as its
    // text for a year outside kFirst .. kLast.
    std::chrono::sys_days At(int civilYear, const char* beyond) const {
        if (civilYear < kFirst || civilYear > kLast) throw std::out_of_range(beyond);
        return days_[static_cast<std::size_t>(civilYear - kFirst)];  // 0 .. kLast - kFirst
    }

private:
    std::array<std::chrono::sys_days, static_cast<std::size_t>(kLast - kFirst + 1)> days_{};
};

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// A proleptic Gregorian date without time of day, over the <chrono> calendar types.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <stdexcept>

namespace orvadel {

using CivilYear = std::int16_t;

// Dates are held as a day count (sys_days) and limited to civil years 1 to 9999.
// Inside that range every derived Badí' value fits in 16 bits. The day count
// (-719162 .. 2932896) is held in the long that std::chrono::days counts in;
// differences of such counts fit an int.
class CivilDate {
public:
    static constexpr int kFirstYear = 1;
    static constexpr int kLastYear = 9999;

    constexpr explicit CivilDate(std::chrono::sys_days days) : days_(days) {
        if (days < First() || days > Last())
            throw std::out_of_range("date outside the years 1 to 9999");
    }

    // Throws std::out_of_range for a day that does not exist (30 February)
    // or a year outside 1..9999.
    static constexpr CivilDate FromYmd(int year, unsigned month, unsigned day) {
        if (year < kFirstYear || year > kLastYear)
            throw std::out_of_range("year outside 1 to 9999");
        const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{month},
                                              std::chrono::day{day}};
        if (!ymd.ok()) throw std::out_of_range("no such day in the Gregorian calendar");
        return CivilDate(std::chrono::sys_days{ymd});
    }

    constexpr std::chrono::sys_days Days() const { return days_; }
    constexpr std::chrono::year_month_day Ymd() const { return std::chrono::year_month_day{days_}; }
    constexpr CivilYear Year() const { return static_cast<CivilYear>(int{Ymd().year()}); }
    constexpr std::chrono::weekday Weekday() const { return std::chrono::weekday{days_}; }

    constexpr CivilDate PlusDays(int count) const {
        return CivilDate(days_ + std::chrono::days{count});
    }

    // Signed number of whole days from `other` to this date.
    constexpr int DaysSince(CivilDate other) const {
        return static_cast<int>((days_ - other.days_).count());  // -3652058 .. 3652058
    }

    constexpr auto operator<=>(const CivilDate&) const = default;

    static constexpr std::chrono::sys_days First() {
        return std::chrono::sys_days{std::chrono::year{kFirstYear} / 1 / 1};
    }
    static constexpr std::chrono::sys_days Last() {
        return std::chrono::sys_days{std::chrono::year{kLastYear} / 12 / 31};
    }

private:
    std::chrono::sys_days days_;
};

}  // namespace orvadel

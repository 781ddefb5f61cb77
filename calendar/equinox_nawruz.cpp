// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/equinox_nawruz.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "calendar/delta_t.h"
#include "calendar/julian_day.h"
#include "calendar/march_equinox.h"
#include "calendar/sunset.h"

namespace orvadel {
namespace {

constexpr std::size_t kTableSize = kLastEquinoxYear - kFirstEquinoxYear + 1;

std::array<std::chrono::sys_days, kTableSize> ComputeTable() {
    std::array<std::chrono::sys_days, kTableSize> table{};
    for (std::size_t i = 0; i < kTableSize; ++i)
        table[i] = ReckonEquinoxNawRuz(kFirstEquinoxYear + static_cast<int>(i)).nawRuz;
    return table;
}

}  // namespace

EquinoxReckoning ReckonEquinoxNawRuz(int civilYear) {
    // ΔT is taken for mid-March of the year, as its polynomials expect.
    const double deltaT = astro::DeltaTSeconds(civilYear + 2.5 / 12.0) / 86400.0;
    const double equinox = astro::MarchEquinoxJde(civilYear) - deltaT;
    // UT date of the equinox. Tehran's sunset falls near 15h UT, within the same
    // UT date as the Tehran civil day it ends, so the UT date is the day to test.
    const auto utDay = std::chrono::sys_days{
        std::chrono::days{static_cast<long>(std::floor(equinox - astro::kSysDaysEpochJd))}};  // 11036..157133 over 2000..2400
    const std::chrono::days one{1};
    const double sunset = astro::SunsetJdUt(utDay, astro::kTehran);
    if (equinox < sunset)
        return {utDay, equinox, astro::SunsetJdUt(utDay - one, astro::kTehran), sunset};
    return {utDay + one, equinox, sunset, astro::SunsetJdUt(utDay + one, astro::kTehran)};
}

std::chrono::sys_days EquinoxNawRuz(int civilYear) {
    if (civilYear < kFirstEquinoxYear || civilYear > kLastEquinoxYear)
        throw std::out_of_range(
            "the equinox calendar is computed only up to the last day of 508 BE (the day "
            "before Naw-Rúz 2352); beyond it the day of Naw-Rúz cannot be known yet");
    static const auto table = ComputeTable();
    return table[static_cast<std::size_t>(civilYear - kFirstEquinoxYear)];
}

std::chrono::sys_days LastEquinoxDay() {
    return EquinoxNawRuz(kLastEquinoxYear) - std::chrono::days{1};
}

}  // namespace orvadel

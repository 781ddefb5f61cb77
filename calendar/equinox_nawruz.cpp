// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/equinox_nawruz.h"

#include <atomic>
#include <cmath>

#include "astronomy/delta_t.h"
#include "astronomy/julian_day.h"
#include "astronomy/march_equinox.h"
#include "astronomy/sunset.h"
#include "calendar/years_reckoned_once.h"

namespace orvadel {
namespace {

using std::chrono::March;
using std::chrono::sys_days;
using std::chrono::year;

// Fixed points of the published list. Naw-Rúz 172 BE is 21 March in both
// calendars. The two close calls: the equinox of 2026 comes just after the
// sunset of 20 March at Tehran, that of 2059 just before the sunset of 20 March.
static_assert(EquinoxNawRuz(kFirstEquinoxYear) == sys_days{year{2015} / March / 21});
static_assert(EquinoxNawRuz(2026) == sys_days{year{2026} / March / 21});
static_assert(EquinoxNawRuz(2059) == sys_days{year{2059} / March / 20});

// Every listed year, Naw-Rúz to Naw-Rúz, has 365 or 366 days: four or five of
// Ayyám-i-Há.
constexpr bool EveryListedYearHasFourOrFiveIntercalaryDays() {
    for (int civilYear = kFirstEquinoxYear; civilYear < kLastOfficialEquinoxYear; ++civilYear) {
        // 364 .. 367: from 20 or 21 March to 20 or 21 March.
        const auto length = (EquinoxNawRuz(civilYear + 1) - EquinoxNawRuz(civilYear)).count();
        if (length != 365 && length != 366) return false;
    }
    return true;
}
static_assert(EveryListedYearHasFourOrFiveIntercalaryDays());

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

namespace {
// Written only while the table is made, under the function-local static's
// guard; read by tests that show which paths never make it.
std::atomic<int> yearsReckoned{0};
}  // namespace

int ComputedEquinoxYearsReckoned() { return yearsReckoned.load(); }

std::chrono::sys_days ComputedEquinoxNawRuz(int civilYear) {
    static const YearsReckonedOnce<kLastOfficialEquinoxYear + 1, kLastEquinoxYear> table([](int year) {
        yearsReckoned.fetch_add(1);
        return ReckonEquinoxNawRuz(year).nawRuz;
    });
    return table.At(civilYear,
                    "the equinox calendar is computed only up to the last day of 508 BE (the day "
                    "before Naw-Rúz 2352); beyond it the day of Naw-Rúz cannot be known yet");
}

std::chrono::sys_days LastEquinoxDay() {
    return EquinoxNawRuz(kLastEquinoxYear) - std::chrono::days{1};
}

}  // namespace orvadel

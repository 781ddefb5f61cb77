// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/twin_birthdays.h"

#include <cmath>

#include "astronomy/delta_t.h"
#include "astronomy/julian_day.h"
#include "astronomy/new_moon.h"
#include "astronomy/sunset.h"
#include "calendar/years_reckoned_once.h"

namespace orvadel {
namespace {

using std::chrono::sys_days;

// The first and the last published years, and the two whose count must pass
// over a new moon inside the day of Naw-Rúz.
static_assert(EquinoxBirthOfTheBab(kFirstEquinoxYear) == sys_days{std::chrono::year{2015} / 11 / 13});
static_assert(EquinoxBirthOfTheBab(2034) == sys_days{std::chrono::year{2034} / 11 / 12});
static_assert(EquinoxBirthOfTheBab(2053) == sys_days{std::chrono::year{2053} / 11 / 11});
static_assert(EquinoxBirthOfTheBab(kLastOfficialEquinoxYear) == sys_days{std::chrono::year{2064} / 11 / 10});

// New moon `k` in Universal Time.
double ConjunctionUt(astro::Lunation k) {
    const double jde = astro::NewMoonJde(k);
    return jde - astro::DeltaTDaysAtJd(jde);
}

}  // namespace

TwinBirthdaysReckoning ReckonTwinBirthdays(int civilYear) {
    const std::chrono::days one{1};
    const sys_days nawRuz = EquinoxNawRuz(civilYear);
    const double nawRuzStart = astro::SunsetJdUt(nawRuz - one, astro::kTehran);
    const double nawRuzEnd = astro::SunsetJdUt(nawRuz, astro::kTehran);
    // The first new moon after the close of Naw-Rúz, then seven more.
    const astro::Lunation first = astro::LunationAtOrBefore(nawRuzEnd + astro::DeltaTDaysAtJd(nawRuzEnd)) + 1;
    const double eighth = ConjunctionUt(first + 7);
    // As for the equinox: Tehran's sunset falls near 14h UT, inside the UT date
    // of the Tehran day it ends.
    const auto utDay = sys_days{std::chrono::days{
        static_cast<long>(std::floor(eighth - astro::kSysDaysEpochJd))}};  // 16500..139000 over 2015..2351
    const double sunset = astro::SunsetJdUt(utDay, astro::kTehran);
    TwinBirthdaysReckoning reckoning{utDay + one, nawRuzStart, nawRuzEnd, ConjunctionUt(first - 1),
                                     ConjunctionUt(first), eighth, astro::SunsetJdUt(utDay - one, astro::kTehran),
                                     sunset};
    if (eighth > sunset) {
        reckoning.birthOfTheBab += one;
        reckoning.openingSunset = sunset;
        reckoning.closingSunset = astro::SunsetJdUt(utDay + one, astro::kTehran);
    }
    return reckoning;
}

std::chrono::sys_days ComputedBirthOfTheBab(int civilYear) {
    static const YearsReckonedOnce<kLastOfficialEquinoxYear + 1, kLastTwinBirthdaysYear> table(
        [](int year) { return ReckonTwinBirthdays(year).birthOfTheBab; });
    return table.At(civilYear,
                    "the Twin Holy Birthdays are computed only up to 508 BE (2351), the last year of the "
                    "equinox calendar");
}

}  // namespace orvadel

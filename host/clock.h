// SPDX-License-Identifier: GPL-3.0-or-later
// Today's date and how the user's locale writes a date.
#pragma once

#include <QString>

#include "calendar/civil_date.h"

namespace orvadel {

class Clock {
public:
    virtual ~Clock() = default;

    // The local calendar date. Throws std::out_of_range when the clock lies
    // outside the years 1 to 9999 that CivilDate covers.
    virtual CivilDate Today() const = 0;
    // The date in the user's short and long date forms.
    virtual QString ShortDate(CivilDate date) const = 0;
    virtual QString LongDate(CivilDate date) const = 0;
};

}  // namespace orvadel

// Today's date and how the user's locale writes a date.
#pragma once

#include <QString>

#include "calendar/civil_date.h"

namespace orvadel {

class Clock {
public:
    virtual ~Clock() = default;

    // The local calendar date.
    virtual CivilDate Today() const = 0;
    // The date in the user's short and long date forms.
    virtual QString ShortDate(CivilDate date) const = 0;
    virtual QString LongDate(CivilDate date) const = 0;
};

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Stamping a chosen day rather than today: what a window that shows days
// asks of the program when its user picks one.
#pragma once

#include <QString>
#include <optional>

#include "calendar/civil_date.h"

namespace orvadel {

class DayStamper {
public:
    virtual ~DayStamper() = default;
    // Places the text of the Badí' day labelled `day`, in the user's pattern,
    // on the clipboard, as the stamp does for today. Returns why it could not
    // be started, or nullopt; the stamp reports its own failures.
    virtual std::optional<QString> Stamp(CivilDate day) = 0;
};

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The system clock in local time, and QLocale::system() for the date forms,
// which follows LC_ALL, LC_TIME and LANG.
#pragma once

#include "host/clock.h"

namespace orvadel {

class SystemClock final : public Clock {
public:
    CivilDate Today() const override;
    QString ShortDate(CivilDate date) const override;
    QString LongDate(CivilDate date) const override;
};

}  // namespace orvadel

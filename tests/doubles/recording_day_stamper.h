// SPDX-License-Identifier: GPL-3.0-or-later
// A stamper that records the days it was asked to stamp.
#pragma once

#include <optional>
#include <vector>

#include "interfaces/day_stamper.h"

namespace orvadel::testing {

class RecordingDayStamper final : public DayStamper {
public:
    std::optional<QString> Stamp(CivilDate day) override {
        stamped.push_back(day);
        return failure;
    }
    std::vector<CivilDate> stamped;
    std::optional<QString> failure;  // set to make every stamp fail to start
};

}  // namespace orvadel::testing

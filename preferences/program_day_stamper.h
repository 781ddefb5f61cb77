// SPDX-License-Identifier: GPL-3.0-or-later
// A chosen day stamped by the program beside this one, as a hotkey stamps
// today: "orvadel --date YYYY-MM-DD", with the user's pattern, calendar and
// feedback, and its own report when it fails.
#pragma once

#include "interfaces/day_stamper.h"
#include "interfaces/process_facts.h"

namespace orvadel {

class ProgramDayStamper final : public DayStamper {
public:
    explicit ProgramDayStamper(const ProcessFacts& process) : process_(process) {}
    // Starts the stamp and returns at once: it owns the clipboard after we
    // are gone, and leaves no child of ours behind.
    std::optional<QString> Stamp(CivilDate day) override;

private:
    const ProcessFacts& process_;
};

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel-indicator, the panel indicator, which lies beside orvadel: "orvadel
// --indicator" becomes it. It takes no arguments.
#pragma once

#include <QString>
#include <optional>

#include "interfaces/process_facts.h"

namespace orvadel {

inline constexpr const char* kIndicatorProgramName = "orvadel-indicator";

// Replaces this process with orvadel-indicator, which keeps its id and gives
// its status (0, also when the session has one already; 1 with nowhere to
// show it). Returns why it could not be started.
std::optional<QString> ExecIndicator(const ProcessFacts& process);

}  // namespace orvadel

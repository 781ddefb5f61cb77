// SPDX-License-Identifier: GPL-3.0-or-later
// One indicator a session: the name org.orvadel.Orvadel.Indicator on the
// session bus where there is one, else a lock in $XDG_RUNTIME_DIR. Nothing
// else of the program asks for either, so neither the stamp nor the window
// ever waits on them; both go with the process, however it ends.
#pragma once

#include <QString>

namespace orvadel {

inline constexpr const char* kIndicatorBusName = "org.orvadel.Orvadel.Indicator";

enum class Claim {
    Ours,          // this is the session's indicator
    AlreadyTaken,  // another runs
};

// Claims the session for this process; a lock that cannot be made at all
// (no bus, no runtime folder) does not keep the indicator from running.
Claim ClaimSession();

}  // namespace orvadel

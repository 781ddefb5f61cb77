// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/beeper.h"

namespace orvadel {

// Rings the X bell of the display in DISPLAY (desktops play their alert sound
// for it). Without a reachable display there is nothing to ring.
class X11Bell final : public Beeper {
public:
    void Beep() override;
};

}  // namespace orvadel

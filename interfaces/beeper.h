// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's short default sound.
#pragma once

namespace orvadel {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

}  // namespace orvadel

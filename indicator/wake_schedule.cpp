// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/wake_schedule.h"

#include <algorithm>

namespace orvadel {

// Turns the gap to `due` into a timer length: 10 s ahead gives 11 s; 5 s ago gives -4 s, clamped
// to 0.
std::chrono::milliseconds SleepUntil(Instant now, Instant due, std::chrono::milliseconds longest) {
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - now + std::chrono::seconds{1});
    return std::clamp(wait, std::chrono::milliseconds{0}, longest);
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The sound that confirms a stamp.
#pragma once

#include "host/host.h"

namespace orvadel {

inline constexpr const char* kFeedbackFileName = "feedback.wav";

// With `voice`, plays "feedback.wav" from the program's folder to its end;
// without it, or when that plays nothing, beeps.
void PlayFeedback(bool voice, const Host& host);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The sound that confirms a stamp.
#pragma once

#include "interfaces/host.h"

namespace orvadel {

inline constexpr const char* kFeedbackFileName = "feedback.wav";

// How the clipboard confirms the stamp: without the voice, by ringing the
// bell once the text is placed.
Confirmation PlacingConfirmation(bool voice);

// After the text is placed: with `voice`, plays "feedback.wav" from the
// program's folder to its end, and beeps when that plays nothing. Without
// it there is nothing left to do: the bell rang with the placing.
void PlayFeedback(bool voice, const Host& host);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stamp/feedback.h"

namespace orvadel {

// Has to stay the counterpart of PlayFeedback, which is mute without the voice; otherwise a stamp
// would confirm twice or not at all.
Confirmation PlacingConfirmation(bool voice) {
    return voice ? Confirmation::Silent : Confirmation::Bell;
}

void PlayFeedback(bool voice, const Host& host) {
    if (!voice) return;
    if (!host.sound.PlayToEnd(host.process.ProgramDirectory() / kFeedbackFileName)) host.beeper.Beep();
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stamp/feedback.h"

namespace orvadel {

void PlayFeedback(bool voice, const Host& host) {
    if (voice && host.sound.PlayToEnd(host.process.ProgramDirectory() / kFeedbackFileName)) return;
    host.beeper.Beep();
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program asks of the desktop, in one place. The real program
// passes the Linux implementations; tests pass doubles.
#pragma once

#include "interfaces/beeper.h"
#include "interfaces/clipboard.h"
#include "interfaces/clock.h"
#include "interfaces/messages.h"
#include "interfaces/process_facts.h"
#include "interfaces/settings_store.h"
#include "interfaces/sound_player.h"

namespace orvadel {

struct Host {
    SettingsStore& store;
    Clock& clock;
    Clipboard& clipboard;
    SoundPlayer& sound;
    Beeper& beeper;
    Messages& messages;
    ProcessFacts& process;
};

}  // namespace orvadel

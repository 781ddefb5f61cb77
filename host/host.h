// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program asks of the desktop, in one place. The real program
// passes the Linux implementations; tests pass doubles.
#pragma once

#include "host/beeper.h"
#include "host/clipboard.h"
#include "host/clock.h"
#include "host/messages.h"
#include "host/process_facts.h"
#include "host/settings_store.h"
#include "host/sound_player.h"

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

// SPDX-License-Identifier: GPL-3.0-or-later
// What the preferences window asks of the desktop. Less than Host: the window
// places no text, plays no sound and rings no bell, so orvadel-preferences
// builds none of those.
#pragma once

#include "interfaces/clock.h"
#include "interfaces/messages.h"
#include "interfaces/place_finder.h"
#include "interfaces/settings_store.h"

namespace orvadel {

struct WindowHost {
    SettingsStore& store;  // read on opening and by Default, written by Save
    Clock& clock;          // today's date for the example
    Messages& messages;    // warnings about the settings file, on stderr
    PlaceFinder* places = nullptr;  // cities by name for the place; none: none can be looked up
};

}  // namespace orvadel

// Stamping today's date onto the clipboard.
#pragma once

#include "host/host.h"
#include "stamp/settings.h"

namespace orvadel {

// Loads `settings`, places today's text on the clipboard and plays the
// feedback. Returns the exit status: 0, or 1 when the clipboard could not be
// set or today's date lies outside the calendar's years (then nothing is
// placed or played).
int StampToday(const Host& host, Settings& settings);

}  // namespace orvadel

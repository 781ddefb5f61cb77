// SPDX-License-Identifier: GPL-3.0-or-later
// Owns the X selections and serves one text to whoever asks, until another
// client takes them, the display goes away, or a signal asks it to leave.
#pragma once

#include <xcb/xcb.h>

#include <cstddef>

namespace orvadel::selection_server {

struct Text {
    const char* utf8;
    std::size_t size;
};

enum class Taken {
    kOwned,       // the selections are ours
    kReplaced,    // another client took CLIPBOARD in the same instant
    kFailed,      // the X server refused
};

// Takes CLIPBOARD (and PRIMARY when `primary`) with a timestamp from the X
// server. `text` must outlive the server. Returns nullptr when the display
// does not answer.
struct Owner;
Owner* Connect(Text text, bool primary);
Taken TakeSelections(Owner& owner);

// Rings the bell at the user's own volume, and returns once the X server has
// handled it.
void RingBell(Owner& owner);

// Serves requests until the selections are lost or the display goes away.
// `leaveFd` becomes readable when the process is asked to leave: then the text
// is first handed to a running clipboard manager. Once no longer serving, new
// requests are refused but chunked transfers under way are finished (or
// dropped when their reader stalls). Returns when done.
void Serve(Owner& owner, int leaveFd);

// Hangs up and frees what Connect made.
void Release(Owner* owner);

}  // namespace orvadel::selection_server

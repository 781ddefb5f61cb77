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

// Connects to the display, ready to serve. Returns nullptr when the display
// does not answer.
struct Owner;
Owner* Connect();

// The text to serve, which must outlive the server, and whether PRIMARY is
// to be owned as well as CLIPBOARD.
void Offer(Owner& owner, Text text, bool primary);

// Takes CLIPBOARD (and PRIMARY when asked) with a timestamp from the X server.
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

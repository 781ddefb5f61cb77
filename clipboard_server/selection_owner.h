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
    kOwned,         // the selections are ours
    kReplaced,      // another client took CLIPBOARD in the same instant
    kNoServerTime,  // the X server gave no timestamp in time, or an error instead
    kFailed,        // the X server refused
};

// Why Connect gave up.
enum class Unconnected {
    kRefused,      // nothing listens at DISPLAY, or the server does not let us in
    kBadName,      // DISPLAY names no display, or a screen the server lacks
    kSetUpFailed,  // connected, but an atom or our window was refused
};

// Connects to the display, ready to serve. Returns nullptr, with `why` set,
// when it cannot.
struct Owner;
Owner* Connect(Unconnected& why);

// The text to serve, which must outlive the server, and whether PRIMARY is
// to be owned as well as CLIPBOARD.
void Offer(Owner& owner, Text text, bool primary);

// Takes CLIPBOARD (and PRIMARY when asked) with a timestamp from the X server,
// which must give one within a few seconds.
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Why xcb_connect failed, in the two kinds the user is told apart: a DISPLAY
// that names no display and screen, and a display that is not there or does
// not let this user in. On xcb alone, for the clipboard server and the stamp.
#pragma once

#include <xcb/xcb.h>

namespace orvadel {

// True when `error` (from xcb_connection_has_error after xcb_connect) means
// that the display's name could not be read or its screen does not exist.
inline bool NamesNoDisplay(int error) {
    return error == XCB_CONN_CLOSED_PARSE_ERR || error == XCB_CONN_CLOSED_INVALID_SCREEN;
}

}  // namespace orvadel

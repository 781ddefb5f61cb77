// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/x11_bell.h"

#include <xcb/xcb.h>

#include "desktop/x11_display_check.h"

namespace orvadel {

void X11Bell::Beep() {
    // At the user's own bell volume; AskX11Display's round trip makes sure
    // the bell has rung before we hang up, and its deadline that a silent
    // display cannot hold us.
    AskX11Display([](xcb_connection_t* connection) { xcb_bell(connection, 0); });
}

}  // namespace orvadel

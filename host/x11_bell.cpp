// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/x11_bell.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace orvadel {

void X11Bell::Beep() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    if (!xcb_connection_has_error(connection)) {
        xcb_bell(connection, 0);  // the user's own bell volume
        // A round trip, so that the bell request is handled before we hang up.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    xcb_disconnect(connection);
}

}  // namespace orvadel

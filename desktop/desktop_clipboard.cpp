// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_clipboard.h"

#include <cstdlib>

#include "desktop/x11_display_check.h"

namespace orvadel {

std::optional<NotPlaced> DesktopClipboard::Place(const QString& text, Selections which, Confirmation confirmation) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return x11_.Place(text, which, confirmation);
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // wl-copy has no bell to ring, and there is no X display to ring one.
    if (wayland && *wayland) return wayland_.Place(text, which, Confirmation::Silent);
    return NotPlaced{NoDisplayAtAll()};
}

}  // namespace orvadel

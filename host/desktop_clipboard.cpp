// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/desktop_clipboard.h"

#include <cstdlib>

namespace orvadel {

std::optional<QString> DesktopClipboard::Place(const QString& text, Selections which) {
    const auto noX11 = CheckX11Display();
    if (!noX11) return x11_.Place(text, which);
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that does not answer is reported as such, even under Wayland.
    if (wayland && *wayland && !(display && *display)) return wayland_.Place(text, which);
    return noX11;
}

}  // namespace orvadel

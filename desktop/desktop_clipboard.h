// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard of whichever desktop this runs on: X11 (also through
// XWayland) when DISPLAY names an X display, else Wayland. A DISPLAY that
// does not answer is reported as such, even under Wayland: the user set it.
#pragma once

#include "desktop/wl_copy_clipboard.h"
#include "desktop/x11_clipboard.h"

namespace orvadel {

class DesktopClipboard final : public Clipboard {
public:
    // `prepared`: see X11Clipboard.
    explicit DesktopClipboard(const ProcessFacts& process, PreparedServer prepared = {})
        : x11_(process, prepared) {}

    std::optional<NotPlaced> Place(const QString& text, Selections which, Confirmation confirmation) override;

private:
    X11Clipboard x11_;
    WlCopyClipboard wayland_;
};

}  // namespace orvadel

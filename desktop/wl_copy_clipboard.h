// SPDX-License-Identifier: GPL-3.0-or-later
// The Wayland clipboard, for sessions without XWayland.
//
// A program without a window cannot set the Wayland clipboard through Qt; the
// compositor's data-control protocol can, and wl-copy (from wl-clipboard)
// speaks it. wl-copy serves the text in the background until it is replaced,
// as the X11 server does. It has no bell to ring: a Confirmation::Bell goes
// unheard, as it would without XWayland anyway.
#pragma once

#include "interfaces/clipboard.h"

namespace orvadel {

class WlCopyClipboard final : public Clipboard {
public:
    std::optional<NotPlaced> Place(const QString& text, Selections which, Confirmation confirmation) override;
};

}  // namespace orvadel

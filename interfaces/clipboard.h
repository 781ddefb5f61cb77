// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop clipboard.
#pragma once

#include <QString>
#include <optional>

namespace orvadel {

// Which selections receive the text: the clipboard (Ctrl+V), or also the
// primary selection (middle-click paste).
enum class Selections { Clipboard, ClipboardAndPrimary };

// What the desktop does once the text is placed: nothing, or ring the bell.
// The X clipboard rings it from the server that holds the text, whose
// connection to the display is open anyway; without an X display nothing rings.
enum class Confirmation { Silent, Bell };

// Why the text is not where it was asked for. When only the primary
// selection failed, the clipboard holds the text all the same.
struct NotPlaced {
    QString reason;
    bool onClipboard = false;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Clears the clipboard and places `text` on it as plain text (and on the
    // primary selection when `which` says so), so that it can still be pasted
    // after this process has ended, then confirms as asked. Returns why that
    // failed, or nullopt once the text is on every selection asked for.
    virtual std::optional<NotPlaced> Place(const QString& text, Selections which, Confirmation confirmation) = 0;
};

}  // namespace orvadel

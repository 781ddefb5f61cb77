// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop clipboard.
#pragma once

#include <QString>
#include <optional>

namespace orvadel {

// Which selections receive the text: the clipboard (Ctrl+V), or also the
// primary selection (middle-click paste).
enum class Selections { Clipboard, ClipboardAndPrimary };

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Clears the clipboard and places `text` on it as plain text (and on the
    // primary selection when `which` says so), so that it can still be pasted
    // after this process has ended. Returns why that failed, or nullopt once
    // the text is on the clipboard.
    virtual std::optional<QString> Place(const QString& text, Selections which) = 0;
};

}  // namespace orvadel

// The desktop clipboard.
#pragma once

#include <QString>
#include <optional>

namespace orvadel {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Clears the clipboard and places `text` on it as plain text, so that it can
    // still be pasted after this process has ended. Returns why that failed, or
    // nullopt once the text is on the clipboard.
    virtual std::optional<QString> Place(const QString& text) = 0;
};

}  // namespace orvadel

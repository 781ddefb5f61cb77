// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/messages.h"
#include "interfaces/process_facts.h"

namespace orvadel {

// The stamp's messages. Lines go to stderr; a message box is shown by
// orvadel-preferences when a window can be shown, since the stamp itself
// loads no GUI library. Without a display, stderr is all there is.
class TerminalMessages final : public Messages {
public:
    explicit TerminalMessages(const ProcessFacts& process) : process_(process) {}
    void ShowMessage(const QString& caption, const QByteArray& text) override;
    void Warn(const QString& line) override;
    void WarnBytes(const QByteArray& line) override;

private:
    const ProcessFacts& process_;
};

}  // namespace orvadel

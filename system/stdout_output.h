// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/standard_output.h"

namespace orvadel {

// Writes through the C stream stdout.
class StdoutOutput final : public StandardOutput {
public:
    std::optional<QString> Write(const QByteArray& bytes) override;
    std::optional<QString> Finish() override;
    bool IsTerminal() const override;
    // The window's width as the terminal gives it (TIOCGWINSZ); where it
    // gives none, as a serial line may, $COLUMNS if it holds a number.
    std::optional<int> TerminalColumns() const override;
};

}  // namespace orvadel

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
};

}  // namespace orvadel

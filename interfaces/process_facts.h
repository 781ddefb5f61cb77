// SPDX-License-Identifier: GPL-3.0-or-later
// Facts about the running program.
#pragma once

#include <QByteArray>
#include <filesystem>

namespace orvadel {

class ProcessFacts {
public:
    virtual ~ProcessFacts() = default;
    // The folder that holds the program's executable, symbolic links resolved.
    virtual std::filesystem::path ProgramDirectory() const = 0;
};

}  // namespace orvadel

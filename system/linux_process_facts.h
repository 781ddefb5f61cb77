// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/process_facts.h"

namespace orvadel {

// Resolves /proc/self/exe, so that a symbolic link in bin/ still finds the
// program's own folder.
class LinuxProcessFacts final : public ProcessFacts {
public:
    std::filesystem::path ProgramDirectory() const override;
};

}  // namespace orvadel

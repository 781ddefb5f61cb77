// SPDX-License-Identifier: GPL-3.0-or-later
// The running program's facts as a test sets them: the folder its modules
// and helpers are looked for in, a folder of this build's or one made up.
#pragma once

#include <filesystem>
#include <utility>

#include "interfaces/process_facts.h"

namespace orvadel::testing {

class FixedProcessFacts final : public ProcessFacts {
public:
    FixedProcessFacts() = default;
    explicit FixedProcessFacts(std::filesystem::path folder) : directory(std::move(folder)) {}
    std::filesystem::path ProgramDirectory() const override { return directory; }
    std::filesystem::path directory = "/opt/Orvadel Dátum";
};

}  // namespace orvadel::testing

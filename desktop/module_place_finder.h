// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/place_finder.h"
#include "interfaces/process_facts.h"

namespace orvadel {

// Looks names up through the place module beside the program
// (interfaces/places_module.h), opened at the first lookup and kept open. A
// module that is missing, cannot be opened or cannot read its cities is a
// problem line, in which the dynamic loader's own words are kept.
class ModulePlaceFinder final : public PlaceFinder {
public:
    explicit ModulePlaceFinder(const ProcessFacts& process) : process_(process) {}
    std::variant<QList<FoundPlace>, QString> Find(const QString& name) override;

private:
    const ProcessFacts& process_;
};

}  // namespace orvadel

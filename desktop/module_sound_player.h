// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <filesystem>
#include <optional>

#include "interfaces/process_facts.h"
#include "interfaces/sound_player.h"

namespace orvadel {

// Plays through the sound module beside the program (interfaces/sound_module.h),
// opened only when a sound is to play. A module that is missing, cannot be
// opened or lacks its entry point plays nothing, and the caller beeps instead.
class ModuleSoundPlayer final : public SoundPlayer {
public:
    explicit ModuleSoundPlayer(const ProcessFacts& process,
                               std::chrono::milliseconds grace = std::chrono::seconds(2))
        : process_(process), grace_(grace) {}
    bool PlayToEnd(const std::filesystem::path& wavFile) override;

    // Why the last PlayToEnd could not use the module (the dynamic loader's
    // own words where it had some), or nullopt when the module was reached.
    // Nothing is written anywhere: without its module the program rings the
    // bell by design, and whoever wants the reason asks here.
    const std::optional<QString>& ModuleProblem() const { return moduleProblem_; }

private:
    const ProcessFacts& process_;
    std::chrono::milliseconds grace_;
    std::optional<QString> moduleProblem_;
};

}  // namespace orvadel

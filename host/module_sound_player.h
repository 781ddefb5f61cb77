// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>

#include "host/process_facts.h"
#include "host/sound_player.h"

namespace orvadel {

// Plays through the sound module beside the program (host/sound_module.h),
// opened only when a sound is to play. A module that is missing or cannot be
// opened plays nothing, and the caller beeps instead.
class ModuleSoundPlayer final : public SoundPlayer {
public:
    explicit ModuleSoundPlayer(const ProcessFacts& process,
                               std::chrono::milliseconds grace = std::chrono::seconds(2))
        : process_(process), grace_(grace) {}
    bool PlayToEnd(const std::filesystem::path& wavFile) override;

private:
    const ProcessFacts& process_;
    std::chrono::milliseconds grace_;
};

}  // namespace orvadel

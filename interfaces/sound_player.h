// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a sound file to its end.
#pragma once

#include <filesystem>

namespace orvadel {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Plays the WAV file and returns once its last sample has been played.
    // False when nothing was played: no such file, not a WAV file, no samples,
    // no audio device, or a sound system that stopped answering.
    virtual bool PlayToEnd(const std::filesystem::path& wavFile) = 0;
};

}  // namespace orvadel

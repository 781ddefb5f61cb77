// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include "interfaces/sound_player.h"

namespace orvadel {

// Decodes with libsndfile and plays through ALSA's "default" device, which on
// most desktops leads to PulseAudio or PipeWire.
//
// Playing happens on a worker thread. The caller waits for the sound's own
// length plus `grace`; a sound server that hangs (stopped, or wedged) costs no
// more than that, after which the worker is abandoned and PlayToEnd reports
// that nothing was played.
class AlsaSoundPlayer final : public SoundPlayer {
public:
    explicit AlsaSoundPlayer(std::chrono::milliseconds grace = std::chrono::seconds(2));
    bool PlayToEnd(const std::filesystem::path& wavFile) override;

private:
    std::chrono::milliseconds grace_;
};

}  // namespace orvadel

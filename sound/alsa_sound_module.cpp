// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel-sound.so: the ALSA player, for the program to open when it has a
// sound to play.
#include <chrono>
#include <exception>
#include <type_traits>

#include "sound/alsa_sound_player.h"
#include "interfaces/sound_module.h"

extern "C" __attribute__((visibility("default"))) bool orvadel_play_to_end(const char* wavFile,
                                                                           long graceMs) noexcept {
    static_assert(std::is_same_v<decltype(&orvadel_play_to_end), orvadel::PlayToEndFunction>);
    try {
        orvadel::AlsaSoundPlayer player{std::chrono::milliseconds(graceMs)};
        return player.PlayToEnd(wavFile);
    } catch (const std::exception&) {
        return false;  // out of memory or threads: nothing played
    }
}

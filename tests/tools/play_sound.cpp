// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a file through the program's own player, the way the stamp does, and
// prints whether it played and how long the call took in milliseconds.
#include <chrono>
#include <cstdio>

#include "sound/alsa_sound_player.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: play_sound FILE.wav\n");
        return 2;
    }
    orvadel::AlsaSoundPlayer player;
    const auto start = std::chrono::steady_clock::now();
    const bool played = player.PlayToEnd(argv[1]);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("%s %lld\n", played ? "played" : "not-played", static_cast<long long>(elapsed.count()));
    return 0;
}

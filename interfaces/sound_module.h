// SPDX-License-Identifier: GPL-3.0-or-later
// How the program meets its sound module. Decoding and playing a sound
// takes libsndfile (with its codecs) and ALSA, a dozen libraries that would
// cost every stamp their loading; they live in a module beside the program
// instead, opened only when there is a sound to play.
#pragma once

namespace orvadel {

// The module's file name; it lies beside the program.
inline constexpr char kSoundModuleName[] = "orvadel-sound.so";

// The one function it exports, under this name: plays the WAV file at
// `wavFile` to its end, giving a stalled sound system the sound's length plus
// `graceMs`, and returns whether it played (as SoundPlayer::PlayToEnd does).
inline constexpr char kPlayToEndSymbol[] = "orvadel_play_to_end";
extern "C" {
using PlayToEndFunction = bool (*)(const char* wavFile, long graceMs) noexcept;
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/module_sound_player.h"

#include <dlfcn.h>

#include "host/sound_module.h"

namespace orvadel {

bool ModuleSoundPlayer::PlayToEnd(const std::filesystem::path& wavFile) {
    const std::filesystem::path directory = process_.ProgramDirectory();
    if (directory.empty()) return false;
    // Never closed: a worker the module abandoned on a stalled sound system
    // may still be running its code when we return.
    void* module = dlopen((directory / kSoundModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return false;
    const auto play = reinterpret_cast<PlayToEndFunction>(dlsym(module, kPlayToEndSymbol));
    return play && play(wavFile.c_str(), static_cast<long>(grace_.count()));
}

}  // namespace orvadel

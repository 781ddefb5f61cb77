// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/module_sound_player.h"

#include <dlfcn.h>

#include "interfaces/sound_module.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// dlerror's text is cleared by reading it, and may be absent.
QString LoaderError(const char* fallback) {
    const char* error = dlerror();
    return error ? QString::fromLocal8Bit(error) : Translate("Messages", fallback);
}

}  // namespace

bool ModuleSoundPlayer::PlayToEnd(const std::filesystem::path& wavFile) {
    moduleProblem_.reset();
    const std::filesystem::path directory = process_.ProgramDirectory();
    if (directory.empty()) {
        moduleProblem_ = Translate("Messages", "the program's own folder is not known");
        return false;
    }
    // Never closed: a worker the module abandoned on a stalled sound system
    // may still be running its code when we return.
    void* module = dlopen((directory / kSoundModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        moduleProblem_ = LoaderError(QT_TRANSLATE_NOOP("Messages", "the sound module cannot be opened"));
        return false;
    }
    // A symbol may be null without error: only dlerror tells the two apart,
    // once anything an earlier call left there is cleared.
    dlerror();
    const auto play = reinterpret_cast<PlayToEndFunction>(dlsym(module, kPlayToEndSymbol));
    if (!play) {
        moduleProblem_ = LoaderError(QT_TRANSLATE_NOOP("Messages", "the sound module's entry point is null"));
        return false;
    }
    return play(wavFile.c_str(), static_cast<long>(grace_.count()));
}

}  // namespace orvadel

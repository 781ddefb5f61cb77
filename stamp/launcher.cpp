// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel: starts the clipboard server ahead of a bare stamp, then opens the
// rest of the program (stamp/stamp_module.h). Plain C++ on the C library, so
// that it starts at once.
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "clipboard_server/protocol.h"
#include "host/selection_server_process.h"
#include "host/standard_descriptors.h"
#include "stamp/stamp_module.h"

namespace {

using namespace orvadel;

// `name` in the folder of this executable (through /proc/self/exe, which
// resolves the link in bin/). False when the folder is unknown or the path too long.
bool BesideUs(const char* name, char (&path)[PATH_MAX]) {
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return false;
    path[length] = '\0';
    char* slash = std::strrchr(path, '/');
    if (!slash) return false;
    const std::size_t folder = static_cast<std::size_t>(slash - path) + 1;
    if (folder + std::strlen(name) >= sizeof path) return false;
    std::strcpy(path + folder, name);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A hotkey daemon may start us with stdin, stdout or stderr closed; the
    // first file opened would then stand in for them.
    EnsureStandardDescriptors();

    // Only a bare run is surely a stamp: any argument may ask for something
    // else (--print, --help) that must not touch the display.
    PreparedServer prepared;
    const char* display = std::getenv("DISPLAY");
    char serverPath[PATH_MAX];
    if (argc == 1 && display && *display && BesideUs(selection_server::kProgramName, serverPath))
        prepared = PrepareSelectionServer(serverPath);

    char modulePath[PATH_MAX];
    if (!BesideUs(kStampModuleName, modulePath)) {
        SendAway(prepared);
        std::fprintf(stderr, "orvadel: cannot find the program's own folder\n");
        return 1;
    }
    void* module = dlopen(modulePath, RTLD_NOW | RTLD_LOCAL);
    const auto stampMain = module ? reinterpret_cast<StampMainFunction>(dlsym(module, kStampMainSymbol)) : nullptr;
    if (!stampMain) {
        SendAway(prepared);
        // Without the versioned entry point, the module is of another build.
        if (module)
            std::fprintf(stderr, "orvadel: %s is not of this version of orvadel (reinstall it): %s\n", modulePath,
                         dlerror());
        else
            std::fprintf(stderr, "orvadel: cannot load %s\n", dlerror());
        return 1;
    }
    const int status = stampMain(argc, argv, &prepared);
    // A sound worker given up by its watchdog may still be running; ending
    // with _exit keeps it from racing the exit handlers of static objects.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The stamp as one executable, for comparison with the launcher: linked to
// QtCore like orvadel-stamp.so, it starts the clipboard server first thing in
// main, as early as a single program can, which is after the dynamic loader
// has mapped QtCore. bench/stamp_timing.sh times the two side by side.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "clipboard_server/protocol.h"
#include "host/selection_server_process.h"
#include "host/standard_descriptors.h"
#include "stamp/main_routine.h"

int main(int argc, char** argv) {
    using namespace orvadel;
    EnsureStandardDescriptors();
    PreparedServer prepared;
    const char* display = std::getenv("DISPLAY");
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (argc == 1 && display && *display && length > 0) {
        path[length] = '\0';
        char* slash = std::strrchr(path, '/');
        if (slash && static_cast<std::size_t>(slash - path) + sizeof selection_server::kProgramName < sizeof path) {
            std::strcpy(slash + 1, selection_server::kProgramName);
            prepared = PrepareSelectionServer(path);
        }
    }
    const int status = Main(argc, argv, prepared);
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

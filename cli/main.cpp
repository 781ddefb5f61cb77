// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel: the stamp, the command line, and the way into the preferences
// window (a program of its own, orvadel-preferences, started only when wanted).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "clipboard_server/protocol.h"
#include "system/linux_process_facts.h"
#include "process/selection_server_process.h"
#include "process/standard_descriptors.h"
#include "cli/main_routine.h"

int main(int argc, char** argv) {
    using namespace orvadel;
    // A hotkey daemon may start us with stdin, stdout or stderr closed; the
    // first file opened would then stand in for them.
    EnsureStandardDescriptors();

    // A bare run on an X display is a stamp: the clipboard server is started
    // before anything else, so that it connects to the display while the
    // settings are read and the text is made. Any argument may ask for
    // something else (--print, --help) that must not touch the display.
    PreparedServer prepared;
    const char* display = std::getenv("DISPLAY");
    if (argc == 1 && display && *display) {
        const std::filesystem::path folder = LinuxProcessFacts().ProgramDirectory();
        if (!folder.empty()) prepared = PrepareSelectionServer((folder / selection_server::kProgramName).c_str());
    }
    int status = 1;
    try {
        status = Main(argc, argv, prepared);
    } catch (const std::bad_alloc&) {
        // Memory ran out where nothing nearer could say so: one line, and a
        // failure the caller sees, rather than an abort.
        std::fputs("orvadel: out of memory\n", stderr);
    }
    // A sound worker given up by its watchdog may still be running; ending
    // with _exit keeps it from racing the exit handlers of static objects.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

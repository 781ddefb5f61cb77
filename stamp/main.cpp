// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <cstdio>

#include "host/standard_descriptors.h"
#include "stamp/main_routine.h"

int main(int argc, char** argv) {
    // A hotkey daemon may start us with stdin, stdout or stderr closed; the
    // first file opened would then stand in for them.
    orvadel::EnsureStandardDescriptors();
    const int status = orvadel::Main(argc, argv);
    // A sound worker given up by its watchdog may still be running; ending
    // with _exit keeps it from racing the exit handlers of static objects.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

namespace orvadel {

void EnsureStandardDescriptors() {
    // open() returns the lowest free descriptor: the first one above 2 means
    // 0, 1 and 2 are all taken. A closed stdout gets /dev/null opened for
    // reading only, so that writing the date or the help there still fails
    // (EBADF) as it would have on the closed descriptor, instead of vanishing
    // with status 0; stdin and stderr may read and write /dev/null.
    for (;;) {
        const int lowest = open("/dev/null", O_RDONLY);
        if (lowest < 0) return;
        if (lowest > STDERR_FILENO) {
            close(lowest);
            return;
        }
        if (lowest == STDOUT_FILENO) continue;
        // Reopen read-write on the same number: close it first so that it is
        // again the lowest free one.
        close(lowest);
        const int fd = open("/dev/null", O_RDWR);
        if (fd < 0) return;
    }
}

}  // namespace orvadel

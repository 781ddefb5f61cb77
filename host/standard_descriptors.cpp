// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

namespace orvadel {

void EnsureStandardDescriptors() {
    // open() returns the lowest free descriptor: the first one above 2 means
    // 0, 1 and 2 are all taken.
    for (;;) {
        const int fd = open("/dev/null", O_RDWR);
        if (fd < 0) return;
        if (fd > STDERR_FILENO) {
            close(fd);
            return;
        }
    }
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Closed standard descriptors are filled before anything else can land there.
#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "process/standard_descriptors.h"

namespace orvadel {
namespace {

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

// In a child: closes the descriptors in `closed` (a bit per descriptor), calls
// EnsureStandardDescriptors and reports through the exit status what is wrong:
// 0 fine, 1 a standard descriptor still closed, 2 a new pipe landed on 0-2,
// 3 a descriptor left open that was not, 4 an open descriptor was replaced,
// 5 a filled stdout takes writes (they would vanish with success) or a filled
// stderr refuses them.
int RunWithClosed(unsigned closed) {
    const pid_t child = fork();
    if (child == 0) {
        close_range(3, ~0U, 0);  // whatever the test runner left open
        // A kept stdin reads from /dev/zero, to see that open ones are kept.
        const int zero = open("/dev/zero", O_RDONLY);
        for (int fd = 0; fd <= 2; ++fd)
            if (closed & (1u << fd)) close(fd);
        if (!(closed & 1u)) dup2(zero, 0);
        if (zero > 2) close(zero);
        EnsureStandardDescriptors();
        for (int fd = 0; fd <= 2; ++fd)
            if (!IsOpen(fd)) _exit(1);
        if (IsOpen(3)) _exit(3);
        char byte = 1;
        if (!(closed & 1u) && (read(0, &byte, 1) != 1 || byte != 0)) _exit(4);
        if ((closed & 2u) && (write(1, "x", 1) != -1 || errno != EBADF)) _exit(5);
        if ((closed & 4u) && write(2, "x", 1) != 1) _exit(5);
        int fds[2];
        if (pipe(fds) != 0 || fds[0] <= 2 || fds[1] <= 2) _exit(2);
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(EnsureStandardDescriptors, FillsEveryClosedCombinationAndKeepsOpenOnes) {
    const char* names[] = {"none", "stdin", "stdout", "stdin and stdout", "stderr", "stdin and stderr",
                           "stdout and stderr", "all three"};
    for (unsigned closed = 0; closed < 8; ++closed) {
        SCOPED_TRACE(names[closed]);
        EXPECT_EQ(RunWithClosed(closed), 0);
    }
}

}  // namespace
}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/deadline.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace orvadel {
namespace {

long long NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

// The limit becomes a fixed end time here, so several waits on one Deadline share it.
Deadline::Deadline(std::chrono::milliseconds limit) : endMs_(NowMs() + limit.count()) {}

int Deadline::LeftMs() const {
    const long long left = endMs_ - NowMs();
    if (left <= 0) return 0;
    // poll counts in int milliseconds; a longer wait is made of several.
    constexpr long long kLongestPoll = 1 << 30;
    return static_cast<int>(left < kLongestPoll ? left : kLongestPoll);
}

Waited WaitReadable(int fd, const Deadline& deadline) {
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        // The time left is worked out anew each round, so signals do not lengthen the wait. At 0,
        // poll still looks once, and finds a byte already there.
        const int ready = poll(&wait, 1, deadline.LeftMs());
        if (ready > 0) return Waited::kReadable;
        if (ready < 0 && errno != EINTR) return Waited::kFailed;
        if (deadline.Passed()) return Waited::kTimedOut;
    }
}

int ReadByteBy(int fd, const Deadline& deadline) {
    // A failed poll also comes back as kNoByteInTime.
    if (WaitReadable(fd, deadline) != Waited::kReadable) return kNoByteInTime;
    // Unsigned, so that byte 0xFF is returned as 255 and not as -1, which is kNoByteInTime.
    unsigned char byte = 0;
    ssize_t got;
    do got = read(fd, &byte, 1);
    while (got < 0 && errno == EINTR);
    return got == 1 ? byte : kEndOfFile;
}

}  // namespace orvadel

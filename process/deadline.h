// SPDX-License-Identifier: GPL-3.0-or-later
// The one way this program waits with a limit: until a descriptor can be
// read, or a deadline on the monotonic clock passes. Whatever else is waited
// for is first made a descriptor: a child's exit (a pidfd, where the system
// gives one; see AwaitExit), a worker's answer (a pipe it writes to), a
// server's report (its pipe). poll's relative timeout also holds where the
// wall clock is faked (faketime).
#pragma once

#include <chrono>

namespace orvadel {

class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds limit);
    // Milliseconds left, 0 once it has passed.
    int LeftMs() const;
    bool Passed() const { return LeftMs() == 0; }

private:
    long long endMs_;
};

enum class Waited {
    kReadable,  // data, end of file or a hang-up: a read will not block
    kTimedOut,
    kFailed,    // poll itself failed (errno says why)
};

// Waits until `fd` can be read or `deadline` passes; signals do not cut it short.
Waited WaitReadable(int fd, const Deadline& deadline);

// What ReadByteBy gives besides a byte (0 .. 255).
inline constexpr int kNoByteInTime = -1;  // the deadline passed first
inline constexpr int kEndOfFile = -2;     // the writer closed its end (or the read failed)

// The next byte of `fd`, once it comes, or kNoByteInTime / kEndOfFile.
int ReadByteBy(int fd, const Deadline& deadline);

}  // namespace orvadel

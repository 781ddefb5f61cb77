// SPDX-License-Identifier: GPL-3.0-or-later
// A worker thread's one-byte answer, waited for with a deadline. libxcb and
// ALSA offer no timeout of their own, so such a call runs on a worker, and
// the caller waits for its answer here as for any descriptor (process/deadline.h).
// Held through a shared_ptr by both, so that a worker given up on still has
// somewhere to write when it ends at last.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "process/deadline.h"

namespace orvadel {

class AnswerPipe {
public:
    AnswerPipe() {
        if (pipe2(fds_, O_CLOEXEC) != 0) fds_[0] = fds_[1] = -1;
    }
    ~AnswerPipe() {
        if (fds_[0] >= 0) close(fds_[0]);
        if (fds_[1] >= 0) close(fds_[1]);
    }
    AnswerPipe(const AnswerPipe&) = delete;
    AnswerPipe& operator=(const AnswerPipe&) = delete;

    // False when no pipe could be made: there is then nothing to wait on.
    bool Usable() const { return fds_[0] >= 0; }

    // The worker's side.
    void Answer(char byte) { [[maybe_unused]] const ssize_t written = write(fds_[1], &byte, 1); }

    // The caller's side: the answer, or nullopt when the deadline came first.
    std::optional<char> Await(const Deadline& deadline) {
        const int byte = ReadByteBy(fds_[0], deadline);
        if (byte < 0) return std::nullopt;
        return static_cast<char>(byte);
    }

private:
    int fds_[2] = {-1, -1};
};

}  // namespace orvadel

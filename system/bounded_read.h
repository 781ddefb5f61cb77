// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a small file whole without trusting what stat() said about it.
#pragma once

#include <QByteArray>

namespace orvadel {

struct BoundedRead {
    enum class Outcome {
        Whole,      // every byte up to the end is in `bytes`
        TooLarge,   // more than the limit was there; `bytes` holds what was read
        WouldWait,  // the end has not come and more is not there yet
        Failed,     // read() failed; `error` says why
    };
    Outcome outcome = Outcome::Failed;
    QByteArray bytes;
    int error = 0;
};

// Reads `fd` to its end, taking at most `limit` bytes. Some files that stat()
// calls regular (/proc/kmsg, files of a stalled FUSE mount) only deliver
// when there is something to deliver: `fd` must be open with O_NONBLOCK, and
// such a file comes back as WouldWait instead of holding the caller.
BoundedRead ReadWithoutWaiting(int fd, qsizetype limit);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/bounded_read.h"

#include <unistd.h>

#include <cerrno>

namespace orvadel {

BoundedRead ReadWithoutWaiting(int fd, qsizetype limit) {
    BoundedRead result;
    // One byte past the limit tells "exactly the limit" from "more".
    constexpr qsizetype kChunk = 64 * 1024;
    for (;;) {
        // With a limit of 10 the first read asks for 11 bytes. A file of 10 leaves room for 1, and
        // the next read returns 0: Whole. A file of 11 passes the limit: TooLarge. Room never
        // falls to 0, which read() would answer like the end of the file.
        const qsizetype room = limit + 1 - result.bytes.size();
        const qsizetype want = room < kChunk ? room : kChunk;
        const qsizetype had = result.bytes.size();
        result.bytes.resize(had + want);
        const ssize_t got = read(fd, result.bytes.data() + had, static_cast<std::size_t>(want));
        if (got < 0) {
            result.bytes.resize(had);
            if (errno == EINTR) continue;
            result.error = errno;
            result.outcome = errno == EAGAIN || errno == EWOULDBLOCK ? BoundedRead::Outcome::WouldWait
                                                                     : BoundedRead::Outcome::Failed;
            return result;
        }
        // read() may deliver less than asked, so the array is cut back to the bytes that really
        // came.
        result.bytes.resize(had + got);
        if (got == 0) {
            result.outcome = BoundedRead::Outcome::Whole;
            return result;
        }
        if (result.bytes.size() > limit) {
            result.bytes.resize(limit);
            result.outcome = BoundedRead::Outcome::TooLarge;
            return result;
        }
    }
}

}  // namespace orvadel

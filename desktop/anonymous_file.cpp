// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/anonymous_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "system/translation.h"

namespace orvadel {

bool WriteWhole(int fd, const QByteArray& bytes) {
    // write() may take only part of the bytes, so the loop goes on from `sent` until all are out.
    // Empty input succeeds without a call.
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t n = write(fd, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for callers that report it.
            if (n == 0) errno = EIO;
            return false;
        }
        sent += n;
    }
    return true;
}

int AnonymousFileHolding(const char* name, const QByteArray& bytes) {
    const int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0) return -1;
    if (!WriteWhole(fd, bytes)) {
        // close() may change errno, and the caller needs the reason the write failed.
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    // Writing left the offset at the end, where a reader would find nothing.
    lseek(fd, 0, SEEK_SET);
    return fd;
}

QString SystemError(const char* what) {
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));  // before anything may change errno
    return QStringLiteral("%1: %2").arg(Translate("Messages", what), reason);
}

}  // namespace orvadel

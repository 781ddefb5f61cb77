// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/session_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <cerrno>
#include <cstdlib>

namespace orvadel {
namespace {

// Settles which process is the session's indicator. ClaimSession asks the session bus for the name
// and turns to ClaimLock's file lock only when no bus is connected. Either way, AlreadyTaken needs
// a definite sign of another holder; other failures give Ours.
Claim ClaimLock() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/') return Claim::Ours;
    const QByteArray path = QByteArray(runtime) + "/orvadel-indicator.lock";
    // Held open for the life of the process: the lock goes when it does.
    const int fd = open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return Claim::Ours;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return Claim::Ours;
    }
    // Only EWOULDBLOCK means that another open of the file holds the lock. A different flock error
    // falls through to Ours.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(fd);
        return Claim::AlreadyTaken;
    }
    return Claim::Ours;
}

}  // namespace

Claim ClaimSession() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return ClaimLock();
    const auto reply = bus.interface()->registerService(QString::fromLatin1(kIndicatorBusName),
                                                         QDBusConnectionInterface::DontQueueService,
                                                         QDBusConnectionInterface::DontAllowReplacement);
    // With queueing refused, ServiceNotRegistered means that the name has another owner. An
    // invalid reply, where the call itself failed, counts as Ours.
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceNotRegistered) return Claim::AlreadyTaken;
    return Claim::Ours;
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/single_window.h"
#include "system/translation.h"

#include <QDeadlineTimer>
#include <cerrno>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace orvadel {
namespace {

const QString kName = QStringLiteral("org.orvadel.Orvadel.Preferences");

// `systemError` is errno as the lock attempt left it: QLockFile files a
// process out of descriptors under "unknown".
QString LockProblem(QLockFile::LockError error, int systemError) {
    switch (error) {
        case QLockFile::NoError: return {};
        case QLockFile::LockFailedError: return Translate("Messages", "held by another process");
        case QLockFile::PermissionError: return Translate("Messages", "permission denied");
        case QLockFile::UnknownError: break;
    }
    if (systemError == EMFILE) return Translate("Messages", "this process is out of file descriptors");
    if (systemError == ENFILE) return Translate("Messages", "the system is out of file descriptors");
    return Translate("Messages", "unknown error");
}

}  // namespace

QString SingleWindowDirectory() { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }

SingleWindow::SingleWindow(const QString& directory)
    : socketPath_(QDir(directory).filePath(kName + QStringLiteral(".socket"))),
      lock_(QDir(directory).filePath(kName + QStringLiteral(".lock"))) {
    // A window may stay open for hours; only a dead holder makes the lock stale.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        // Nothing is read: the connection is the request.
        while (QLocalSocket* request = server_.nextPendingConnection()) request->deleteLater();
        Raise();
    });
}

SingleWindow::Claim SingleWindow::Take(int patience) {
    const QDeadlineTimer deadline(patience);
    for (;;) {
        errno = 0;
        if (lock_.tryLock(0)) {
            // Holding the lock, any socket left at this path is a dead holder's.
            QLocalServer::removeServer(socketPath_);
            server_.setSocketOptions(QLocalServer::UserAccessOption);
            if (!server_.listen(socketPath_))
                return {Role::Unguarded, Translate("Messages", "cannot listen at %1: %2")
                                             .arg(socketPath_, server_.errorString())};
            return {Role::First, {}};
        }
        const int systemError = errno;
        if (lock_.error() != QLockFile::LockFailedError)
            return {Role::Unguarded, Translate("Messages", "cannot lock %1: %2")
                                         .arg(lock_.fileName(), LockProblem(lock_.error(), systemError))};
        // Held: the holder may not be listening yet, or may just be ending.
        QLocalSocket request;
        request.connectToServer(socketPath_);
        if (request.waitForConnected(100)) {
            request.disconnectFromServer();
            return {Role::Forwarded, {}};
        }
        if (deadline.hasExpired())
            return {Role::Unguarded, Translate("Messages", "the preferences window that holds %1 does not answer")
                                         .arg(lock_.fileName())};
        QThread::msleep(20);
    }
}

void SingleWindow::RaiseOnRequest(QWidget* window) { window_ = window; }

void SingleWindow::Raise() {
    if (!window_) return;
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/single_window.h"
#include "system/translation.h"

#include <QDeadlineTimer>
#include <cerrno>
#include <QDir>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace orvadel {
namespace {

const QString kName = QStringLiteral("org.orvadel.Orvadel.Preferences");

// A request is the asker's display and a newline; the answer one byte.
constexpr char kRaised = 'R';     // the window was brought forward on the asker's display
constexpr char kElsewhere = 'E';  // the window is on another display
// Longer than any display name a request could carry.
constexpr qint64 kLongestRequest = 4096;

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

QString DisplayName(const QString& platform, QString x11Display, const QString& waylandDisplay) {
    if (platform == QLatin1String("xcb")) {
        // host:display.screen; "unix" and an empty host are the same local display.
        x11Display.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
        if (x11Display.startsWith(QLatin1String("unix:"))) x11Display.remove(0, 4);
        return platform + QLatin1Char(' ') + x11Display;
    }
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("wayland ") + (waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay);
    return platform;
}

QString ThisDisplay() {
    return DisplayName(QGuiApplication::platformName(), qEnvironmentVariable("DISPLAY"),
                       qEnvironmentVariable("WAYLAND_DISPLAY"));
}

SingleWindow::SingleWindow(const QString& directory, QString display)
    : socketPath_(QDir(directory).filePath(kName + QStringLiteral(".socket"))),
      display_(std::move(display)),
      lock_(QDir(directory).filePath(kName + QStringLiteral(".lock"))) {
    // A window may stay open for hours; only a dead holder makes the lock stale.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* request = server_.nextPendingConnection()) {
            connect(request, &QLocalSocket::disconnected, request, &QObject::deleteLater);
            connect(request, &QLocalSocket::readyRead, this, [this, request] { Answer(request); });
            Answer(request);  // what came with the connection
        }
    });
}

void SingleWindow::Answer(QLocalSocket* request) {
    if (!request->canReadLine()) {
        // Whoever sends this much without a newline is not one of us.
        if (request->bytesAvailable() > kLongestRequest) request->abort();
        return;
    }
    const QString asker = QString::fromUtf8(request->readLine(kLongestRequest)).chopped(1);
    const bool here = asker == display_;
    request->putChar(here ? kRaised : kElsewhere);
    request->flush();
    request->disconnectFromServer();
    if (here) Raise();
}

SingleWindow::Claim SingleWindow::Take(int patience, int answerBound) {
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
            // The kernel takes a connection for a process that is stopped, or
            // too busy to ever look: only its answer says it is there.
            request.write(display_.toUtf8() + '\n');
            const QDeadlineTimer answerDeadline(answerBound);
            char answer = 0;
            while (!request.getChar(&answer) && request.state() == QLocalSocket::ConnectedState &&
                   !answerDeadline.hasExpired())
                request.waitForReadyRead(static_cast<int>(std::max<qint64>(answerDeadline.remainingTime(), 1)));
            if (answer == 0) request.getChar(&answer);  // an answer that came with the hang-up
            request.abort();
            if (answer == kRaised) return {Role::Forwarded, {}};
            if (answer == kElsewhere) return {Role::Elsewhere, {}};
            return {Role::Unguarded, Translate("Messages", "the preferences window that holds %1 does not answer")
                                         .arg(lock_.fileName())};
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

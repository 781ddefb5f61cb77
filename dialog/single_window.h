// SPDX-License-Identifier: GPL-3.0-or-later
// One preferences window per user at a time.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace orvadel {

// The first process to open the preferences holds a lock file and listens on a
// local socket beside it. A later one finds the lock taken and connects; the
// connection itself is the whole request, and the first process answers it by
// bringing its window forward. Qt's lock detects a holder that died, so a
// crashed window does not keep the next one out.
class SingleWindow final : public QObject {
    Q_OBJECT

public:
    enum class Role {
        First,       // this process holds the lock: show the window
        Forwarded,   // another process has the window and has been asked to raise it
        Unguarded,   // the lock could not be used; `problem` says why
    };
    struct Claim {
        Role role;
        QString problem;
    };

    // `directory` holds the lock file and the socket: the user's runtime directory.
    explicit SingleWindow(const QString& directory);

    // Takes the lock, or asks its holder to raise the window. Waits at most
    // `patience` milliseconds for a holder that has not started listening yet.
    Claim Take(int patience = 5000);

    // From now on a request raises, un-minimises and activates `window`.
    void RaiseOnRequest(QWidget* window);

private:
    void Raise();

    QString socketPath_;
    QLockFile lock_;
    QLocalServer server_;
    QPointer<QWidget> window_;
};

// Where SingleWindow keeps its lock and socket: the user's runtime directory.
QString SingleWindowDirectory();

}  // namespace orvadel

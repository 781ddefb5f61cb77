// SPDX-License-Identifier: GPL-3.0-or-later
// One preferences window per user at a time.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalSocket;
class QWidget;

namespace orvadel {

// The first process to open the preferences holds a lock file and listens on a
// local socket beside it. A later one finds the lock taken, connects and names
// its display; the first answers whether it brought its window forward there.
// A window on another display (two X sessions of one user share the runtime
// folder) is no use to this one, and a holder that does not answer in time
// (stopped, or hung) may never show anything: in both cases the later process
// shows a window of its own. Qt's lock detects a holder that died, so a
// crashed window does not keep the next one out.
class SingleWindow final : public QObject {
    Q_OBJECT

public:
    enum class Role {
        First,       // this process holds the lock: show the window
        Forwarded,   // another process has the window here and has raised it
        Elsewhere,   // another process has the window on another display: show one here too
        Unguarded,   // the lock could not be used, or its holder did not answer; `problem` says why
    };
    struct Claim {
        Role role;
        QString problem;
    };

    // `directory` holds the lock file and the socket: the user's runtime
    // directory. `display` names the display this process shows its windows
    // on (ThisDisplay()).
    SingleWindow(const QString& directory, QString display);

    // Takes the lock, or asks its holder to raise the window. Waits at most
    // `patience` milliseconds for a holder that has not started listening
    // yet, and at most `answerBound` for one that listens to answer.
    Claim Take(int patience = 5000, int answerBound = 3000);

    // From now on a request raises, un-minimises and activates `window`.
    void RaiseOnRequest(QWidget* window);

private:
    void Raise();
    void Answer(QLocalSocket* request);

    QString socketPath_;
    QString display_;
    QLockFile lock_;
    QLocalServer server_;
    QPointer<QWidget> window_;
};

// Where SingleWindow keeps its lock and socket: the user's runtime directory.
QString SingleWindowDirectory();

// A display as one line: the Qt platform and the display's name, without an
// X screen number (":0.0" and ":0" are one display).
QString DisplayName(const QString& platform, QString x11Display, const QString& waylandDisplay);
// The display this process's windows go to. Needs a QGuiApplication.
QString ThisDisplay();

}  // namespace orvadel

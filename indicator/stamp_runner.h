// SPDX-License-Identifier: GPL-3.0-or-later
// Stamps as the hotkey does: the orvadel program beside this one, started
// with no arguments. The indicator never takes the clipboard itself; the
// stamp and the selection server it leaves behind do.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

namespace orvadel {

class StampRunner final : public QObject {
    Q_OBJECT
public:
    explicit StampRunner(QString program, QObject* parent = nullptr);

    // Starts a stamp unless one is running: a click while one runs asks for
    // what is already being done, so many clicks make one stamp at a time.
    // Returns whether one was started.
    bool Stamp();
    bool Running() const { return process_.state() != QProcess::NotRunning; }

private:
    QString program_;
    QProcess process_;
};

// Starts `program` with `arguments` on its own, not waited for (the month
// view, the preferences window). Returns why it could not be, or empty.
QString StartOnItsOwn(const QString& program, const QStringList& arguments);

}  // namespace orvadel

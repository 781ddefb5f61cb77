// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/stamp_runner.h"

#include "system/stderr_line.h"
#include "system/translation.h"

namespace orvadel {

// Starts other programs in two ways. StampRunner keeps one QProcess as a member, and its state is
// what stops a second stamp from overlapping the first; StartOnItsOwn detaches its program and
// keeps no hold on it.
StampRunner::StampRunner(QString program, QObject* parent) : QObject(parent), program_(std::move(program)) {
    // The stamp's own lines (a failure, a damaged setting) reach whoever
    // reads ours, the session's log; it reads nothing.
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.setStandardInputFile(QProcess::nullDevice());
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors, such as a crash, come after the program has started, so this message would
        // be untrue of them.
        if (error == QProcess::FailedToStart)
            WriteStderrLine(Translate("Messages", "cannot run %1: %2").arg(program_, process_.errorString()).toLocal8Bit());
    });
}

bool StampRunner::Stamp() {
    if (Running()) return false;
    // A missing program may show only later, through errorOccurred, so true means a start was
    // attempted.
    process_.start(program_, {});
    return true;
}

QString StartOnItsOwn(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    if (process.startDetached()) return {};
    return Translate("Messages", "cannot run %1: %2").arg(program, process.errorString());
}

}  // namespace orvadel

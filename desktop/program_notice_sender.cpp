// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/program_notice_sender.h"

#include <QProcess>
#include <QTimer>
#include <QVariant>
#include <chrono>

#include "interfaces/notify_program.h"

namespace orvadel {
namespace {

// The notifier's own waits for the service, plus its start and its
// connection to the bus; past this it is stuck, and stderr takes the notice.
constexpr std::chrono::milliseconds kNotifierDeadline = kNotifyCalls * kNotifyAnswerDeadline + std::chrono::seconds{2};

}  // namespace

QString NoticeLine(const QString& summary, const QString& body) {
    QString line = summary + QStringLiteral(": ") + body;
    line.replace(QLatin1Char('\n'), QStringLiteral("; "));
    return line;
}

int ProgramNoticeSender::Running() const { return static_cast<int>(notifiers_.children().size()); }

void ProgramNoticeSender::Send(const QString& summary, const QString& body) {
    auto* notifier = new QProcess(&notifiers_);
    notifier->setProgram(QString::fromStdString((process_.ProgramDirectory() / kNotifyProgramName).string()));
    notifier->setArguments({summary, body});
    // It has nothing to say on our descriptors, and must not hold a terminal.
    notifier->setStandardInputFile(QProcess::nullDevice());
    notifier->setStandardOutputFile(QProcess::nullDevice());
    notifier->setStandardErrorFile(QProcess::nullDevice());
    const QString line = NoticeLine(summary, body);
    Messages& messages = messages_;
    // Said once, whichever of the ends below comes first.
    const auto unshown = [notifier, line, &messages] {
        if (notifier->property("said").toBool()) return;
        notifier->setProperty("said", true);
        messages.Warn(line);
    };
    auto* deadline = new QTimer(notifier);
    deadline->setSingleShot(true);
    deadline->setInterval(kNotifierDeadline);
    QObject::connect(deadline, &QTimer::timeout, notifier, [notifier] { notifier->kill(); });
    QObject::connect(notifier, &QProcess::finished, notifier, [notifier, unshown](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) unshown();
        notifier->deleteLater();
    });
    QObject::connect(notifier, &QProcess::errorOccurred, notifier, [notifier, unshown](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // the others end in finished()
        unshown();
        notifier->deleteLater();
    });
    deadline->start();
    notifier->start();
}

}  // namespace orvadel

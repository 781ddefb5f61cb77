// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_failure_report.h"

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "process/child_process.h"
#include "interfaces/notify_program.h"
#include "desktop/preferences_program.h"

namespace orvadel {
namespace {

// The notifier's own waits for the service, plus its start and its connection
// to the bus; past this it is stuck, and the box takes over.
constexpr std::chrono::milliseconds kNotifierDeadline = kNotifyCalls * kNotifyAnswerDeadline + std::chrono::seconds{2};

}  // namespace

bool DesktopFailureReport::StderrIsTerminal() const { return isatty(STDERR_FILENO) == 1; }

bool DesktopFailureReport::Notify(const QString& reason) const {
    const std::string path = (process_.ProgramDirectory() / kNotifyProgramName).string();
    const QByteArray summary = caption_.toLocal8Bit();
    const QByteArray body = reason.toLocal8Bit();
    const char* argv[] = {kNotifyProgramName, summary.constData(), body.constData(), nullptr};
    // Its stdin, stdout and stderr are /dev/null: it has nothing to say there.
    Child notifier = StartChild({path.c_str(), argv});
    if (notifier.pid < 0) return false;
    const std::optional<int> status = AwaitExit(notifier, Deadline(kNotifierDeadline));
    if (!status) {
        EndChild(notifier);
        return false;
    }
    return WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

void DesktopFailureReport::Show(const QString& reason) {
    if (Notify(reason)) return;
    if (CheckWindowSystem()) return;
    RunMessageBox(process_.ProgramDirectory(), caption_, reason.toLocal8Bit());
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/preferences_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "process/child_process.h"
#include "desktop/x11_display_check.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// The window's X class comes from argv[0]; "orvadel" keeps it what the
// desktop has always seen, whichever of the two files runs.
constexpr const char* kWindowArgv0 = "orvadel";

std::string ProgramPath(const std::filesystem::path& programDirectory) {
    return (programDirectory / kPreferencesProgramName).string();
}

QString CannotRun(const std::string& path, int error) {
    return Translate("Messages", "cannot run %1: %2").arg(QString::fromLocal8Bit(path.c_str()),
                                                   QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

std::optional<QString> CheckWindowSystem() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string_view(platform) != "xcb") return std::nullopt;
    return CheckX11Display();
}

std::optional<QString> RunMessageBox(const std::filesystem::path& programDirectory, const QString& caption,
                                     const QByteArray& text) {
    const std::string path = ProgramPath(programDirectory);
    const QByteArray captionBytes = caption.toLocal8Bit();
    const char* argv[] = {kWindowArgv0, kMessageOption, captionBytes.constData(), text.constData(), nullptr};
    std::fflush(stdout);
    std::fflush(stderr);
    // The box writes its own complaints where ours go.
    const Handed handed[] = {{STDIN_FILENO, STDIN_FILENO}, {STDOUT_FILENO, STDOUT_FILENO}, {STDERR_FILENO, STDERR_FILENO}};
    Child box = StartChild({path.c_str(), argv, handed, 3});
    if (box.pid < 0) return CannotRun(path, errno);
    // The box stays until its user dismisses it: no deadline.
    const std::optional<int> status = AwaitExit(box);
    if (!status) return CannotRun(path, errno);
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
        return Translate("Messages", "%1 ended without showing the message").arg(QString::fromLocal8Bit(path.c_str()));
    return std::nullopt;
}

std::optional<QString> ExecPreferencesWindow::Open() {
    if (const auto problem = CheckWindowSystem()) return problem;
    const std::string path = ProgramPath(process_.ProgramDirectory());
    const char* argv[] = {kWindowArgv0, nullptr};
    ExecInstead(path.c_str(), argv);
    return CannotRun(path, errno);
}

}  // namespace orvadel

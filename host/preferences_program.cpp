// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/preferences_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "host/x11_display_check.h"

extern char** environ;

namespace orvadel {
namespace {

// The window's X class comes from argv[0]; "orvadel" keeps it what the
// desktop has always seen, whichever of the two files runs.
constexpr const char* kWindowArgv0 = "orvadel";

std::string ProgramPath(const std::filesystem::path& programDirectory) {
    return (programDirectory / kPreferencesProgramName).string();
}

QString CannotRun(const std::string& path, int error) {
    return QStringLiteral("cannot run %1: %2").arg(QString::fromLocal8Bit(path.c_str()),
                                                   QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

// The X display is checked only when QT_QPA_PLATFORM is unset, empty or exactly "xcb"; another
// value, such as "offscreen", skips the check.
std::optional<QString> CheckWindowSystem() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string_view(platform) != "xcb") return std::nullopt;
    return CheckX11Display();
}

// Blocks until the box's process has ended, and returns nullopt only if it exited with status 0.
std::optional<QString> RunMessageBox(const std::filesystem::path& programDirectory, const QString& caption,
                                     const QByteArray& text) {
    const std::string path = ProgramPath(programDirectory);
    // argv keeps a bare pointer into these bytes, so they need a name that lives past the spawn.
    const QByteArray captionBytes = caption.toLocal8Bit();
    const char* argv[] = {kWindowArgv0, kMessageOption, captionBytes.constData(), text.constData(), nullptr};
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t box = 0;
    // posix_spawn takes char* const[] for historical reasons; it does not write to them.
    const int error = posix_spawn(&box, path.c_str(), nullptr, nullptr, const_cast<char* const*>(argv), environ);
    // posix_spawn returns its error number directly, whereas waitpid below reports through errno.
    if (error != 0) return CannotRun(path, error);
    int status = 0;
    pid_t waited;
    // A signal handled during the wait interrupts waitpid with EINTR while the box still runs, so
    // the wait is repeated.
    do waited = waitpid(box, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited < 0) return CannotRun(path, errno);
    // Death by a signal counts as failure too; WEXITSTATUS has meaning only after a normal exit.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("%1 ended without showing the message").arg(QString::fromLocal8Bit(path.c_str()));
    return std::nullopt;
}

// On success this never returns: execv replaces the process, so no destructor or exit handler of
// the caller runs. Any return therefore carries a problem.
std::optional<QString> ExecPreferencesWindow::Open() {
    if (const auto problem = CheckWindowSystem()) return problem;
    const std::string path = ProgramPath(process_.ProgramDirectory());
    const char* argv[] = {kWindowArgv0, nullptr};
    // Text still in the stdio buffers would be lost when execv replaces the process image.
    std::fflush(stdout);
    std::fflush(stderr);
    execv(path.c_str(), const_cast<char* const*>(argv));
    return CannotRun(path, errno);
}

}  // namespace orvadel

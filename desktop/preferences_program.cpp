// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/preferences_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "process/child_process.h"
#include "desktop/indicator_program.h"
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
    // The box stays until its user dismisses it, which may be never: a hotkey
    // daemon or a script waits on our status, not on the box. So it is left
    // to itself, in a session of its own (a closed terminal does not take it
    // along), and with /dev/null for its standard descriptors, so that it
    // holds open no pipe of whoever reads our output.
    Child box = StartChild({path.c_str(), argv, nullptr, 0, true});
    if (box.pid < 0) return CannotRun(path, errno);
    LetGo(box);
    return std::nullopt;
}

std::optional<QString> ExecPreferencesWindow::Open() {
    if (const auto problem = CheckWindowSystem()) return problem;
    const std::string path = ProgramPath(process_.ProgramDirectory());
    const char* argv[] = {kWindowArgv0, nullptr};
    ExecInstead(path.c_str(), argv);
    return CannotRun(path, errno);
}

std::optional<QString> ExecPreferencesWindow::OpenMonthView(const QString& month) {
    if (const auto problem = CheckWindowSystem()) return problem;
    const std::string path = ProgramPath(process_.ProgramDirectory());
    const QByteArray chosen = month.toLatin1();
    const char* argv[] = {kWindowArgv0, kMonthViewOption, month.isEmpty() ? nullptr : chosen.constData(), nullptr};
    ExecInstead(path.c_str(), argv);
    return CannotRun(path, errno);
}

std::optional<QString> ExecPreferencesWindow::OpenIndicator() { return ExecIndicator(process_); }

}  // namespace orvadel

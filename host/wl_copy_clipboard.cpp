// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/wl_copy_clipboard.h"

#include "host/anonymous_file.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace orvadel {
namespace {

constexpr auto kTimeout = std::chrono::seconds(5);

// What wl-copy said on stderr, on one line.
QString ReadBack(int fd) {
    QByteArray said(4096, '\0');
    const ssize_t size = pread(fd, said.data(), static_cast<size_t>(said.size()), 0);
    said.resize(size > 0 ? size : 0);
    return QString::fromLocal8Bit(said).simplified();
}

// Runs wl-copy once, with `option` (unless null) before the type. Returns why it failed.
std::optional<QString> RunWlCopy(const QByteArray& program, const QByteArray& utf8, const char* option) {
    // The text goes in as an anonymous file rather than a pipe: nothing is
    // written while wl-copy runs, so a compositor that never answers cannot
    // block us before the deadline starts. The background server that wl-copy
    // leaves inherits stdout and stderr, so they must not be pipes that a
    // caller of ours waits on: stdout is /dev/null, stderr an anonymous file
    // read back afterwards.
    const int input = AnonymousFileHolding("wl-copy-text", utf8);
    if (input < 0) return SystemError("cannot run wl-copy");
    const int errors = memfd_create("wl-copy-errors", MFD_CLOEXEC);
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(input, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(errors >= 0 ? errors : null, STDERR_FILENO);
        if (option)
            execl(program.constData(), "wl-copy", option, "--type", "text/plain;charset=utf-8",
                  static_cast<char*>(nullptr));
        else
            execl(program.constData(), "wl-copy", "--type", "text/plain;charset=utf-8", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(input);
    if (child < 0) {
        const QString problem = SystemError("cannot run wl-copy");
        if (errors >= 0) close(errors);
        return problem;
    }

    // wl-copy returns once its background server holds the selection.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    pid_t done = 0;
    while ((done = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (done == 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        if (errors >= 0) close(errors);
        return QStringLiteral("wl-copy did not answer in time");
    }
    const QString said = errors >= 0 ? ReadBack(errors) : QString();
    if (errors >= 0) close(errors);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    return QStringLiteral("wl-copy could not set the Wayland clipboard") +
           (said.isEmpty() ? QString() : QStringLiteral(": ") + said);
}

}  // namespace

std::optional<QString> WlCopyClipboard::Place(const QString& text, Selections which, Confirmation) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("wl-copy"));
    if (program.isEmpty())
        return QStringLiteral("no X display, and wl-copy (from wl-clipboard) is not installed to set the "
                              "Wayland clipboard");
    const QByteArray path = program.toLocal8Bit();
    const QByteArray utf8 = text.toUtf8();
    if (auto problem = RunWlCopy(path, utf8, nullptr)) return problem;
    // wl-copy serves one selection per run: the primary one takes a second.
    if (which == Selections::ClipboardAndPrimary) return RunWlCopy(path, utf8, "--primary");
    return std::nullopt;
}

}  // namespace orvadel

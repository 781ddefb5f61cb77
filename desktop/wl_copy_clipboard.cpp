// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/wl_copy_clipboard.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QStandardPaths>
#include <chrono>

#include "desktop/anonymous_file.h"
#include "process/child_process.h"
#include "system/translation.h"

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
    if (input < 0) return SystemError(QT_TRANSLATE_NOOP("Messages", "cannot hand the text to wl-copy"));
    const int errors = memfd_create("wl-copy-errors", MFD_CLOEXEC);
    const char* withOption[] = {"wl-copy", option, "--type", "text/plain;charset=utf-8", nullptr};
    const char* plain[] = {"wl-copy", "--type", "text/plain;charset=utf-8", nullptr};
    const Handed handed[] = {{input, STDIN_FILENO}, {errors, STDERR_FILENO}};
    Child child = StartChild({program.constData(), option ? withOption : plain, handed, errors >= 0 ? 2 : 1});
    const QString startError =
        child.pid < 0 ? SystemError(QT_TRANSLATE_NOOP("Messages", "cannot run wl-copy")) : QString();
    close(input);
    if (child.pid < 0) {
        if (errors >= 0) close(errors);
        return startError;
    }

    // wl-copy returns once its background server holds the selection.
    const std::optional<int> status = AwaitExit(child, Deadline(kTimeout));
    if (!status) {
        EndChild(child);
        if (errors >= 0) close(errors);
        return Translate("Clipboard", "wl-copy did not answer in time");
    }
    const QString said = errors >= 0 ? ReadBack(errors) : QString();
    if (errors >= 0) close(errors);
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return std::nullopt;
    return Translate("Clipboard", "wl-copy could not set the Wayland clipboard") +
           (said.isEmpty() ? QString() : QStringLiteral(": ") + said);
}

}  // namespace

std::optional<NotPlaced> WlCopyClipboard::Place(const QString& text, Selections which, Confirmation) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("wl-copy"));
    if (program.isEmpty())
        return NotPlaced{Translate("Clipboard", "no X display, and wl-copy (from wl-clipboard) is not installed to set "
                                        "the Wayland clipboard")};
    const QByteArray path = program.toLocal8Bit();
    const QByteArray utf8 = text.toUtf8();
    if (auto problem = RunWlCopy(path, utf8, nullptr)) return NotPlaced{*problem};
    // wl-copy serves one selection per run: the primary one takes a second,
    // and its failure leaves the text on the clipboard all the same.
    if (which == Selections::ClipboardAndPrimary)
        if (auto problem = RunWlCopy(path, utf8, "--primary")) return NotPlaced{*problem, true};
    return std::nullopt;
}

}  // namespace orvadel

#include "host/wl_copy_clipboard.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace orvadel {
namespace {

constexpr auto kTimeout = std::chrono::seconds(5);

QString SystemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// What wl-copy said on stderr, on one line.
QString ReadBack(int fd) {
    QByteArray said(4096, '\0');
    const ssize_t size = pread(fd, said.data(), static_cast<size_t>(said.size()), 0);
    said.resize(size > 0 ? size : 0);
    return QString::fromLocal8Bit(said).simplified();
}

}  // namespace

std::optional<QString> WlCopyClipboard::Place(const QString& text) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("wl-copy"));
    if (program.isEmpty())
        return QStringLiteral("no X display, and wl-copy (from wl-clipboard) is not installed to set the "
                              "Wayland clipboard");

    // The background server that wl-copy leaves inherits stdout and stderr, so
    // they must not be pipes that a caller of ours waits on: stdout is
    // /dev/null, stderr an anonymous file read back afterwards.
    int input[2];
    if (pipe2(input, O_CLOEXEC) != 0) return SystemError("cannot run wl-copy");
    const int errors = memfd_create("wl-copy-errors", MFD_CLOEXEC);
    const QByteArray path = program.toLocal8Bit();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(input[0], STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(errors >= 0 ? errors : null, STDERR_FILENO);
        execl(path.constData(), "wl-copy", "--type", "text/plain;charset=utf-8", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(input[0]);
    if (child < 0) {
        close(input[1]);
        if (errors >= 0) close(errors);
        return SystemError("cannot run wl-copy");
    }

    // One deadline for the whole exchange. A compositor that never answers
    // keeps wl-copy from reading, and a text larger than the pipe's buffer
    // would then block a plain write before any deadline began: the pipe is
    // written without blocking, waiting in poll() for room.
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    const auto left = [&deadline] {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                              std::chrono::steady_clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(ms.count(), 0));
    };
    fcntl(input[1], F_SETFL, fcntl(input[1], F_GETFL) | O_NONBLOCK);
    const QByteArray utf8 = text.toUtf8();
    signal(SIGPIPE, SIG_IGN);  // wl-copy may give up before reading everything
    bool late = false;
    for (qsizetype sent = 0; sent < utf8.size();) {
        const ssize_t n = write(input[1], utf8.constData() + sent, static_cast<size_t>(utf8.size() - sent));
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const int wait = left();
            if (wait == 0) {
                late = true;
                break;
            }
            pollfd room{input[1], POLLOUT, 0};
            poll(&room, 1, wait);
            continue;
        }
        break;  // wl-copy closed its end; its status says why
    }
    close(input[1]);

    // wl-copy returns once its background server holds the selection.
    int status = 0;
    pid_t done = 0;
    while (!late && (done = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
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

}  // namespace orvadel

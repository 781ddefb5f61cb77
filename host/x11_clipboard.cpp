// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/x11_clipboard.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

#include "clipboard_server/protocol.h"
#include "host/anonymous_file.h"
#include "host/x11_display_check.h"

namespace orvadel {
namespace {

namespace server = selection_server;

// How long the stamp waits for the server to report that it owns the
// clipboard, once the display has answered.
constexpr int kServerStartTimeoutMs = 5000;
// The server's options for a placing, as arguments (nullptr-terminated) and
// as the flags byte that tells a prepared server to go.
struct Request {
    const char* argv[4] = {server::kProgramName, nullptr, nullptr, nullptr};
    unsigned char flags = 0;
    Request(Selections which, Confirmation confirmation) {
        const char** option = argv + 1;
        if (which == Selections::ClipboardAndPrimary) {
            *option++ = server::kPrimaryOption;
            flags |= server::kGoPrimary;
        }
        if (confirmation == Confirmation::Bell) {
            *option++ = server::kBellOption;
            flags |= server::kGoBell;
        }
    }
};

long NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

// The server's next byte, or 0 when it closed the pipe without one, or -1
// when none came within `timeoutMs`.
int AwaitReport(int fd, int timeoutMs) {
    const long deadline = NowMs() + timeoutMs;
    for (;;) {
        const long left = deadline - NowMs();
        if (left <= 0) return -1;
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return -1;
        char byte = 0;
        ssize_t got;
        do got = read(fd, &byte, 1);
        while (got < 0 && errno == EINTR);
        return got == 1 ? static_cast<unsigned char>(byte) : 0;
    }
}

}  // namespace

X11Clipboard::~X11Clipboard() { SendAway(prepared_); }

std::optional<QString> X11Clipboard::Place(const QString& text, Selections which, Confirmation confirmation) {
    const Request request(which, confirmation);
    pid_t pid = -1;
    int reportFd = -1;
    if (prepared_.pid >= 0) {
        if (!WriteWhole(prepared_.textFd, text.toUtf8())) {
            const QString problem = SystemError("could not hand the text to the clipboard server");
            SendAway(prepared_);
            return problem;
        }
        // A server that has left already (no display) is not told; its
        // report below says why it left.
        const PreparedServer server = std::exchange(prepared_, PreparedServer{});
        SendGo(server, request.flags);
        close(server.textFd);
        close(server.goFd);
        pid = server.pid;
        reportFd = server.reportFd;
    } else {
        const std::filesystem::path directory = process_.ProgramDirectory();
        if (directory.empty())
            return QStringLiteral("could not find the clipboard server: the program's folder is unknown");
        const std::string path = (directory / server::kProgramName).string();

        const int textFd = MoveHigh(AnonymousFileHolding("orvadel-clipboard-text", text.toUtf8()));
        if (textFd < 0) return SystemError("could not start the clipboard server");
        int report[2];
        if (pipe2(report, O_CLOEXEC) != 0) {
            close(textFd);
            return SystemError("could not start the clipboard server");
        }
        reportFd = MoveHigh(report[0]);
        const int reportWrite = MoveHigh(report[1]);
        if (reportFd >= 0 && reportWrite >= 0)
            pid = SpawnSelectionServer(path.c_str(), request.argv, textFd, reportWrite, -1);
        const QString spawnError = pid < 0 ? SystemError("could not start the clipboard server") : QString();
        close(textFd);
        if (reportWrite >= 0) close(reportWrite);
        if (pid < 0) {
            if (reportFd >= 0) close(reportFd);
            return spawnError;
        }
    }

    // A display that accepts the connection and then stays silent (stopped,
    // or not an X server at all) holds the server in libxcb, which has no
    // timeout of its own: the deadline is kept here.
    const int answerMs = static_cast<int>(std::chrono::milliseconds(kX11AnswerDeadline).count());
    int outcome = AwaitReport(reportFd, answerMs);
    const bool answered = outcome == server::kConnected;
    if (answered) outcome = AwaitReport(reportFd, kServerStartTimeoutMs);
    close(reportFd);
    // Once it owns the clipboard the server lives on; this process ends soon
    // and leaves it to init.
    if (outcome == server::kOwned || outcome == server::kReplaced) return std::nullopt;
    if (outcome < 0) kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const char* display = std::getenv("DISPLAY");
    const QString name = QString::fromLocal8Bit(display ? display : "");
    if (outcome < 0 && !answered)
        return QStringLiteral("the X display %1 did not answer within %2 seconds")
            .arg(name)
            .arg(kX11AnswerDeadline.count());
    if (outcome < 0) return QStringLiteral("the clipboard server did not answer in time");
    if (outcome == server::kNoDisplay) return QStringLiteral("the X display %1 did not answer").arg(name);
    return QStringLiteral("the clipboard could not be taken");
}

}  // namespace orvadel

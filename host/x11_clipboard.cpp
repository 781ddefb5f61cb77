// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/x11_clipboard.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "clipboard_server/protocol.h"
#include "host/anonymous_file.h"
#include "host/x11_display_check.h"

extern char** environ;

namespace orvadel {
namespace {

namespace server = selection_server;

// How long the stamp waits for the server to report that it owns the
// clipboard, once the display has answered.
constexpr int kServerStartTimeoutMs = 5000;
// The text and the report pipe are moved to descriptors at or above this
// before the server is spawned, so that no descriptor the server is given
// (0 to kReportFd) can be overwritten by another while they are set up, even
// when our own 0, 1 and 2 were closed and a pipe landed there.
constexpr int kFirstFreeDescriptor = 10;

int MoveHigh(int fd) {
    if (fd < 0) return -1;
    const int high = fcntl(fd, F_DUPFD_CLOEXEC, kFirstFreeDescriptor);
    close(fd);
    return high;
}

// Starts the server with the text and the report pipe on its fixed
// descriptors, stdio on /dev/null, nothing else open, default signal
// handling, and a session of its own. Returns its pid, or -1 with errno set.
pid_t SpawnServer(const std::string& path, int textFd, int reportFd, Selections which, Confirmation confirmation) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, textFd, server::kTextFd);
    posix_spawn_file_actions_adddup2(&actions, reportFd, server::kReportFd);
    posix_spawn_file_actions_addclosefrom_np(&actions, server::kReportFd + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const char* argv[4] = {server::kProgramName, nullptr, nullptr, nullptr};
    const char** option = argv + 1;
    if (which == Selections::ClipboardAndPrimary) *option++ = server::kPrimaryOption;
    if (confirmation == Confirmation::Bell) *option++ = server::kBellOption;
    pid_t pid = -1;
    // posix_spawn takes char* const[] for historical reasons; it does not write to them.
    const int failure =
        posix_spawn(&pid, path.c_str(), &actions, &attributes, const_cast<char* const*>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        errno = failure;
        return -1;
    }
    return pid;
}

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

std::optional<QString> X11Clipboard::Place(const QString& text, Selections which, Confirmation confirmation) {
    static_assert(server::kTextFd > STDERR_FILENO && server::kReportFd < kFirstFreeDescriptor);
    const std::filesystem::path directory = process_.ProgramDirectory();
    if (directory.empty()) return QStringLiteral("could not find the clipboard server: the program's folder is unknown");
    const std::string path = (directory / server::kProgramName).string();

    const int textFd = MoveHigh(AnonymousFileHolding("orvadel-clipboard-text", text.toUtf8()));
    if (textFd < 0) return SystemError("could not start the clipboard server");
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        close(textFd);
        return SystemError("could not start the clipboard server");
    }
    const int reportRead = MoveHigh(report[0]);
    const int reportWrite = MoveHigh(report[1]);
    const pid_t pid =
        reportRead >= 0 && reportWrite >= 0 ? SpawnServer(path, textFd, reportWrite, which, confirmation) : -1;
    const QString spawnError = pid < 0 ? SystemError("could not start the clipboard server") : QString();
    close(textFd);
    if (reportWrite >= 0) close(reportWrite);
    if (pid < 0) {
        if (reportRead >= 0) close(reportRead);
        return spawnError;
    }

    // A display that accepts the connection and then stays silent (stopped,
    // or not an X server at all) holds the server in libxcb, which has no
    // timeout of its own: the deadline is kept here.
    const int answerMs = static_cast<int>(std::chrono::milliseconds(kX11AnswerDeadline).count());
    int outcome = AwaitReport(reportRead, answerMs);
    const bool answered = outcome == server::kConnected;
    if (answered) outcome = AwaitReport(reportRead, kServerStartTimeoutMs);
    close(reportRead);
    // Once it owns the clipboard the server lives on; this process ends soon
    // and leaves it to init.
    if (outcome == server::kOwned || outcome == server::kReplaced) return std::nullopt;
    if (outcome < 0) kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const char* display = std::getenv("DISPLAY");
    const QString name = QString::fromLocal8Bit(display ? display : "");
    if (outcome < 0 && !answered)
        return QStringLiteral("the X display %1 did not answer within %2 seconds").arg(name).arg(kX11AnswerDeadline.count());
    if (outcome < 0) return QStringLiteral("the clipboard server did not answer in time");
    if (outcome == server::kNoDisplay) return QStringLiteral("the X display %1 did not answer").arg(name);
    return QStringLiteral("the clipboard could not be taken");
}

}  // namespace orvadel

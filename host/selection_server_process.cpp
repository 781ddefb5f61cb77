// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/selection_server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "clipboard_server/protocol.h"

extern char** environ;

namespace orvadel {

namespace server = selection_server;
// Keeps the text descriptor clear of stdio and the go descriptor below the range MoveHigh fills.
static_assert(server::kTextFd > STDERR_FILENO && server::kGoFd < kFirstFreeDescriptor);

namespace {

void CloseIfOpen(int fd) {
    if (fd >= 0) close(fd);
}

}  // namespace

int MoveHigh(int fd) {
    if (fd < 0) return -1;
    // Takes the lowest free descriptor from 10 up: with 10 and 11 in use, 4 becomes 12.
    const int high = fcntl(fd, F_DUPFD_CLOEXEC, kFirstFreeDescriptor);
    close(fd);
    return high;
}

pid_t SpawnSelectionServer(const char* path, const char* const* argv, int textFd, int reportFd, int goFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The child runs these actions in the order added. A dup2 copy loses close-on-exec, so the
    // fixed numbers survive the exec.
    posix_spawn_file_actions_adddup2(&actions, textFd, server::kTextFd);
    posix_spawn_file_actions_adddup2(&actions, reportFd, server::kReportFd);
    if (goFd >= 0) posix_spawn_file_actions_adddup2(&actions, goFd, server::kGoFd);
    // Must follow the dup2 calls, because their sources lie in the range closed here. Without a go
    // descriptor the range starts right after kReportFd.
    posix_spawn_file_actions_addclosefrom_np(&actions, (goFd >= 0 ? server::kGoFd : server::kReportFd) + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // The two signal sets count only with their flags. Blocked and ignored signals would otherwise
    // be inherited, and the new session keeps the terminal's signals away from the server.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    // posix_spawn takes char* const[] for historical reasons; it does not write to them.
    const int failure = posix_spawn(&pid, path, &actions, &attributes, const_cast<char* const*>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number; it goes into errno last, after the cleanup calls.
    if (failure != 0) {
        errno = failure;
        return -1;
    }
    return pid;
}

void SendAway(PreparedServer& server) {
    // An empty server has nothing to close, and kill with -1 would signal every process this user
    // may signal.
    if (server.pid < 0) return;
    kill(server.pid, SIGKILL);
    // Reaps the child; the wait has no timeout, so the kill has to come first.
    waitpid(server.pid, nullptr, 0);
    CloseIfOpen(server.textFd);
    CloseIfOpen(server.goFd);
    CloseIfOpen(server.reportFd);
    server = PreparedServer{};
}

bool SendGo(const PreparedServer& server, unsigned char flags) {
    ssize_t sent;
    do sent = send(server.goFd, &flags, 1, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent == 1;
}

PreparedServer PrepareSelectionServer(const char* path) {
    PreparedServer prepared;
    int report[2] = {-1, -1}, go[2] = {-1, -1};
    if (pipe2(report, O_CLOEXEC) != 0) report[0] = report[1] = -1;
    // A socket rather than a pipe, so that the go byte can be sent without
    // SIGPIPE to a server that has already given up (see SendGo).
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, go) != 0) go[0] = go[1] = -1;
    // The server's ends, then ours, each moved high (or -1).
    const int serverReport = MoveHigh(report[1]), serverGo = MoveHigh(go[0]);
    // The server's descriptor will refer to this same open file, so text written after the spawn
    // still reaches it.
    prepared.textFd = MoveHigh(memfd_create("orvadel-clipboard-text", MFD_CLOEXEC));
    prepared.reportFd = MoveHigh(report[0]);
    prepared.goFd = MoveHigh(go[1]);
    if (serverReport >= 0 && serverGo >= 0 && prepared.textFd >= 0 && prepared.reportFd >= 0 && prepared.goFd >= 0) {
        const char* argv[] = {server::kProgramName, server::kPreparedOption, nullptr};
        prepared.pid = SpawnSelectionServer(path, argv, prepared.textFd, serverReport, serverGo);
    }
    // If this process kept the report pipe's write end, reading the report would never reach end
    // of file when the server exits.
    CloseIfOpen(serverReport);
    CloseIfOpen(serverGo);
    // The pid is still -1 whether a descriptor or the spawn failed, so one branch cleans up after
    // both.
    if (prepared.pid < 0) {
        CloseIfOpen(prepared.textFd);
        CloseIfOpen(prepared.reportFd);
        CloseIfOpen(prepared.goFd);
        return PreparedServer{};
    }
    return prepared;
}

}  // namespace orvadel

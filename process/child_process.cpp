// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

extern char** environ;

namespace orvadel {

Child StartChild(const ChildProgram& program) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    bool given[3] = {false, false, false};
    int highest = STDERR_FILENO;
    for (int i = 0; i < program.handedCount; ++i) {
        const Handed& handed = program.handed[i];
        posix_spawn_file_actions_adddup2(&actions, handed.ours, handed.theirs);
        if (handed.theirs <= STDERR_FILENO) given[handed.theirs] = true;
        if (handed.theirs > highest) highest = handed.theirs;
    }
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (!given[fd]) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    // Below the highest, what was not handed is closed one by one (glibc
    // passes over one that is not open); above it, all at once.
    for (int fd = STDERR_FILENO + 1; fd < highest; ++fd) {
        bool kept = false;
        for (int i = 0; i < program.handedCount; ++i) kept = kept || program.handed[i].theirs == fd;
        if (!kept) posix_spawn_file_actions_addclose(&actions, fd);
    }
    posix_spawn_file_actions_addclosefrom_np(&actions, highest + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (program.ownSession) flags |= POSIX_SPAWN_SETSID;
    posix_spawnattr_setflags(&attributes, flags);

    Child child;
    // posix_spawn takes char* const[] for historical reasons; it does not write to them.
    const int failure =
        posix_spawn(&child.pid, program.path, &actions, &attributes, const_cast<char* const*>(program.argv), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        errno = failure;
        return Child{};
    }
    // A pidfd (close-on-exec by itself) becomes readable when the child ends,
    // so that its exit is waited for like any descriptor. A kernel before 5.3
    // has none, and a sandbox's seccomp filter may refuse it: the child runs
    // all the same, and is then waited for by asking waitpid (AwaitExit).
    child.exitFd = static_cast<int>(syscall(SYS_pidfd_open, child.pid, 0));
    return child;
}

namespace {

// Waits for the child to end, however long that takes, and forgets it.
// Its wait status, or nullopt when waiting failed.
std::optional<int> Reap(Child& child) {
    int status = 0;
    pid_t reaped;
    do reaped = waitpid(child.pid, &status, 0);
    while (reaped < 0 && errno == EINTR);
    if (child.exitFd >= 0) close(child.exitFd);
    child = Child{};
    if (reaped < 0) return std::nullopt;
    return status;
}

// Without a pidfd: asks waitpid, without blocking, until the child has ended
// or the deadline passes. The pause between two questions grows from 1 ms to
// 20 ms, so that a child that ends at once costs little and a long wait costs
// about fifty wake-ups a second. No SIGCHLD handler: the signal's disposition
// belongs to the whole process (and to Qt in the window program).
std::optional<int> PollExit(Child& child, const Deadline& deadline) {
    long pauseMs = 1;
    for (;;) {
        int status = 0;
        const pid_t reaped = waitpid(child.pid, &status, WNOHANG);
        if (reaped == child.pid) {
            child = Child{};
            return status;
        }
        if (reaped < 0 && errno != EINTR) return std::nullopt;
        const int left = deadline.LeftMs();
        if (left == 0) return std::nullopt;
        const long ms = std::min<long>(pauseMs, left);
        timespec pause{ms / 1000, (ms % 1000) * 1000000};
        nanosleep(&pause, nullptr);
        pauseMs = std::min<long>(pauseMs * 2, 20);
    }
}

}  // namespace

std::optional<int> AwaitExit(Child& child, const Deadline& deadline) {
    if (child.pid < 0) return std::nullopt;
    if (child.exitFd < 0) return PollExit(child, deadline);
    if (WaitReadable(child.exitFd, deadline) != Waited::kReadable) return std::nullopt;
    return Reap(child);
}

std::optional<int> AwaitExit(Child& child) {
    if (child.pid < 0) return std::nullopt;
    return Reap(child);
}

void EndChild(Child& child) {
    if (child.pid < 0) return;
    kill(child.pid, SIGKILL);
    Reap(child);
}

void LetGo(Child& child) {
    if (child.exitFd >= 0) close(child.exitFd);
    child = Child{};
}

void ExecInstead(const char* path, const char* const* argv) {
    std::fflush(stdout);
    std::fflush(stderr);
    execv(path, const_cast<char* const*>(argv));
}

}  // namespace orvadel

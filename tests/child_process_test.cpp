// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a program and waiting for it with a deadline: what it is given,
// what it is not, and a child that outlives the deadline.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>

#include <chrono>
#include <string>
#include <vector>

#include "process/child_process.h"

namespace orvadel {
namespace {

using namespace std::chrono_literals;

// Runs `script` under sh with `handed`, waits for it (generously) and
// returns what it wrote to its descriptor 1, which is always a pipe here.
struct ScriptRun {
    std::string output;
    int status = -1;
};
ScriptRun RunScript(const char* script, std::initializer_list<Handed> more = {}) {
    int out[2];
    EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
    std::vector<Handed> handed{{out[1], STDOUT_FILENO}};
    handed.insert(handed.end(), more);
    const char* argv[] = {"sh", "-c", script, nullptr};
    Child child = StartChild({"/bin/sh", argv, handed.data(), static_cast<int>(handed.size())});
    close(out[1]);
    EXPECT_GE(child.pid, 0);
    ScriptRun run;
    const std::optional<int> status = AwaitExit(child, Deadline(60s));
    EXPECT_TRUE(status.has_value());
    run.status = status.value_or(-1);
    char buffer[256];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    return run;
}

TEST(StartChild, HandsTheDescriptorsAskedForAndNoOthers) {
    int extra[2];
    ASSERT_EQ(pipe(extra), 0);  // not close-on-exec: only the spawn's own closing keeps it out
    const ScriptRun run = RunScript(
        "for fd in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do [ -e /proc/self/fd/$fd ] && printf '%s ' $fd; done; "
        "echo handed >&5",
        {{extra[1], 5}});
    close(extra[1]);
    char said[16] = {};
    ASSERT_GT(read(extra[0], said, sizeof said - 1), 0);
    close(extra[0]);
    EXPECT_EQ(run.output, "0 1 2 5 ");
    EXPECT_STREQ(said, "handed\n");
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
}

TEST(StartChild, StandardDescriptorsNotHandedReadAndWriteNothing) {
    // stdin is /dev/null: read finds its end at once; stderr goes nowhere.
    const ScriptRun run = RunScript("cat; echo lost >&2; echo done");
    EXPECT_EQ(run.output, "done\n");
}

TEST(StartChild, ReportsAProgramThatCannotBeRun) {
    const char* argv[] = {"missing", nullptr};
    const Child child = StartChild({"/nonexistent/program", argv});
    EXPECT_EQ(child.pid, -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(child.exitFd, -1);
}

TEST(AwaitExit, GivesTheStatusOfAChildThatEnds) {
    const ScriptRun run = RunScript("exit 7");
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 7);
}

TEST(AwaitExit, LeavesAChildThatOutlivesTheDeadlineToBeEnded) {
    const char* argv[] = {"sleep", "600", nullptr};
    Child child = StartChild({"/bin/sleep", argv});
    ASSERT_GE(child.pid, 0);
    const pid_t pid = child.pid;
    EXPECT_FALSE(AwaitExit(child, Deadline(50ms)).has_value());
    EXPECT_EQ(child.pid, pid);
    EXPECT_EQ(kill(pid, 0), 0) << "still running, still ours";
    EndChild(child);
    EXPECT_EQ(child.pid, -1);
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1) << "reaped";
    EXPECT_EQ(errno, ECHILD);
}

// A kernel without pidfd_open, or a sandbox that refuses it: the children
// still start and are still waited for. Each row runs in a process of its own
// with a seccomp filter that makes pidfd_open fail with the row's errno, as a
// container's or a browser's sandbox does; the filter cannot be lifted, so
// the test's own process stays untouched.
struct RefusedPidfd {
    const char* name;
    int error;
};

void RefusePidfdOpen(int error) {
#if defined(__x86_64__)
    constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
#error "the test's seccomp filter knows no other architecture"
#endif
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_pidfd_open, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        _exit(90);
}

// What the sandboxed process found; 0 when all held.
int WaitWithoutPidfd(int error) {
    RefusePidfdOpen(error);
    if (syscall(SYS_pidfd_open, getpid(), 0) != -1 || errno != error) return 91;  // the filter is in force
    const char* exiting[] = {"sh", "-c", "exit 7", nullptr};
    Child ends = StartChild({"/bin/sh", exiting});
    if (ends.pid < 0) return 92;
    if (ends.exitFd != -1) return 93;
    const std::optional<int> status = AwaitExit(ends, Deadline(60s));
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 7) return 94;
    if (ends.pid != -1) return 95;  // reaped and forgotten

    const char* sleeping[] = {"sleep", "600", nullptr};
    Child outlives = StartChild({"/bin/sleep", sleeping});
    if (outlives.pid < 0) return 96;
    const pid_t pid = outlives.pid;
    const auto before = std::chrono::steady_clock::now();
    if (AwaitExit(outlives, Deadline(300ms))) return 97;
    // The deadline, not sooner; it counts whole milliseconds from a start it
    // truncates, so it may end up to one millisecond before 300 ms have passed.
    if (std::chrono::steady_clock::now() - before < 299ms) return 98;
    if (outlives.pid != pid || kill(pid, 0) != 0) return 99;           // still running, still ours
    EndChild(outlives);
    if (waitpid(pid, nullptr, WNOHANG) != -1 || errno != ECHILD) return 100;  // reaped

    Child waited = StartChild({"/bin/sh", exiting});
    const std::optional<int> unbounded = AwaitExit(waited);
    if (!unbounded || !WIFEXITED(*unbounded) || WEXITSTATUS(*unbounded) != 7) return 101;
    return 0;
}

class PidfdRefused : public testing::TestWithParam<RefusedPidfd> {};

TEST_P(PidfdRefused, ChildrenStillStartAndAreWaitedForByTheirDeadline) {
    const pid_t sandboxed = fork();
    ASSERT_GE(sandboxed, 0);
    if (sandboxed == 0) _exit(WaitWithoutPidfd(GetParam().error));
    int status = 0;
    ASSERT_EQ(waitpid(sandboxed, &status, 0), sandboxed);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the first check that failed (see WaitWithoutPidfd)";
}

INSTANTIATE_TEST_SUITE_P(Kernels, PidfdRefused,
                         testing::Values(RefusedPidfd{"TooOldForPidfds", ENOSYS},
                                         RefusedPidfd{"SandboxRefusesPidfds", EPERM}),
                         [](const testing::TestParamInfo<RefusedPidfd>& row) { return std::string(row.param.name); });

TEST(WaitReadable, TimesOutOnASilentPipeAndSeesAnEndOfFile) {
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    EXPECT_EQ(WaitReadable(fds[0], Deadline(20ms)), Waited::kTimedOut);
    close(fds[1]);
    EXPECT_EQ(WaitReadable(fds[0], Deadline(60s)), Waited::kReadable);
    close(fds[0]);
}

// A byte above 127 comes back as itself, not as a negative number that would
// read as one of the two outcomes without a byte.
TEST(ReadByteBy, GivesTheByteThenTheEndOfFileAndTimesOutOnSilence) {
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    EXPECT_EQ(ReadByteBy(fds[0], Deadline(20ms)), kNoByteInTime);
    const unsigned char bytes[] = {'K', 0xfe};
    ASSERT_EQ(write(fds[1], bytes, sizeof bytes), 2);
    close(fds[1]);
    EXPECT_EQ(ReadByteBy(fds[0], Deadline(60s)), 'K');
    EXPECT_EQ(ReadByteBy(fds[0], Deadline(60s)), 0xfe);
    EXPECT_EQ(ReadByteBy(fds[0], Deadline(60s)), kEndOfFile);
    close(fds[0]);
}

}  // namespace
}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a program and waiting for it with a deadline: what it is given,
// what it is not, and a child that outlives the deadline.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

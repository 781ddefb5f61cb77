// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the programs this one runs (the clipboard server, wl-copy, the
// window program) and waiting for them with a deadline. Plain POSIX, without
// Qt: the clipboard server is started first thing in main.
#pragma once

#include <sys/types.h>

#include <optional>

#include "process/deadline.h"

namespace orvadel {

// One of our descriptors, given to the child as its descriptor `theirs`.
struct Handed {
    int ours;
    int theirs;
};

struct ChildProgram {
    const char* path;
    const char* const* argv;  // argv[0] first, nullptr last
    // What the child gets, and nothing else: 0, 1 and 2 are /dev/null unless
    // handed here. An `ours` must not be the `theirs` of an earlier entry
    // (moving ours high first makes sure of it).
    const Handed* handed = nullptr;
    int handedCount = 0;
    // A session of its own, so that the terminal's hang-up or a ^C in it does
    // not reach a child that is meant to outlive us.
    bool ownSession = false;
};

// A started child: its pid and a descriptor that becomes readable when it
// exits, or -1 where the system gives none (the child is then waited for by
// asking waitpid).
struct Child {
    pid_t pid = -1;
    int exitFd = -1;
};

// Starts the child with default signal handling and nothing blocked. A child
// whose pid is -1 was not started, and errno says why.
Child StartChild(const ChildProgram& program);

// The child's wait status once it has ended, reaped; nullopt when the
// deadline passed first (it is still running and still ours to end).
std::optional<int> AwaitExit(Child& child, const Deadline& deadline);

// The child's wait status once it has ended, however long that takes: for a
// window that waits on its user. nullopt when waiting failed.
std::optional<int> AwaitExit(Child& child);

// Kills the child if it still runs, reaps it, and forgets it.
void EndChild(Child& child);

// Leaves a child running on its own (it outlives us), and forgets it.
void LetGo(Child& child);

// Replaces this process with the program at `path`, its standard descriptors
// kept. Returns only when that failed, with errno set.
void ExecInstead(const char* path, const char* const* argv);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Starting orvadel-selection-server (clipboard_server/protocol.h). Plain
// POSIX, without Qt: the launcher starts a prepared server before the
// stamp's libraries are loaded, so that the two start up side by side.
#pragma once

#include <sys/types.h>

namespace orvadel {

// The text and the pipes are moved to descriptors at or above this before
// the server is spawned, so that no descriptor the server is given (0 to
// kGoFd) can be overwritten by another while they are set up, even when our
// own 0, 1 and 2 were closed and a pipe landed there.
inline constexpr int kFirstFreeDescriptor = 10;

// `fd` moved to a close-on-exec descriptor at or above kFirstFreeDescriptor;
// -1 when that failed (`fd` is closed either way) or `fd` was -1.
int MoveHigh(int fd);

// Spawns the server at `path` with `argv`, `textFd`, `reportFd` and `goFd`
// (-1 for none) on its fixed descriptors, stdio on /dev/null, nothing else
// open, default signal handling, and a session of its own. Returns its pid,
// or -1 with errno set.
pid_t SpawnSelectionServer(const char* path, const char* const* argv, int textFd, int reportFd, int goFd);

// A server started with --prepared, and our ends of its descriptors.
struct PreparedServer {
    pid_t pid = -1;
    int textFd = -1;    // an empty anonymous file: the text goes here
    int goFd = -1;      // then the flags byte here (SendGo), and this is closed
    int reportFd = -1;  // the server's progress
};

// Starts a prepared server at `path`. Returns one whose pid is -1 when it
// could not be started, with nothing left open.
PreparedServer PrepareSelectionServer(const char* path);

// Ends a prepared server that has taken nothing (it may be waiting on a
// display that never answers), and closes our ends; `server` is left empty.
void SendAway(PreparedServer& server);

// Tells a prepared server to go, with the flags byte. False when it has
// already left (it found no display, say: its report tells why).
bool SendGo(const PreparedServer& server, unsigned char flags);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Starting orvadel-selection-server (clipboard_server/protocol.h) ahead of
// the text, and telling it to go. Plain POSIX: a bare stamp starts the server
// first thing in main, so that it connects to the display while the stamp
// reads its settings and makes the text.
#pragma once

#include "process/child_process.h"

namespace orvadel {

// The text and the pipes are moved to descriptors at or above this before
// the server is spawned, so that no descriptor the server is given (0 to
// kGoFd) can be overwritten by another while they are set up, even when our
// own 0, 1 and 2 were closed and a pipe landed there.
inline constexpr int kFirstFreeDescriptor = 10;

// `fd` moved to a close-on-exec descriptor at or above kFirstFreeDescriptor;
// -1 when that failed (`fd` is closed either way) or `fd` was -1.
int MoveHigh(int fd);

// A started server, and our ends of its descriptors.
struct PreparedServer {
    Child child;
    int textFd = -1;    // an empty anonymous file: the text goes here
    int goFd = -1;      // then the flags byte here (SendGo), and this is closed
    int reportFd = -1;  // the server's progress
    // When it was not started: what could not be done, errno telling why.
    const char* problem = nullptr;
    bool Started() const { return child.pid >= 0; }
};

// Starts a server at `path`, in a session of its own. Returns one that was
// not Started() when it could not be, with its problem and errno set and
// nothing left open.
PreparedServer PrepareSelectionServer(const char* path);

// Ends a server that has taken nothing (it may be waiting on a display that
// never answers), and closes our ends; `server` is left empty.
void SendAway(PreparedServer& server);

// Tells the server to go, with the flags byte. False when it has already
// left (it found no display, say: its report tells why).
bool SendGo(const PreparedServer& server, unsigned char flags);

}  // namespace orvadel

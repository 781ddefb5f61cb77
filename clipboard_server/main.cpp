// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel-selection-server: holds the text the stamp placed on the X
// clipboard after the stamp has ended, as xclip does, and nothing else. Plain
// xcb, so that what stays resident is small.
//
// Started by the stamp before the text exists, with the descriptors that
// clipboard_server/protocol.h describes, in a session of its own with stdio
// on /dev/null.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "clipboard_server/protocol.h"
#include "clipboard_server/selection_owner.h"

namespace {

using namespace orvadel::selection_server;

int leaveWriteFd = -1;

extern "C" void OnLeaveSignal(int) {
    const int saved = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(leaveWriteFd, &byte, 1);
    errno = saved;
}

// SIGTERM and SIGHUP (the session ending) make the descriptor returned
// readable, so that the event loop can hand the text over before leaving.
// Returns -1 when they cannot be watched.
int WatchLeaveSignals() {
    int leave[2];
    if (pipe2(leave, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    leaveWriteFd = leave[1];
    struct sigaction action {};
    action.sa_handler = OnLeaveSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // A stamp that has gone before we report must not kill us through SIGPIPE.
    if (sigaction(SIGTERM, &action, nullptr) != 0 || sigaction(SIGHUP, &action, nullptr) != 0 ||
        sigaction(SIGPIPE, &ignore, nullptr) != 0)
        return -1;
    return leave[0];
}

void Say(char byte) {
    ssize_t written;
    do written = write(kReportFd, &byte, 1);
    while (written < 0 && errno == EINTR);
}

void Report(char outcome) {
    Say(outcome);
    close(kReportFd);
}

struct Options {
    bool primary = false;
    bool bell = false;
};

// A stamp that has not said go within this time has gone astray: nothing is
// placed. It normally takes a few milliseconds.
constexpr int kGoWaitMs = 30000;

// The go byte: false when the stamp closed its end instead, having nothing to
// place, or sent what we do not understand, or said nothing in time.
bool AwaitGo(Options& options, bool& understood) {
    understood = true;
    pollfd wait{kGoFd, POLLIN, 0};
    int ready;
    do ready = poll(&wait, 1, kGoWaitMs);
    while (ready < 0 && errno == EINTR);
    unsigned char flags = 0;
    ssize_t got = -1;
    if (ready > 0) {
        do got = read(kGoFd, &flags, 1);
        while (got < 0 && errno == EINTR);
    }
    close(kGoFd);
    if (got != 1) return false;
    understood = (flags & ~kGoKnownFlags) == 0;
    options.primary = (flags & kGoPrimary) != 0;
    options.bell = (flags & kGoBell) != 0;
    return understood;
}

// Reads everything from `fd` into a buffer of our own. False on failure.
bool ReadText(int fd, Text& text) {
    lseek(fd, 0, SEEK_SET);  // a file is read from its start; a pipe cannot seek and needs not
    struct stat facts {};
    std::size_t capacity = fstat(fd, &facts) == 0 && facts.st_size > 0 ? static_cast<std::size_t>(facts.st_size) : 0;
    capacity += 1;  // room to see the end without growing
    char* buffer = static_cast<char*>(std::malloc(capacity));
    std::size_t size = 0;
    while (buffer) {
        if (size == capacity) {
            capacity *= 2;
            char* larger = static_cast<char*>(std::realloc(buffer, capacity));
            if (!larger) break;
            buffer = larger;
        }
        const ssize_t got = read(fd, buffer + size, capacity - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        if (got == 0) {
            text = {buffer, size};
            return true;
        }
        size += static_cast<std::size_t>(got);
    }
    std::free(buffer);
    return false;
}

char ReportFor(Unconnected why) {
    switch (why) {
        case Unconnected::kRefused:
            return kRefused;
        case Unconnected::kBadName:
            return kBadDisplayName;
        case Unconnected::kSetUpFailed:
            break;
    }
    return kFailed;
}

}  // namespace

int main(int argc, char**) {
    // Whatever else was inherited is not ours to keep open.
    close_range(kGoFd + 1, ~0U, 0);
    if (argc != 1) {  // the stamp gives no arguments; anyone else is not understood
        Report(kFailed);
        return 2;
    }
    // The stamp started us in a session of our own with stdio on /dev/null;
    // no folder is kept busy either.
    [[maybe_unused]] const int moved = chdir("/");
    const int leaveFd = WatchLeaveSignals();
    if (leaveFd < 0) {
        Report(kFailed);
        return 1;
    }

    Unconnected why = Unconnected::kRefused;
    Owner* owner = Connect(why);
    if (!owner) {
        Report(ReportFor(why));
        return 1;
    }
    Say(kConnected);
    Options options;
    bool understood = true;
    if (!AwaitGo(options, understood)) {
        if (!understood) Report(kFailed);
        Release(owner);
        return understood ? 0 : 2;
    }
    Text text{};
    const bool read = ReadText(kTextFd, text);
    close(kTextFd);
    if (!read) {
        Report(kFailed);
        Release(owner);
        return 1;
    }
    Offer(*owner, text, options.primary);
    int status = 0;
    switch (TakeSelections(*owner)) {
        case Taken::kOwned:
            if (options.bell) RingBell(*owner);
            Report(kOwned);
            Serve(*owner, leaveFd);
            break;
        case Taken::kReplaced:
            // Placed and replaced at once is placed, for the stamp as for the user.
            if (options.bell) RingBell(*owner);
            Report(kReplaced);
            break;
        case Taken::kNoServerTime:
            Report(kNoServerTime);
            status = 1;
            break;
        case Taken::kFailed:
            Report(kFailed);
            status = 1;
            break;
    }
    Release(owner);
    std::free(const_cast<char*>(text.utf8));
    return status;
}

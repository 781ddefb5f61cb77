// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel-selection-server: holds the text the stamp placed on the X
// clipboard after the stamp has ended, as xclip does, and nothing else. Plain
// xcb, so that what stays resident is small.
//
// Started by the stamp with the text on descriptor kTextFd and a report pipe
// on kReportFd (clipboard_server/protocol.h); with --primary it owns PRIMARY
// too, and with --bell it rings the bell once the text is placed. With
// --prepared it is started before the text exists, and told the rest later.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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

// False for anything but the options, each at most once.
bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        bool* option = std::strcmp(argv[i], kPrimaryOption) == 0 ? &options.primary
                       : std::strcmp(argv[i], kBellOption) == 0  ? &options.bell
                                                                  : nullptr;
        if (!option || *option) return false;
        *option = true;
    }
    return true;
}

// A prepared server's go byte: false when the stamp closed its end instead,
// having nothing to place.
bool AwaitGo(Options& options) {
    unsigned char flags = 0;
    ssize_t got;
    do got = read(kGoFd, &flags, 1);
    while (got < 0 && errno == EINTR);
    close(kGoFd);
    if (got != 1) return false;
    options.primary = (flags & kGoPrimary) != 0;
    options.bell = (flags & kGoBell) != 0;
    return true;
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

// A session of our own, no terminal, stdio on /dev/null, and no folder kept
// busy: whoever started the stamp, through $(...) or a pipe, is not kept
// waiting, and nothing of theirs is held open.
void Detach() {
    setsid();
    [[maybe_unused]] const int moved = chdir("/");
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0) return;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) dup2(null, fd);
    if (null > STDERR_FILENO) close(null);
}

}  // namespace

int main(int argc, char** argv) {
    const bool prepared = argc == 2 && std::strcmp(argv[1], kPreparedOption) == 0;
    // Whatever else was inherited is not ours to keep open.
    close_range((prepared ? kGoFd : kReportFd) + 1, ~0U, 0);
    Options options;
    if (!prepared && !ReadOptions(argc, argv, options)) {
        Report(kFailed);
        return 2;
    }
    Detach();
    const int leaveFd = WatchLeaveSignals();
    if (leaveFd < 0) {
        Report(kFailed);
        return 1;
    }

    Owner* owner = Connect();
    if (!owner) {
        Report(kNoDisplay);
        return 1;
    }
    Say(kConnected);
    if (prepared && !AwaitGo(options)) {
        Release(owner);
        return 0;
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
        case Taken::kFailed:
            Report(kFailed);
            status = 1;
            break;
    }
    Release(owner);
    std::free(const_cast<char*>(text.utf8));
    return status;
}

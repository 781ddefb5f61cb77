// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/selection_server_process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "clipboard_server/protocol.h"

// The problems below are translated where they are said (SystemError). This
// library has no Qt, so the marker that lupdate looks for is spelled out here.
#define QT_TRANSLATE_NOOP(scope, x) x

namespace orvadel {

namespace server = selection_server;
static_assert(server::kTextFd > 2 && server::kGoFd < kFirstFreeDescriptor);

namespace {

void CloseIfOpen(int fd) {
    if (fd >= 0) close(fd);
}

}  // namespace

int MoveHigh(int fd) {
    if (fd < 0) return -1;
    const int high = fcntl(fd, F_DUPFD_CLOEXEC, kFirstFreeDescriptor);
    // Under a limit of kFirstFreeDescriptor descriptors or fewer, fcntl says
    // EINVAL; what it means here is that we have run out of them.
    const int error = high < 0 && errno == EINVAL ? EMFILE : errno;
    close(fd);
    errno = error;
    return high;
}

void SendAway(PreparedServer& server) {
    EndChild(server.child);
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
    prepared.textFd = MoveHigh(memfd_create("orvadel-clipboard-text", MFD_CLOEXEC));
    prepared.reportFd = MoveHigh(report[0]);
    prepared.goFd = MoveHigh(go[1]);
    int error = errno;
    const char* problem = nullptr;
    if (serverReport < 0 || serverGo < 0 || prepared.reportFd < 0 || prepared.goFd < 0) {
        problem = QT_TRANSLATE_NOOP("Messages", "could not make the pipes to the clipboard server");
    } else if (prepared.textFd < 0) {
        problem = QT_TRANSLATE_NOOP("Messages", "could not make an anonymous file for the text");
    } else {
        const char* argv[] = {server::kProgramName, nullptr};
        const Handed handed[] = {
            {prepared.textFd, server::kTextFd}, {serverReport, server::kReportFd}, {serverGo, server::kGoFd}};
        prepared.child = StartChild({path, argv, handed, 3, true});
        error = errno;
        problem = QT_TRANSLATE_NOOP("Messages", "could not start the clipboard server");
    }
    CloseIfOpen(serverReport);
    CloseIfOpen(serverGo);
    if (!prepared.Started()) {
        SendAway(prepared);
        prepared.problem = problem;
        errno = error;
    }
    return prepared;
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/x11_display_check.h"

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "host/deadline.h"

namespace orvadel {
namespace {

constexpr char kAnswered = 'y';
constexpr char kRefused = 'n';
constexpr char kBadName = 'p';
constexpr char kSilent = 0;

// A pipe shared by the caller and the worker, so that a worker left behind on
// a silent server still has somewhere to write when it gives up.
struct Probe {
    int fds[2] = {-1, -1};
    Probe() {
        if (pipe2(fds, O_CLOEXEC) != 0) fds[0] = fds[1] = -1;
    }
    ~Probe() {
        if (fds[0] >= 0) close(fds[0]);
        if (fds[1] >= 0) close(fds[1]);
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
};

// Connecting reads the server's setup block, and the first reply proves it
// handles requests; libxcb offers no timeout for either, so both happen on a
// worker thread that the caller waits for with a deadline.
void Ask(const std::string& display, void (*request)(xcb_connection_t*), const std::shared_ptr<Probe>& probe) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const int failure = xcb_connection_has_error(connection);
    char answer = failure == XCB_CONN_CLOSED_PARSE_ERR || failure == XCB_CONN_CLOSED_INVALID_SCREEN ? kBadName
                  : failure != 0                                                                    ? kRefused
                                                                                                    : kAnswered;
    if (answer == kAnswered) {
        if (request) request(connection);
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        if (!reply) answer = kRefused;
        std::free(reply);
    }
    xcb_disconnect(connection);
    [[maybe_unused]] const auto written = write(probe->fds[1], &answer, 1);
}

// The worker's byte, or kSilent when the deadline passed first.
char AwaitAnswer(int fd) {
    char byte = kSilent;
    if (WaitReadable(fd, Deadline(kX11AnswerDeadline)) == Waited::kReadable && read(fd, &byte, 1) != 1)
        byte = kRefused;
    return byte;
}

}  // namespace

QString NoDisplayAtAll() { return QStringLiteral("no display: neither DISPLAY nor WAYLAND_DISPLAY is set"); }

QString DisplaySilent(const QString& name) {
    return QStringLiteral("the X display %1 did not answer within %2 seconds").arg(name).arg(kX11AnswerDeadline.count());
}

QString DisplayRefused(const QString& name) {
    return QStringLiteral("the X display %1 refused the connection: no X server is there, or it does not let "
                          "this user in (XAUTHORITY)")
        .arg(name);
}

QString DisplayNameInvalid(const QString& name) {
    return QStringLiteral("DISPLAY=%1 does not name an X display and screen").arg(name);
}

std::optional<QString> AskX11Display(void (*request)(xcb_connection_t*)) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if (wayland && *wayland) return QStringLiteral("no X display: DISPLAY is not set");
        return NoDisplayAtAll();
    }
    const QString name = QString::fromLocal8Bit(display);

    auto probe = std::make_shared<Probe>();
    if (probe->fds[0] < 0) return QStringLiteral("cannot check the X display %1: no pipe").arg(name);
    std::thread worker(Ask, std::string(display), request, probe);
    const char answer = AwaitAnswer(probe->fds[0]);
    if (answer == kSilent) {
        // The worker stays blocked on the silent server; the program is about
        // to end with this reason, and the worker holds its own share of the probe.
        worker.detach();
        return DisplaySilent(name);
    }
    worker.join();
    if (answer == kBadName) return DisplayNameInvalid(name);
    if (answer != kAnswered) return DisplayRefused(name);
    return std::nullopt;
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/x11_display_check.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace orvadel {
namespace {

constexpr char kAnswered = 'y';
constexpr char kRefused = 'n';

// A pipe shared by the caller and the worker, so that a worker left behind on
// a silent server still has somewhere to write when it gives up. The caller
// waits with poll, whose relative timeout holds also where the clocks are
// faked (faketime), unlike a timed wait on a condition variable.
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
void Ask(const std::string& display, const std::shared_ptr<Probe>& probe) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    bool answered = xcb_connection_has_error(connection) == 0;
    if (answered) {
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        answered = reply != nullptr;
        std::free(reply);
    }
    xcb_disconnect(connection);
    const char byte = answered ? kAnswered : kRefused;
    [[maybe_unused]] const auto written = write(probe->fds[1], &byte, 1);
}

// The worker's byte, or 0 when the deadline passed first.
char AwaitAnswer(int fd) {
    pollfd wait{fd, POLLIN, 0};
    const int timeoutMs = static_cast<int>(std::chrono::milliseconds(kX11AnswerDeadline).count());
    int ready;
    do ready = poll(&wait, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    char byte = 0;
    if (ready > 0 && read(fd, &byte, 1) != 1) byte = kRefused;
    return byte;
}

}  // namespace

QString NoDisplayAtAll() { return QStringLiteral("no display: neither DISPLAY nor WAYLAND_DISPLAY is set"); }

std::optional<QString> CheckX11Display() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if (wayland && *wayland) return QStringLiteral("no X display: DISPLAY is not set");
        return NoDisplayAtAll();
    }
    const QString name = QString::fromLocal8Bit(display);

    auto probe = std::make_shared<Probe>();
    if (probe->fds[0] < 0) return QStringLiteral("cannot check the X display %1: no pipe").arg(name);
    std::thread worker(Ask, std::string(display), probe);
    const char answer = AwaitAnswer(probe->fds[0]);
    if (answer == 0) {
        // The worker stays blocked on the silent server; the program is about
        // to end with this reason, and the worker holds its own share of the probe.
        worker.detach();
        return QStringLiteral("the X display %1 did not answer within %2 seconds")
            .arg(name)
            .arg(kX11AnswerDeadline.count());
    }
    worker.join();
    if (answer != kAnswered) return QStringLiteral("the X display %1 did not answer").arg(name);
    return std::nullopt;
}

}  // namespace orvadel

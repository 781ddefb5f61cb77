// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/x11_display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "clipboard_server/connection_failure.h"
#include "process/answer_pipe.h"
#include "system/translation.h"

namespace orvadel {
namespace {

constexpr char kAnswered = 'y';
constexpr char kRefused = 'n';
constexpr char kBadName = 'p';

// Connecting reads the server's setup block, and the first reply proves it
// handles requests; libxcb offers no timeout for either, so both happen on a
// worker thread that the caller waits for with a deadline.
void Ask(const std::string& display, void (*request)(xcb_connection_t*), const std::shared_ptr<AnswerPipe>& answered) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const int failure = xcb_connection_has_error(connection);
    char answer = NamesNoDisplay(failure) ? kBadName : failure != 0 ? kRefused : kAnswered;
    if (answer == kAnswered) {
        if (request) request(connection);
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        if (!reply) answer = kRefused;
        std::free(reply);
    }
    xcb_disconnect(connection);
    answered->Answer(answer);
}

}  // namespace

QString NoDisplayAtAll() { return Translate("Clipboard", "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"); }

QString DisplaySilent(const QString& name) {
    return Translate("Clipboard", "the X display %1 did not answer within %2 seconds")
        .arg(name)
        .arg(kX11AnswerDeadline.count());
}

QString DisplayRefused(const QString& name) {
    return Translate("Clipboard", "the X display %1 refused the connection: no X server is there, or it does not let "
                          "this user in (XAUTHORITY)")
        .arg(name);
}

QString DisplayNameInvalid(const QString& name) {
    return Translate("Clipboard", "DISPLAY=%1 does not name an X display and screen").arg(name);
}

std::optional<QString> AskX11Display(void (*request)(xcb_connection_t*)) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if (wayland && *wayland) return Translate("Clipboard", "no X display: DISPLAY is not set");
        return NoDisplayAtAll();
    }
    const QString name = QString::fromLocal8Bit(display);

    auto answered = std::make_shared<AnswerPipe>();
    if (!answered->Usable()) return Translate("Clipboard", "cannot check the X display %1: no pipe").arg(name);
    std::thread worker(Ask, std::string(display), request, answered);
    const std::optional<char> answer = answered->Await(Deadline(kX11AnswerDeadline));
    if (!answer) {
        // The worker stays blocked on the silent server; the program is about
        // to end with this reason, and the worker holds its own share of the pipe.
        worker.detach();
        return DisplaySilent(name);
    }
    worker.join();
    if (*answer == kBadName) return DisplayNameInvalid(name);
    if (*answer != kAnswered) return DisplayRefused(name);
    return std::nullopt;
}

}  // namespace orvadel

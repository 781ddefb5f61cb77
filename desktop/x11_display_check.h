// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the X display named by DISPLAY answers, asked with a deadline, and
// what is said when it does not.
#pragma once

#include <QString>
#include <chrono>
#include <optional>

struct xcb_connection_t;

namespace orvadel {

// How long an X server may take to accept the connection and answer one
// request. A server that accepts and then stays silent (stopped, or not an X
// server at all) would otherwise hold the caller for ever.
inline constexpr std::chrono::seconds kX11AnswerDeadline{3};

// The reason given when neither DISPLAY nor WAYLAND_DISPLAY is set.
QString NoDisplayAtAll();
// The reasons given for the display `name` (DISPLAY's value).
QString DisplaySilent(const QString& name);       // accepted us, then said nothing in time
QString DisplayRefused(const QString& name);      // nothing listens there, or we are not let in
QString DisplayNameInvalid(const QString& name);  // names no display, or a screen it lacks

// Connects to DISPLAY, sends what `request` asks (nothing when null), and
// waits for a round trip, all within kX11AnswerDeadline. Returns why that
// failed, or nullopt.
std::optional<QString> AskX11Display(void (*request)(xcb_connection_t*) = nullptr);

// Checks that DISPLAY names an X server that answers within the deadline.
// Returns why not, or nullopt.
inline std::optional<QString> CheckX11Display() { return AskX11Display(); }

}  // namespace orvadel

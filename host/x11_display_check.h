// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the X display named by DISPLAY answers, asked with a deadline.
#pragma once

#include <QString>
#include <chrono>
#include <optional>

namespace orvadel {

// How long an X server may take to accept the connection and answer one
// request. A server that accepts and then stays silent (stopped, or not an X
// server at all) would otherwise hold the caller for ever.
inline constexpr std::chrono::seconds kX11AnswerDeadline{3};

// The reason given when neither DISPLAY nor WAYLAND_DISPLAY is set.
QString NoDisplayAtAll();

// Checks that DISPLAY names an X server that answers within the deadline.
// Returns why not, or nullopt.
std::optional<QString> CheckX11Display();

}  // namespace orvadel

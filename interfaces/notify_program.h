// SPDX-License-Identifier: GPL-3.0-or-later
// The third program, orvadel-notify, beside orvadel: it sends one desktop
// notification through the session bus. The stamp starts it only after a
// failure, so that a stamp that works never loads QtDBus.
//
// Its command line is private to the two programs:
//   orvadel-notify SUMMARY BODY   status 0 once the notification service took
//                                 it, kNotNotified when none did
#pragma once

#include <chrono>

namespace orvadel {

inline constexpr const char* kNotifyProgramName = "orvadel-notify";
inline constexpr int kNotNotified = 3;

// How long the notification service may take to answer each of the two calls
// (GetCapabilities, then Notify), each bound on its own: a slow answer to the
// first must not leave the second no time. A service that hangs must not keep
// the stamp. A Notify that was sent to a service that owns its name and has
// not answered by then counts as shown: it has the notification, and a box
// as well would say everything twice.
inline constexpr std::chrono::seconds kNotifyAnswerDeadline{2};
inline constexpr int kNotifyCalls = 2;

}  // namespace orvadel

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

// How long the notification service may take to answer the call. A service
// that hangs must not keep the stamp, nor stop the message box that is shown
// in its place.
inline constexpr std::chrono::seconds kNotifyAnswerDeadline{2};

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Waits, a bounded while, for somewhere to show the icon: a StatusNotifierItem
// host (a StatusNotifierWatcher on the session bus that has one registered),
// or an XEmbed system tray on the X display. At login the panel may come up
// a moment after the autostarted indicator; the wait ends as soon as either
// appears, on the bus's or the X server's own word, not by polling.
//
// Qt chooses between the two once, when the first tray icon is made: it must
// not be asked (QSystemTrayIcon::isSystemTrayAvailable included) before this
// has answered.
#pragma once

#include <chrono>

namespace orvadel {

// Whether a host or a tray is there, waiting at most `longest` for one.
// Runs the event loop meanwhile; needs the QApplication.
bool WaitForTray(std::chrono::milliseconds longest);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences as a program of their own: one window, run to its end.
#pragma once

#include "dialog/window_host.h"
#include "compose/settings.h"

namespace orvadel {

// The desktop entry the window belongs to, so that docks and task switchers
// show it as "Orvadel Preferences".
inline constexpr const char* kPreferencesDesktopFileName = "org.orvadel.Orvadel.Preferences";

// Shows the preferences window and runs the application's event loop until
// the window ends the program; returns the exit status. When the window is
// already open in another process, raises that one instead and returns 0 at
// once. Needs a QApplication.
int RunPreferencesWindow(const WindowHost& host, Settings& settings);

}  // namespace orvadel

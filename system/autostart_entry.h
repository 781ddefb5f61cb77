// SPDX-License-Identifier: GPL-3.0-or-later
// "Start with the desktop": the indicator's entry in the user's autostart
// folder, $XDG_CONFIG_HOME/autostart/orvadel-indicator.desktop, which every
// desktop that follows the freedesktop autostart rules starts at login.
//
// The entry is the user's own file once written: the menu's check and the
// window's both read and change it here, so the two never disagree, and
// nothing else keeps a copy of the choice.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvadel {

// The entry's full path, or empty when neither XDG_CONFIG_HOME (absolute)
// nor a home folder is known.
QString AutostartEntryPath();

// Whether the desktop will start the indicator at login: the entry is there,
// a regular file, and neither hidden ("Hidden=true") nor switched off
// ("X-GNOME-Autostart-enabled=false") by the desktop's own session settings.
bool StartsWithDesktop();

// Writes the entry (whole, or not at all) or removes it. nullopt when done;
// otherwise one line saying why not, in the user's language. Removing an
// entry that is not there is done.
std::optional<QString> SetStartsWithDesktop(bool start);

// The entry's text as it is written.
QByteArray AutostartEntryText();

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The user's configuration folder by the freedesktop base-directory rules.
#pragma once

#include <QString>

namespace orvadel {

// The home folder: HOME when it is an absolute path, else the user's entry in
// the password database; empty when neither names one.
QString HomeFolder();

// XDG_CONFIG_HOME when it is an absolute path (a relative one is no setting
// at all), else ~/.config; empty when no home folder is known.
QString UserConfigFolder();

}  // namespace orvadel

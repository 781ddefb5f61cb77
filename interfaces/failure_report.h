// SPDX-License-Identifier: GPL-3.0-or-later
// Why a stamp failed, told where its user can see it. A stamp is mostly
// started by a hotkey or a launcher, whose stderr nobody reads: the line
// there would go unseen and the user would be left with an old clipboard.
#pragma once

#include <QString>

namespace orvadel {

class FailureReport {
public:
    virtual ~FailureReport() = default;

    // True when stderr is a terminal, so that its user reads the line there
    // and needs nothing more.
    virtual bool StderrIsTerminal() const = 0;
    // Shows `reason`, the line already written to stderr, on the desktop: as
    // a notification, else in the message box when a display answers, else
    // nowhere. Returns once it is shown (the box: dismissed) or given up.
    virtual void Show(const QString& reason) = 0;
};

}  // namespace orvadel

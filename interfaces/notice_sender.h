// SPDX-License-Identifier: GPL-3.0-or-later
// Handing a notice to the desktop. The indicator's event loop calls this
// whenever a Holy Day, a Feast or an hour of the Fast is due, so it must
// return at once: whatever shows the notice does so on its own time.
#pragma once

#include <QString>

namespace orvadel {

class NoticeSender {
public:
    virtual ~NoticeSender() = default;

    // Shows `summary` (the day's name) and `body` (when it begins) as a
    // desktop notification; where no notification service takes it, as one
    // line on stderr. Returns before either is done and reports nothing: a
    // notice handed over counts as given.
    virtual void Send(const QString& summary, const QString& body) = 0;
};

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include "interfaces/failure_report.h"
#include "interfaces/process_facts.h"

namespace orvadel {

// The report on a Linux desktop: orvadel-notify sends the notification, and
// orvadel-preferences shows the box where no notification service answered.
// Both lie beside the program, and both are started only here, after a
// failure, so that a stamp loads neither QtDBus nor QtWidgets. Whatever goes
// wrong on the way is left unsaid: the reason is on stderr already, and a
// second line about the report would only bury it.
class DesktopFailureReport final : public FailureReport {
public:
    // `caption`: the title of the notification and of the box.
    DesktopFailureReport(const ProcessFacts& process, QString caption)
        : process_(process), caption_(std::move(caption)) {}

    bool StderrIsTerminal() const override;
    void Show(const QString& reason) override;

private:
    bool Notify(const QString& reason) const;

    const ProcessFacts& process_;
    QString caption_;
};

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Notices through orvadel-notify, beside the program, started without
// waiting for it: the indicator's event loop goes on while the notification
// service answers, and hears of the end from the loop.
#pragma once

#include <QObject>
#include <QString>

#include "interfaces/messages.h"
#include "interfaces/notice_sender.h"
#include "interfaces/process_facts.h"

namespace orvadel {

class ProgramNoticeSender final : public NoticeSender {
public:
    // `messages` takes the line for a notice no notification service showed;
    // both must outlive the sender.
    ProgramNoticeSender(const ProcessFacts& process, Messages& messages) : process_(process), messages_(messages) {}

    // Needs a running Qt event loop to hear how the notifier ended. One that
    // is still running when the sender goes is ended with it.
    void Send(const QString& summary, const QString& body) override;

    // Notifiers started and not yet ended.
    int Running() const;

private:
    const ProcessFacts& process_;
    Messages& messages_;
    QObject notifiers_;  // each notifier's parent, so none outlives the sender
};

// The notice as its one line on stderr: "Feast of Jalál: Feast of Jalál begins at 20:56".
QString NoticeLine(const QString& summary, const QString& body);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// A notice sender that keeps what it was handed, in order.
#pragma once

#include <QStringList>

#include "interfaces/notice_sender.h"

namespace orvadel::testing {

class RecordingNoticeSender final : public NoticeSender {
public:
    void Send(const QString& summary, const QString& body) override { sent << summary + " | " + body; }
    QStringList sent;  // "summary | body"
};

}  // namespace orvadel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// What the indicator runs its notices by. It calls Tick whenever it wakes
// (at the instant Tick asked for, after a sleep, after the clock or the time
// zone changed) and sleeps until the instant Tick returns.
#pragma once

#include <optional>

#include "interfaces/messages.h"
#include "interfaces/notice_sender.h"
#include "notices/notice_plan.h"
#include "notices/notice_record.h"

namespace orvadel {

class NoticeKeeper {
public:
    NoticeKeeper(NoticeSender& sender, NoticeRecord& record, Messages& messages)
        : sender_(sender), record_(record), messages_(messages) {}

    // The settings, calendar and place to plan by from now on (the window
    // saved new ones, the zone changed).
    void SetPlan(NoticePlan plan) { plan_ = std::move(plan); }
    const NoticePlan& Plan() const { return plan_; }

    // Sends every notice that is due at `now`, has not been given, and whose
    // day still runs, in order; records each. A notice missed while the
    // machine slept is so given once on waking; one whose day has ended is
    // dropped, so that a clock set a year ahead brings only today's.
    // Returns the instant of the next notice, nullopt when there is none to
    // wait for.
    std::optional<Instant> Tick(Instant now);

private:
    NoticeSender& sender_;
    NoticeRecord& record_;
    Messages& messages_;
    NoticePlan plan_;
};

}  // namespace orvadel

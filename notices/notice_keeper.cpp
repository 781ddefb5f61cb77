// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/notice_keeper.h"

namespace orvadel {
namespace {

// No notice lapses later than this after it fell due: a Holy Day or Feast
// runs at most a day and a night, a notice ahead of it at most a day.
constexpr std::chrono::hours kLongestDue{72};

}  // namespace

std::optional<Instant> NoticeKeeper::Tick(Instant now) {
    if (const auto problem = record_.Reload()) messages_.Warn(*problem);
    for (const PlannedNotice& notice : NoticesBetween(plan_, now - kLongestDue, now + std::chrono::seconds{1})) {
        if (now >= notice.until) continue;
        const QString key = notice.Key();
        if (record_.Given(key)) continue;
        sender_.Send(notice.summary, NoticeBody(notice, plan_, now));
        if (const auto problem = record_.Add(key, notice.until, now)) messages_.Warn(*problem);
    }
    if (const auto next = NextNoticeAfter(plan_, now)) return next->at;
    return std::nullopt;
}

}  // namespace orvadel

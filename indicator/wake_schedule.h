// SPDX-License-Identifier: GPL-3.0-or-later
// The next moment the indicator has something to do, from the few things that
// fall due: the turn of the day, and whatever else is added beside it. Each
// source says when it is next due, reckoned afresh every time it is asked, so
// that a clock set or a night asleep needs no bookkeeping here.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "calendar/day_start.h"

namespace orvadel {

class WakeSchedule {
public:
    // When the source is next due after the instant it is given, or nullopt
    // when it has nothing ahead.
    using Source = std::function<std::optional<Instant>(Instant now)>;

    void Add(Source source) { sources_.push_back(std::move(source)); }

    // The earliest of the sources' moments, or nullopt when none has any.
    std::optional<Instant> Next(Instant now) const {
        std::optional<Instant> earliest;
        for (const Source& source : sources_)
            if (const auto due = source(now); due && (!earliest || *due < *earliest)) earliest = due;
        return earliest;
    }

private:
    std::vector<Source> sources_;
};

// How long to sleep from `now` until `due`: a second past it, since the
// instant of a day's end still belongs to that day and the clock is read in
// whole seconds; never less than nothing, and never more than `longest`, a
// bound on what a timer is trusted with (it counts on the monotonic clock,
// which a suspend stops).
std::chrono::milliseconds SleepUntil(Instant now, Instant due, std::chrono::milliseconds longest);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The notice plan as a run of the program reckons it: the notice settings,
// the calendar, and the stored place (else the time zone's city) on its own
// clock, as the listings take them.
#pragma once

#include <QStringList>
#include <filesystem>

#include "interfaces/clock.h"
#include "interfaces/settings_store.h"
#include "notices/notice_plan.h"

namespace orvadel {

struct NoticePlanRead {
    NoticePlan plan;
    QStringList warnings;  // damaged settings, no place known: one line each, for stderr
};

// `clock` must outlive the plan: its offsets are read through it.
NoticePlanRead ReadNoticePlan(SettingsStore& store, const Clock& clock, const std::filesystem::path& tzdata);

}  // namespace orvadel

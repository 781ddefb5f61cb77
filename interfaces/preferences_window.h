// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the program's windows, and its panel indicator, from the command line.
#pragma once

#include <QString>
#include <optional>

namespace orvadel {

class PreferencesWindow {
public:
    virtual ~PreferencesWindow() = default;

    // Shows the preferences window, which then owns the rest of the run: the
    // real one replaces this process and never returns once the window is
    // on its way. Returns why it cannot be shown.
    virtual std::optional<QString> Open() = 0;

    // Shows the window of a Badí' month, "YEAR-MONTH" (checked already), or
    // of this month when `month` is empty; as Open, it owns the rest of the run.
    virtual std::optional<QString> OpenMonthView(const QString& month) = 0;

    // Starts the panel indicator, which as Open owns the rest of the run.
    virtual std::optional<QString> OpenIndicator() = 0;
};

}  // namespace orvadel

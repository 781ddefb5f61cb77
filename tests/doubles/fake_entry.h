// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for what the command line needs beyond the stamp's host: standard
// output and the preferences window.
#pragma once

#include <QByteArray>
#include <optional>

#include "host/preferences_window.h"
#include "host/standard_output.h"

namespace orvadel::testing {

class RecordingOutput final : public StandardOutput {
public:
    std::optional<QString> Write(const QByteArray& bytes) override {
        if (failure) return failure;
        written += bytes;
        return std::nullopt;
    }
    bool IsTerminal() const override { return terminal; }
    QByteArray written;
    std::optional<QString> failure;  // set to make every write fail
    bool terminal = false;           // set to write as to a terminal
};

class RecordingPreferences final : public PreferencesWindow {
public:
    std::optional<QString> Open() override {
        ++opens;
        return failure;
    }
    int opens = 0;
    std::optional<QString> failure;  // set when no window can be shown
};

}  // namespace orvadel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for what the command line needs beyond the stamp's host: standard
// output, the preferences window and the report of a failed stamp.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

#include "interfaces/failure_report.h"
#include "interfaces/preferences_window.h"
#include "interfaces/standard_output.h"

namespace orvadel::testing {

class RecordingOutput final : public StandardOutput {
public:
    std::optional<QString> Write(const QByteArray& bytes) override {
        if (failure) return failure;
        written += bytes;
        return std::nullopt;
    }
    bool IsTerminal() const override { return terminal; }
    std::optional<int> TerminalColumns() const override { return columns; }
    QByteArray written;
    std::optional<QString> failure;  // set to make every write fail
    bool terminal = false;           // set to write as to a terminal
    std::optional<int> columns;      // and this its width
};

class RecordingPreferences final : public PreferencesWindow {
public:
    std::optional<QString> Open() override {
        ++opens;
        return failure;
    }
    std::optional<QString> OpenMonthView(const QString& month) override {
        monthViews << month;
        return failure;
    }
    std::optional<QString> OpenIndicator() override {
        ++indicators;
        return failure;
    }
    int opens = 0;
    int indicators = 0;              // how often the indicator was started
    QStringList monthViews;          // the month of each month view opened, "" for this one
    std::optional<QString> failure;  // set when no window can be shown
};

class RecordingFailureReport final : public FailureReport {
public:
    bool StderrIsTerminal() const override { return terminal; }
    void Show(const QString& reason) override { shown << reason; }
    QStringList shown;      // every reason shown on the desktop
    bool terminal = false;  // set when stderr is read on a terminal
};

}  // namespace orvadel::testing

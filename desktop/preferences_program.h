// SPDX-License-Identifier: GPL-3.0-or-later
// The second program, orvadel-preferences, which lies beside orvadel and holds
// everything that needs a GUI library: the preferences window and the message
// box. Keeping them out of orvadel lets a stamp start without loading QtGui or
// QtWidgets.
//
// Its command line is private to the two programs:
//   orvadel-preferences                        the preferences window
//   orvadel-preferences --message CAPTION TEXT a warning box showing TEXT, then
//                                              status 0 once it is dismissed
//   orvadel-preferences --month-view [Y-M]     the Badí' month view on month M
//                                              of year Y (1-20), or on today's
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>

#include "interfaces/preferences_window.h"
#include "interfaces/process_facts.h"

namespace orvadel {

inline constexpr const char* kPreferencesProgramName = "orvadel-preferences";
inline constexpr const char* kMessageOption = "--message";
inline constexpr const char* kMonthViewOption = "--month-view";

// Whether a window can be shown here: an X display that answers, unless the
// user chose a Qt platform of their own (offscreen, wayland), which is theirs
// to answer for. Returns why not, or nullopt.
std::optional<QString> CheckWindowSystem();

// Starts the box of orvadel-preferences and leaves it on screen on its own:
// returns at once, without waiting for it to be dismissed. Returns why it
// could not be started, or nullopt.
std::optional<QString> RunMessageBox(const std::filesystem::path& programDirectory, const QString& caption,
                                     const QByteArray& text);

// Replaces this process with orvadel-preferences, so that the window keeps the
// process, its id and its status.
class ExecPreferencesWindow final : public PreferencesWindow {
public:
    explicit ExecPreferencesWindow(const ProcessFacts& process) : process_(process) {}
    std::optional<QString> Open() override;
    std::optional<QString> OpenMonthView(const QString& month) override;
    std::optional<QString> OpenIndicator() override;

private:
    const ProcessFacts& process_;
};

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel-preferences: the part of Orvadel that shows windows. orvadel starts
// it (see desktop/preferences_program.h) for the preferences window and for the
// message box; it is not meant to be run by hand.
#include <QApplication>
#include <cstring>
#include <variant>

#include "dialog/preferences_window.h"
#include "desktop/module_place_finder.h"
#include "desktop/preferences_program.h"
#include "preferences/qt_messages.h"
#include "system/linux_process_facts.h"
#include "system/qt_settings_store.h"
#include "system/stderr_line.h"
#include "system/system_clock.h"
#include "system/translation.h"
#include "preferences/window_language.h"
#include "preferences/program_day_stamper.h"
#include "compose/settings.h"
#include "dialog/window_icon.h"
#include "month_view/month_view_program.h"
#include "system/tzdata_places.h"

namespace {

int ShowBox(char* argv0, const char* caption, const char* text) {
    // Qt reads options such as -display from the arguments it is given; the
    // caption and text are not for it.
    int qtArgc = 1;
    char* qtArgv[] = {argv0, nullptr};
    QApplication app(qtArgc, qtArgv);
    orvadel::UseWindowLanguage(app);
    orvadel::ShowMessageBox(QString::fromLocal8Bit(caption), QByteArray(text));
    return 0;
}

int ShowPreferences(int& argc, char** argv) {
    using namespace orvadel;
    QtSettingsStore store;
    SystemClock clock;
    QtMessages messages;
    LinuxProcessFacts process;
    ModulePlaceFinder places(process);
    const WindowHost host{store, clock, messages, &places};
    Settings settings;  // the one record of this run, shared with the dialog

    QApplication app(argc, argv);
    UseWindowLanguage(app);
    return RunPreferencesWindow(host, settings);
}

// The month view on `month` ("184-3"), or on today's with none.
int ShowMonthView(int& argc, char** argv, const char* month) {
    using namespace orvadel;
    QtSettingsStore store;
    SystemClock clock;
    QtMessages messages;
    LinuxProcessFacts process;
    ProgramDayStamper stamper(process);
    const auto shown = ParseViewedMonth(QString::fromLocal8Bit(month));
    if (const auto* problem = std::get_if<QString>(&shown)) {
        WriteStderrLine(problem->toLocal8Bit());
        return 2;
    }
    // Qt reads options such as -display from the arguments it is given; the month is not for it.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    (void)argc;
    QApplication app(qtArgc, qtArgv);
    UseWindowLanguage(app);
    QApplication::setWindowIcon(WindowIcon());
    return RunMonthView(ReadMonthViewFacts(store, clock, TzdataFolder()), stamper, messages,
                        std::get<std::optional<BadiDate>>(shown));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], orvadel::kMessageOption) == 0) return ShowBox(argv[0], argv[2], argv[3]);
    if (argc == 1) return ShowPreferences(argc, argv);
    if ((argc == 2 || argc == 3) && std::strcmp(argv[1], orvadel::kMonthViewOption) == 0)
        return ShowMonthView(argc, argv, argc == 3 ? argv[2] : "");
    orvadel::WriteStderrLine(
        orvadel::Translate("Messages", "orvadel-preferences is started by orvadel; use \"orvadel /s\"").toLocal8Bit());
    return 2;
}

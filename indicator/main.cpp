// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel-indicator: today's Badí' date in the panel. "orvadel --indicator"
// starts it (desktop/indicator_program.h), and so does the autostart entry
// that "Start with the desktop" writes.
#include <QApplication>
#include <cstdlib>
#include <optional>

#include "desktop/preferences_program.h"
#include "indicator/indicator.h"
#include "indicator/session_claim.h"
#include "indicator/tray_wait.h"
#include "preferences/window_language.h"
#include "system/linux_process_facts.h"
#include "system/stderr_line.h"
#include "system/system_clock.h"
#include "system/translation.h"
#include "system/zone_file_check.h"

namespace {

// At login the panel may start a moment after the indicator.
constexpr std::chrono::seconds kTrayWait{20};

// Why no window system answers here, or nullopt. Without a Wayland
// display, X must answer: Qt would end the process if it did not.
std::optional<QString> WithoutDisplay() {
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) return std::nullopt;
    return orvadel::CheckWindowSystem();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvadel;
    if (argc > 1) {
        WriteStderrLine(Translate("Messages", "orvadel-indicator takes no arguments; use \"orvadel --indicator\"")
                            .toLocal8Bit());
        return 2;
    }
    // Qt ends the process from inside QApplication when no display answers.
    if (const auto problem = WithoutDisplay()) {
        WriteStderrLine(problem->toLocal8Bit());
        return 1;
    }
    LocalTimeGuard zone;
    if (const auto damaged = zone.Check()) WriteStderrLine(damaged->toLocal8Bit());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvadel-indicator"));
    QApplication::setDesktopFileName(QStringLiteral("org.orvadel.Orvadel"));
    // The menu is a window; closing it must not end the indicator.
    QApplication::setQuitOnLastWindowClosed(false);
    UseWindowLanguage(app);

    if (ClaimSession() == Claim::AlreadyTaken) {
        WriteStderrLine(Translate("Indicator", "the indicator is already running in this session").toLocal8Bit());
        return 0;
    }
    if (!WaitForTray(kTrayWait)) {
        WriteStderrLine(Translate("Indicator", "no panel shows indicators here: there is neither a system tray nor a "
                                               "StatusNotifierItem host")
                            .toLocal8Bit());
        return 1;
    }
    SystemClock clock;
    LinuxProcessFacts process;
    Indicator indicator(process, clock, zone);
    return app.exec();
}

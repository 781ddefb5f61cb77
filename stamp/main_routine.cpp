#include "stamp/main_routine.h"

#include <QApplication>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "dialog/preferences_window.h"
#include "host/alsa_sound_player.h"
#include "host/desktop_clipboard.h"
#include "host/linux_process_facts.h"
#include "host/qt_messages.h"
#include "host/qt_settings_store.h"
#include "host/system_clock.h"
#include "host/x11_bell.h"
#include "stamp/command_line.h"
#include "stamp/stamp.h"

namespace orvadel {
namespace {

// Qt ends the process when its platform cannot start; ask first, so that a
// missing display is one clear line instead. A platform chosen by the user
// (offscreen, wayland) is theirs to answer for.
std::optional<QString> CheckWindowSystem() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string_view(platform) != "xcb") return std::nullopt;
    return CheckX11Display();
}

int OpenPreferences(int& argc, char** argv, const Host& host, Settings& settings) {
    if (const auto problem = CheckWindowSystem()) {
        host.messages.Warn(QStringLiteral("cannot open the preferences: ") + *problem);
        return 1;
    }
    QApplication app(argc, argv);
    return RunPreferencesWindow(host, settings);
}

int RejectArgument(int& argc, char** argv, const QByteArray& argumentText, Messages& messages) {
    // Without a display the message goes to stderr alone.
    std::optional<QApplication> app;
    if (!CheckWindowSystem()) app.emplace(argc, argv);
    messages.ShowMessage(kApplicationTitle, UnrecognisedArgumentMessage(argumentText));
    return 2;
}

}  // namespace

int Main(int argc, char** argv) {
    const QByteArray argumentText = ArgumentText(argc, argv);
    QtSettingsStore store;
    SystemClock clock;
    DesktopClipboard clipboard;
    AlsaSoundPlayer sound;
    X11Bell bell;
    QtMessages messages;
    LinuxProcessFacts process;
    const Host host{store, clock, clipboard, sound, bell, messages, process};
    Settings settings;  // the one record of this run, shared with the dialog

    switch (ParseCommandLine(argumentText)) {
        case Command::Stamp: return StampToday(host, settings);
        case Command::Preferences: return OpenPreferences(argc, argv, host, settings);
        case Command::Unrecognised: break;
    }
    return RejectArgument(argc, argv, argumentText, messages);
}

}  // namespace orvadel

#include "stamp/main_routine.h"

#include "host/alsa_sound_player.h"
#include "host/desktop_clipboard.h"
#include "host/linux_process_facts.h"
#include "host/preferences_program.h"
#include "host/qt_settings_store.h"
#include "host/system_clock.h"
#include "host/terminal_messages.h"
#include "host/x11_bell.h"
#include "stamp/command_line.h"
#include "stamp/stamp.h"

namespace orvadel {

int Main(int argc, char** argv) {
    const QByteArray argumentText = ArgumentText(argc, argv);
    QtSettingsStore store;
    SystemClock clock;
    DesktopClipboard clipboard;
    AlsaSoundPlayer sound;
    X11Bell bell;
    LinuxProcessFacts process;
    TerminalMessages messages(process);
    ExecPreferencesWindow preferences(process);
    const Host host{store, clock, clipboard, sound, bell, messages, process};
    Settings settings;

    switch (ParseCommandLine(argumentText)) {
        case Command::Stamp: return StampToday(host, settings);
        case Command::Preferences:
            if (const auto problem = preferences.Open()) {
                messages.Warn(QStringLiteral("cannot open the preferences: ") + *problem);
                return 1;
            }
            return 0;
        case Command::Unrecognised: break;
    }
    messages.ShowMessage(kApplicationTitle, UnrecognisedArgumentMessage(argumentText));
    return 2;
}

}  // namespace orvadel

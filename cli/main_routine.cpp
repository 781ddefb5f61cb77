// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/main_routine.h"

#include <cstdio>

#include "desktop/desktop_clipboard.h"
#include "desktop/desktop_failure_report.h"
#include "system/linux_process_facts.h"
#include "desktop/module_place_finder.h"
#include "desktop/module_sound_player.h"
#include "desktop/preferences_program.h"
#include "system/qt_settings_store.h"
#include "interfaces/places_module.h"
#include "interfaces/sound_module.h"
#include "system/stdout_output.h"
#include "system/system_clock.h"
#include "system/zone_clock.h"
#include "desktop/terminal_messages.h"
#include "desktop/x11_bell.h"
#include "cli/command_line.h"
#include "places/place_lookup.h"
#include "compose/compose.h"
#include "cli/observance_command.h"
#include "cli/options.h"
#include "stamp/stamp.h"
#include "system/translation.h"

namespace orvadel {
namespace {

int Write(const QByteArray& bytes, const Host& host, const EntryHost& entry) {
    if (const auto problem = entry.output.Write(bytes)) {
        host.messages.Warn(*problem);
        return 1;
    }
    return 0;
}

int OpenPreferences(const Host& host, const EntryHost& entry) {
    if (const auto problem = entry.preferences.Open()) {
        host.messages.Warn(Translate("Messages", "cannot open the preferences: ") + *problem);
        return 1;
    }
    return 0;
}

// The stamp of a bare run or of options. Its user may be a hotkey's, who
// reads no stderr; output for a terminal or a pipe (--print) is not a stamp,
// and its caller sees the line.
int StampAndReport(const Host& host, const EntryHost& entry, const StampOptions& options = {}) {
    Settings settings;
    const auto failure = Stamp(host, settings, options);
    if (!failure) return 0;
    if (!entry.failures.StderrIsTerminal()) entry.failures.Show(*failure);
    return 1;
}

// On a terminal the line says it all, with the option meant if one is near;
// a box there would only keep the shell waiting. A hotkey's user, who reads
// no stderr, gets the box.
int Reject(const QByteArray& argument, const Host& host, const EntryHost& entry) {
    if (entry.failures.StderrIsTerminal()) {
        host.messages.WarnBytes(UnrecognisedOnTerminal(argument, NearestOption(argument)));
        return 2;
    }
    host.messages.ShowMessage(kApplicationTitle, UnrecognisedArgumentMessage(argument));
    return 2;
}

// Without a finder no name can be looked up, as without the module.
PlaceProblem NoFinder() {
    return {Translate("Messages", "the place module cannot be opened: %1").arg(QString::fromLatin1(kPlacesModuleName)),
            true};
}

int ListPlaces(const QString& name, const Host& host, const EntryHost& entry) {
    const auto matches = entry.places ? MatchPlaces(*entry.places, name, 10) : NoFinder();
    if (const auto* problem = std::get_if<PlaceProblem>(&matches)) {
        host.messages.Warn(QStringLiteral("--places: ") + problem->line);
        return 2;
    }
    QByteArray lines;
    for (const FoundPlace& place : std::get<QList<FoundPlace>>(matches)) lines += PlaceLine(place).toUtf8() + '\n';
    return Write(lines, host, entry);
}

int RunRequest(OptionRequest request, const Host& host, const EntryHost& entry);

// --place: the run goes on at the city, on its clocks. A name that finds no
// usable city ends it before anything is placed or written; without place
// data the run goes on at the stored place or the time zone's city.
int RunAtPlace(OptionRequest request, const Host& host, const EntryHost& entry) {
    const QString name = *request.place;
    request.place.reset();
    const auto chosen = entry.places ? ChoosePlace(*entry.places, name) : NoFinder();
    if (const auto* problem = std::get_if<PlaceProblem>(&chosen)) {
        if (!problem->noData) {
            host.messages.Warn(QStringLiteral("--place: ") + problem->line);
            return 2;
        }
        host.messages.Warn(QStringLiteral("--place: ") + problem->line + QStringLiteral("; ") +
                           Translate("Messages", "the run keeps the stored place or the time zone's city"));
        return RunRequest(request, host, entry);
    }
    const ChosenPlace& place = std::get<ChosenPlace>(chosen);
    ZoneClock clock(host.clock, place.zone, place.coordinates);
    request.stamp.place = place;
    return RunRequest(request,
                      Host{host.store, clock, host.clipboard, host.sound, host.beeper, host.messages, host.process},
                      entry);
}

int RunOptions(const QList<QByteArray>& arguments, const Host& host, const EntryHost& entry) {
    return RunRequest(ReadOptions(arguments), host, entry);
}

int RunRequest(OptionRequest request, const Host& host, const EntryHost& entry) {
    if (request.place) return RunAtPlace(std::move(request), host, entry);
    switch (request.action) {
        case OptionRequest::Action::Stamp: return StampAndReport(host, entry, request.stamp);
        case OptionRequest::Action::Print: {
            Settings settings;
            const auto text = ComposeRunText(host, settings, request.stamp);
            return text ? Write(text->toUtf8() + '\n', host, entry) : 1;
        }
        case OptionRequest::Action::Preferences: return OpenPreferences(host, entry);
        case OptionRequest::Action::Help: return Write(HelpText(), host, entry);
        case OptionRequest::Action::Version: return Write(VersionText(), host, entry);
        case OptionRequest::Action::ToGregorian:
            return Write(IsoDate(request.converted->Days()).toLatin1() + '\n', host, entry);
        case OptionRequest::Action::Reject: return Reject(request.rejected, host, entry);
        case OptionRequest::Action::BadValue: break;
        case OptionRequest::Action::Places: return ListPlaces(request.placesQuery, host, entry);
        case OptionRequest::Action::HolyDays:
        case OptionRequest::Action::Feasts:
        case OptionRequest::Action::ICalendar:
        case OptionRequest::Action::Month:
        case OptionRequest::Action::Fast:
        case OptionRequest::Action::Today: {
            const auto text = ObservanceText(host, request, entry.output.IsTerminal());
            if (const int* status = std::get_if<int>(&text)) return *status;
            return Write(std::get<QByteArray>(text), host, entry);
        }
    }
    host.messages.Warn(request.problem);
    return 2;
}

}  // namespace

int RunCommandLine(const QList<QByteArray>& arguments, const Host& host, const EntryHost& entry) {
    if (UsesOptions(arguments)) return RunOptions(arguments, host, entry);

    const QByteArray argumentText = arguments.join(' ');
    switch (ParseCommandLine(argumentText)) {
        case Command::Stamp: return StampAndReport(host, entry);
        case Command::Preferences: return OpenPreferences(host, entry);
        case Command::Unrecognised: break;
    }
    return Reject(argumentText, host, entry);
}

int Main(int argc, char** argv, const PreparedServer& prepared) {
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i) arguments << QByteArray(argv[i]);

    QtSettingsStore store;
    SystemClock clock;
    X11Bell bell;
    LinuxProcessFacts process;
    ModuleSoundPlayer sound(process);
    DesktopClipboard clipboard(process, prepared);
    TerminalMessages messages(process);
    StdoutOutput output;
    ExecPreferencesWindow preferences(process);
    DesktopFailureReport failures(process, kApplicationTitle);
    ModulePlaceFinder places(process);
    const Host host{store, clock, clipboard, sound, bell, messages, process};
    const int status = RunCommandLine(arguments, host, EntryHost{output, preferences, failures, &places});
    // A sound module that is there but cannot be used is a damaged
    // installation, worth its line; without one the bell is the design.
    if (const auto& problem = sound.ModuleProblem();
        problem && std::filesystem::exists(process.ProgramDirectory() / kSoundModuleName))
        messages.Warn(Translate("Messages", "the sound module cannot be used, so the bell rang instead: ") + *problem);
    return status;
}

}  // namespace orvadel

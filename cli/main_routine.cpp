// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/main_routine.h"

#include <cstdio>

#include "desktop/desktop_clipboard.h"
#include "desktop/desktop_failure_report.h"
#include "system/linux_process_facts.h"
#include "desktop/module_calendar_file_printer.h"
#include "desktop/module_place_finder.h"
#include "desktop/module_sound_player.h"
#include "desktop/preferences_program.h"
#include "system/qt_settings_store.h"
#include "interfaces/places_module.h"
#include "interfaces/sound_module.h"
#include "system/stdout_output.h"
#include "system/system_clock.h"
#include "system/zone_clock.h"
#include "system/zone_file_check.h"
#include "desktop/terminal_messages.h"
#include "desktop/x11_bell.h"
#include "cli/command_line.h"
#include "places/coordinates.h"
#include "places/place_choice.h"
#include "compose/run_place.h"
#include "compose/sunset_start.h"
#include "system/tzdata_places.h"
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

// --month-view: the window program shows the month, read as --month reads it.
int OpenMonthView(const OptionRequest& request, const Host& host, const EntryHost& entry) {
    const QString month = request.years && request.month ? QStringLiteral("%1-%2")
                                                               .arg(static_cast<int>(request.years->first))
                                                               .arg(static_cast<int>(*request.month))
                                                         : QString();
    if (const auto problem = entry.preferences.OpenMonthView(month)) {
        host.messages.Warn(Translate("Messages", "cannot open the month view: ") + *problem);
        return 1;
    }
    return 0;
}

int OpenIndicator(const Host& host, const EntryHost& entry) {
    if (const auto problem = entry.preferences.OpenIndicator()) {
        host.messages.Warn(Translate("Messages", "cannot start the indicator: ") + *problem);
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

// A name or numbers, as --place and --set-place take them; a problem is
// one line under the option's name.
std::optional<Place> LookUpPlace(const QString& option, const QString& text, const Host& host,
                                 const EntryHost& entry) {
    QString note;
    auto found = PlaceOfText(entry.places, text, host.clock.ZoneId(), &note);
    if (const auto* problem = std::get_if<PlaceProblem>(&found)) {
        // Numbers need no finder; a name without one is the module's problem.
        const QString line = problem->noData && !entry.places ? NoFinder().line : problem->line;
        host.messages.Warn(option + QStringLiteral(": ") + line);
        return std::nullopt;
    }
    if (!note.isEmpty()) host.messages.Warn(option + QStringLiteral(": ") + note);
    return std::get<Place>(found);
}

// --set-place: the four keys of the place, and nothing else, written and
// committed; an empty text clears them, so that the zone's city is used.
int StorePlace(const QString& text, const Host& host, const EntryHost& entry) {
    QByteArray said;
    if (text.trimmed().isEmpty()) {
        for (const QString& key : {keys::Place, keys::Latitude, keys::Longitude, keys::TimeZone})
            host.store.Write(key, QString());
        said = Translate("Messages", "the stored place is cleared: the hours are now those of the time zone's "
                                     "city")
                   .toUtf8();
    } else {
        const auto place = LookUpPlace(QStringLiteral("--set-place"), text, host, entry);
        if (!place) return 2;
        WriteChosenPlace(host.store, place->shown, place->where.latitude, place->where.longitude, place->zone);
        said = Translate("Messages", "stored the place %1 (%2 %3, %4)")
                   .arg(DescribePlace(*place), DegreesNumber(place->where.latitude),
                        DegreesNumber(place->where.longitude), place->zone)
                   .toUtf8();
    }
    if (const auto problem = host.store.Commit()) {
        host.messages.Warn(QStringLiteral("--set-place: ") + *problem);
        return 1;
    }
    return Write(said + '\n', host, entry);
}

int RunActions(const OptionRequest& request, const Host& host, const EntryHost& entry);

// The run on the clocks of `place`, unless they are the system's already:
// the system's follow the C library's rules, as date(1) does, POSIX rules too.
int RunOnItsClock(OptionRequest request, const Place& place, const Host& host, const EntryHost& entry) {
    request.stamp.place = place;
    if (place.source == PlaceSource::ZoneCity || place.zone == host.clock.ZoneId())
        return RunActions(request, host, entry);
    ZoneClock clock(host.clock, place.zone, place.where);
    return RunActions(request, Host{host.store, clock, host.clipboard, host.sound, host.beeper, host.messages,
                                    host.process},
                      entry);
}

// The listings that give hours at the place, and name it in their titles,
// and the calendar file whose hours or alarms are the place's.
bool GivesHours(const OptionRequest& request) {
    using Action = OptionRequest::Action;
    switch (request.action) {
        case Action::HolyDays:
        case Action::Feasts:
        case Action::Fast:
        case Action::Today: return true;
        case Action::ICalendar: return request.timed || request.remind;
        default: return false;
    }
}

// The actions whose day may begin at a sunset.
bool TakesTheDay(const OptionRequest& request) {
    using Action = OptionRequest::Action;
    return request.action == Action::Stamp || request.action == Action::Print || request.action == Action::Month ||
           request.action == Action::ICalendar;
}

// Without --place the run is reckoned at the stored place, or else at the
// time zone's city, when it needs a place at all: for the hours of a
// listing, or for a day that begins at sunset. Read silently here; the flag's
// own warning is the run's to give.
int RunAtStoredPlace(OptionRequest request, const Host& host, const EntryHost& entry) {
    const bool hours = GivesHours(request);
    if (!hours) {
        bool stored = false;
        (void)LoadSunsetFlag(host.store, stored);
        if (!TakesTheDay(request) || request.stamp.date || !request.stamp.sunset.value_or(stored))
            return RunActions(request, host, entry);
    }
    const SettingsPlace stored = PlaceOfSettings(host.store, host.clock, TzdataFolder());
    const bool timedFile = request.action == OptionRequest::Action::ICalendar && request.timed;
    if (timedFile && !stored.damaged.isEmpty()) {
        // A file that names a place is not written with another's hours.
        for (const QString& line : stored.damaged)
            host.messages.Warn(line + Translate("Messages", "; no timed calendar file is written: store the place "
                                                            "again with \"orvadel --set-place NAME\", or give --place"));
        return 2;
    }
    QStringList warnings;
    for (const QString& line : stored.damaged)
        warnings << line + Translate("Messages", "; using the time zone's place");
    if (hours) {
        for (const QString& line : warnings) host.messages.Warn(line);
        if (stored.damaged.isEmpty() && stored.place && stored.place->source == PlaceSource::ZoneCity)
            host.messages.Warn(ZoneCityNotice(*stored.place));
    } else {
        request.stamp.placeWarnings = warnings;
    }
    if (!stored.place) return RunActions(request, host, entry);
    return RunOnItsClock(std::move(request), *stored.place, host, entry);
}

// --place: the run goes on at the place, on its clocks. A text that gives
// no usable place ends it before anything is placed or written, whatever
// the reason: the run would otherwise give another place's hours.
int RunAtPlace(OptionRequest request, const Host& host, const EntryHost& entry) {
    const QString text = *request.place;
    request.place.reset();
    const auto place = LookUpPlace(QStringLiteral("--place"), text, host, entry);
    if (!place) return 2;
    return RunOnItsClock(std::move(request), *place, host, entry);
}

int RunRequest(OptionRequest request, const Host& host, const EntryHost& entry) {
    if (request.place) return RunAtPlace(std::move(request), host, entry);
    return RunAtStoredPlace(std::move(request), host, entry);
}

int RunOptions(const QList<QByteArray>& arguments, const Host& host, const EntryHost& entry) {
    return RunRequest(ReadOptions(arguments), host, entry);
}

int RunActions(const OptionRequest& request, const Host& host, const EntryHost& entry) {
    switch (request.action) {
        case OptionRequest::Action::Stamp: return StampAndReport(host, entry, request.stamp);
        case OptionRequest::Action::Print: {
            Settings settings;
            const auto text = ComposeRunText(host, settings, request.stamp);
            return text ? Write(text->toUtf8() + '\n', host, entry) : 1;
        }
        case OptionRequest::Action::Preferences: return OpenPreferences(host, entry);
        case OptionRequest::Action::MonthView: return OpenMonthView(request, host, entry);
        case OptionRequest::Action::Indicator: return OpenIndicator(host, entry);
        case OptionRequest::Action::Help: return Write(HelpText(), host, entry);
        case OptionRequest::Action::Version: return Write(VersionText(), host, entry);
        case OptionRequest::Action::ToGregorian: {
            // --calendar, or else the stored calendar, as for the stamp.
            Settings settings;
            for (const QString& warning : LoadSettings(host.store, settings)) host.messages.Warn(warning);
            const auto converted = ParseBadiDate(request.badiDate, request.stamp.calendar.value_or(settings.calendar));
            if (const auto* problem = std::get_if<QString>(&converted)) {
                host.messages.Warn(*problem);
                return 2;
            }
            return Write(IsoDate(std::get<CivilDate>(converted).Days()).toLatin1() + '\n', host, entry);
        }
        case OptionRequest::Action::Reject: return Reject(request.rejected, host, entry);
        case OptionRequest::Action::BadValue: break;
        case OptionRequest::Action::Places: return ListPlaces(request.placesQuery, host, entry);
        case OptionRequest::Action::SetPlace: return StorePlace(request.placesQuery, host, entry);
        case OptionRequest::Action::HolyDays:
        case OptionRequest::Action::Feasts:
        case OptionRequest::Action::ICalendar:
        case OptionRequest::Action::Month:
        case OptionRequest::Action::Fast:
        case OptionRequest::Action::Today: {
            // A calendar file is written as it is made, and only its status comes back.
            const CalendarFileOutput file{entry.output, entry.calendarFiles};
            const auto text =
                ObservanceText(host, request, entry.output.IsTerminal(), entry.output.TerminalColumns(), &file);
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
        case Command::Stamp: return RunRequest(OptionRequest{}, host, entry);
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
    // Before anything asks the C library for the local time.
    if (const auto damaged = KeepLocalTimeSafe()) messages.Warn(*damaged);
    StdoutOutput output;
    ExecPreferencesWindow preferences(process);
    DesktopFailureReport failures(process, kApplicationTitle);
    ModulePlaceFinder places(process);
    ModuleCalendarFilePrinter calendarFiles(process);
    const Host host{store, clock, clipboard, sound, bell, messages, process};
    const int status = RunCommandLine(arguments, host, EntryHost{output, preferences, failures, &places, &calendarFiles});
    // A sound module that is there but cannot be used is a damaged
    // installation, worth its line; without one the bell is the design.
    if (const auto& problem = sound.ModuleProblem();
        problem && std::filesystem::exists(process.ProgramDirectory() / kSoundModuleName))
        messages.Warn(Translate("Messages", "the sound module cannot be used, so the bell rang instead: ") + *problem);
    return status;
}

}  // namespace orvadel

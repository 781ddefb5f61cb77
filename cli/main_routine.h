// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

#include "interfaces/calendar_file_printer.h"
#include "interfaces/failure_report.h"
#include "interfaces/host.h"
#include "interfaces/place_finder.h"
#include "interfaces/preferences_window.h"
#include "process/selection_server_process.h"
#include "interfaces/standard_output.h"

namespace orvadel {

// What the command line needs beyond the stamp's host.
struct EntryHost {
    StandardOutput& output;
    PreferencesWindow& preferences;
    FailureReport& failures;  // a failed stamp's reason, for a user without a terminal
    PlaceFinder* places = nullptr;  // --place and --places; none: no city can be looked up
    CalendarFilePrinter* calendarFiles = nullptr;  // --ics; none: no calendar file can be printed
};

// Reads the arguments (without the program's name) in either of their two
// forms and does what they ask. Returns the exit status: 0; 1 when the
// clipboard, the display or standard output could not be used; 2 for an
// unrecognised argument or option, or a bad option value. A stamp that fails
// says why on stderr, and also on the desktop unless stderr is a terminal.
int RunCommandLine(const QList<QByteArray>& arguments, const Host& host, const EntryHost& entry);

// The whole program, with the real host; `prepared` is a clipboard server
// started ahead of the stamp, or one whose pid is -1.
int Main(int argc, char** argv, const PreparedServer& prepared);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The command line in its option form ("orvadel --print", "orvadel -d 2000-03-21").
//
// The program has two forms of command line. When no argument begins with a
// dash it keeps its original form (see command_line.h): nothing, "/s", or a
// message. As soon as one argument begins with a dash, all of them are options,
// read here with QCommandLineParser.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <optional>
#include <variant>

#include "calendar/badi_arithmetic.h"
#include "calendar/civil_date.h"
#include "listings/kinds_held.h"
#include "stamp/stamp.h"

namespace orvadel {

// Badí' years, first to last; the lists of observances take one or more.
struct BadiYearRange {
    BadiYear first;
    BadiYear last;
};

struct OptionRequest {
    // The actions a command line may ask for come first, in the order in
    // which a refusal of several at once names them.
    enum class Action {
        Stamp,        // place the text on the clipboard
        Print,        // write the text to stdout
        Preferences,  // open the preferences window
        ToGregorian,  // write `badiDate` as a civil date to stdout
        Places,       // list the cities called `placesQuery`
        SetPlace,     // store the place `placesQuery` names (a name or numbers), or clear it when empty
        MonthView,    // show month `month` of `years` in a window (none: this month)
        Indicator,    // start the panel indicator
        HolyDays,     // list the Holy Days of `years`
        Feasts,       // list the Feasts, Ayyám-i-Há and the Fast of `years`
        ICalendar,    // write all of them for `years` as an iCalendar file
        Month,        // show month `month` of `years` as a grid
        Fast,         // list the Fast of `years` with its hours at the place
        Today,        // what today is, and the next Holy Day or Feast
        Help,
        Version,
        Reject,       // an unknown option or a stray argument: the message of `rejected`
        BadValue,     // a known option used wrongly: `problem`, one line
    };
    Action action = Action::Stamp;
    StampOptions stamp;                  // for Stamp and Print
    QString badiDate;                    // for ToGregorian, as given: converted in the run's calendar
    QByteArray rejected;                 // for Reject: the argument as it was given
    QString problem;                     // for BadValue
    std::optional<BadiYearRange> years;  // for the lists of observances; none: this year
    std::optional<BadiMonth> month;      // for Month, with `years`; none: this month
    QString placesQuery;                 // for Places and SetPlace: the text, as given
    std::optional<QString> place;        // --place, as given: looked up before the run
    bool timed = false;                  // for ICalendar: sunset to sunset at the place, with hours
    std::optional<std::chrono::minutes> remind;  // for ICalendar: an alarm this long before each event
    KindsHeld held = KindsHeld::All();           // for ICalendar: the kinds of day the file holds
};

// True when the arguments (without the program's name) take the option form.
bool UsesOptions(const QList<QByteArray>& arguments);

// Reads the option form. --help and --version win over everything else; two
// actions at once, or a modifier that does not apply to the action, are a bad value.
OptionRequest ReadOptions(const QList<QByteArray>& arguments);

// A Badí' date "YEAR-MONTH-DAY" as a civil date, or why it has none (for
// --to-gregorian, which the message names). Days past a month's end run on.
std::variant<CivilDate, QString> ParseBadiDate(const QString& text, BadiCalendar calendar);

// The known long option nearest to a mistyped "--name" or "--name=value"
// ("--holy-days" for "--hoy-days"), when one lies within a letter or two of it.
std::optional<QString> NearestOption(const QByteArray& argument);

// What --help prints: every option, the pattern tokens, the files, the exit statuses.
QByteArray HelpText();
// What --version prints.
QByteArray VersionText();

}  // namespace orvadel

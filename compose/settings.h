// SPDX-License-Identifier: GPL-3.0-or-later
// The user's preferences and their form in the settings store.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "calendar/badi_calendar.h"
#include "calendar/date_script.h"
#include "interfaces/settings_store.h"

namespace orvadel {

struct Settings {
    QString pattern = QStringLiteral("d mmma y BE");
    QString prefix;
    QString suffix;
    bool dualDates = false;
    bool gregorianFirst = true;
    bool gregorianShort = true;
    bool voice = true;
    BadiCalendar calendar = BadiCalendar::Equinox;
    ScriptChoice script;  // the date's names and digits

    bool operator==(const Settings&) const = default;
};

namespace keys {
inline const QString Pattern = QStringLiteral("BE Date Format");
inline const QString Prefix = QStringLiteral("Prefix");
inline const QString Suffix = QStringLiteral("Suffix");
inline const QString DualDates = QStringLiteral("Dual Dates");
inline const QString GregorianFirst = QStringLiteral("Gregorian First");
inline const QString GregorianShort = QStringLiteral("Gregorian Short");
inline const QString Voice = QStringLiteral("Voice");
inline const QString Calendar = QStringLiteral("Calendar");
inline const QString Names = QStringLiteral("Names");
inline const QString Digits = QStringLiteral("Digits");
}  // namespace keys

// "True" or "False" in any letter case, or a decimal number (0 is false, any
// other number true), which may carry a decimal exponent ("1e5", "2.5E-3").
// Anything else is nullopt.
std::optional<bool> ParseFlag(const QString& text);
QString FlagText(bool flag);

// "Fixed" or "Equinox", in any letter case. Anything else is nullopt.
std::optional<BadiCalendar> ParseCalendar(const QString& text);
QString CalendarText(BadiCalendar calendar);

// "Latin", "Persian" or "Arabic", in any letter case. Anything else is nullopt.
std::optional<Script> ParseScript(const QString& text);
QString ScriptText(Script script);

enum class GregorianFlags {
    WhenDual,  // the stamp: the Gregorian flags matter only with dual dates
    Always,    // the preferences dialog shows them either way
};

// Fills `settings` from the store; a missing key gives its default. With
// GregorianFlags::WhenDual a damaged Gregorian flag cannot spoil a plain stamp.
// A flag whose text is not a flag, or a calendar that is neither Fixed nor
// Equinox, or names or digits in no script it knows, keeps its default; the
// returned lines say which.
QStringList LoadSettings(SettingsStore& store, Settings& settings,
                         GregorianFlags gregorian = GregorianFlags::WhenDual);

// Writes the keys, the calendar only where one is stored or it is not the
// default. Returns why the store could not be written, or nullopt.
std::optional<QString> SaveSettings(SettingsStore& store, const Settings& settings);

}  // namespace orvadel

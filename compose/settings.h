// SPDX-License-Identifier: GPL-3.0-or-later
// The user's preferences and their form in the settings store.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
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
inline const QString Notice = QStringLiteral("Notice");
inline const QString FastNotices = QStringLiteral("Fast Notices");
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

// How long before a Holy Day or a Feast begins the indicator tells of it:
// never, as it begins, or so long ahead as well as when it begins.
enum class NoticeLead : std::uint8_t { Off, AtStart, Minutes15, Hour1, Day1 };
inline constexpr NoticeLead kNoticeLeads[] = {NoticeLead::Off, NoticeLead::AtStart, NoticeLead::Minutes15,
                                              NoticeLead::Hour1, NoticeLead::Day1};

// The indicator's notices, kept apart from Settings: the stamp never reads them.
struct NoticeSettings {
    NoticeLead lead = NoticeLead::AtStart;
    bool fast = false;  // during the Fast, at each sunrise and sunset as well

    bool operator==(const NoticeSettings&) const = default;
};

// "Off", "At Start", "15 Minutes", "1 Hour" or "1 Day", in any letter case
// and with any spaces around. Anything else is nullopt.
std::optional<NoticeLead> ParseNoticeLead(const QString& text);
QString NoticeLeadText(NoticeLead lead);
// How far ahead of the day's start the lead lies; zero for Off and AtStart.
std::chrono::minutes LeadBefore(NoticeLead lead);

// Fills `notices` from "Notice" and "Fast Notices"; a missing key gives its
// default, and so does a damaged one, which the returned lines name. What is
// stored is left as it is.
QStringList LoadNoticeSettings(SettingsStore& store, NoticeSettings& notices);

// Writes the two keys, to be committed with the other settings: each where
// one is stored already or the choice is not the default, so that a home
// that never chose follows the default wherever it goes.
void WriteNoticeSettings(SettingsStore& store, const NoticeSettings& notices);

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

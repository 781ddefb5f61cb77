// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/settings.h"
#include "system/translation.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace orvadel {

// Moves settings between a text store and typed fields. Each choice has a function that writes its
// text, and its parser goes by those same spellings, ignoring case and outer blanks. Loading first
// resets the fields to their defaults, then overwrites those whose stored value parses; a value
// that does not parse becomes a warning for the caller to show. Saving writes the texts back, and
// leaves some keys absent while they were never stored and still hold the default.
std::optional<bool> ParseFlag(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    // Decided by the digits of the mantissa alone, so that no number is too
    // long or its exponent too large to be a flag: a number is zero exactly
    // when its mantissa is, whatever power of ten scales it.
    static const QRegularExpression decimal(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    // Group 1 is the mantissa without sign or exponent. "0e5" is thus false, though its exponent
    // has a 5, and "1e-999" is true, though a double would round it to zero.
    const QRegularExpressionMatch match = decimal.match(trimmed);
    if (!match.hasMatch()) return std::nullopt;
    const QStringView mantissa = match.capturedView(1);
    return std::any_of(mantissa.begin(), mantissa.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

// ParseFlag reads both spellings back, in any case.
QString FlagText(bool flag) { return flag ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<BadiCalendar> ParseCalendar(const QString& text) {
    const QString trimmed = text.trimmed();
    // Compares with what CalendarText writes, so the spellings live in one place. A new calendar
    // has to be added to this list as well, or its own text will not parse.
    for (const BadiCalendar calendar : {BadiCalendar::Fixed, BadiCalendar::Equinox})
        if (trimmed.compare(CalendarText(calendar), Qt::CaseInsensitive) == 0) return calendar;
    return std::nullopt;
}

QString CalendarText(BadiCalendar calendar) {
    // Whatever is not Equinox is written as Fixed.
    return calendar == BadiCalendar::Equinox ? QStringLiteral("Equinox") : QStringLiteral("Fixed");
}

std::optional<Script> ParseScript(const QString& text) {
    const QString trimmed = text.trimmed();
    // Goes through kScripts, so a script left out of that list could be written but not read back.
    for (const Script script : kScripts)
        if (trimmed.compare(ScriptText(script), Qt::CaseInsensitive) == 0) return script;
    return std::nullopt;
}

QString ScriptText(Script script) {
    // There is no default label, so a compiler that checks switches can point out a script added
    // later. Latin leaves the switch for the return below it.
    switch (script) {
        case Script::Persian: return QStringLiteral("Persian");
        case Script::Arabic: return QStringLiteral("Arabic");
        case Script::Latin: break;
    }
    return QStringLiteral("Latin");
}

namespace {

void ReadText(SettingsStore& store, const QString& key, QString& field) {
    // A missing key leaves the field alone, whereas a stored empty text replaces the default, so a
    // user can have an empty prefix.
    if (auto value = store.Read(key)) field = *value;
}

// A value that `parse` does not take keeps the field's default, and the
// warning says what was found and what the key takes instead.
template <typename Value, typename Parse, typename Text>
void ReadChoice(SettingsStore& store, const QString& key, Value& field, Parse parse, Text text,
                const char* accepted, QStringList& warnings) {
    const auto value = store.Read(key);
    // A missing key is no error: the default stands and no warning is given.
    if (!value) return;
    if (const auto parsed = parse(*value)) {
        field = *parsed;
        return;
    }
    // `field` still holds its default here, so text(field) names the value really in use. All five
    // texts go into one arg call, so a "%1" inside the stored value is not itself filled in.
    warnings << Translate("Settings", "setting \"%1\" in %2 is \"%3\", which is neither %4; using %5")
                    .arg(key, store.Location(), *value, Translate("Settings", accepted), text(field));
}

void ReadFlag(SettingsStore& store, const QString& key, bool& field, QStringList& warnings) {
    // The macro only marks the words for the translators; ReadChoice translates them when it
    // warns. They complete its "neither", giving "neither True, False nor a number".
    ReadChoice(store, key, field, ParseFlag, FlagText, QT_TRANSLATE_NOOP("Settings", "True, False nor a number"),
               warnings);
}

}  // namespace

std::optional<NoticeLead> ParseNoticeLead(const QString& text) {
    const QString trimmed = text.trimmed();
    // The texts contain a space, and only outer blanks are trimmed: " 1 hour " is taken as Hour1,
    // "1hour" is not.
    for (const NoticeLead lead : kNoticeLeads)
        if (trimmed.compare(NoticeLeadText(lead), Qt::CaseInsensitive) == 0) return lead;
    return std::nullopt;
}

QString NoticeLeadText(NoticeLead lead) {
    // These texts are what the store holds and what ParseNoticeLead compares with, so changing one
    // makes values stored earlier unreadable. They are not translated for the same reason.
    switch (lead) {
        case NoticeLead::Off: return QStringLiteral("Off");
        case NoticeLead::Minutes15: return QStringLiteral("15 Minutes");
        case NoticeLead::Hour1: return QStringLiteral("1 Hour");
        case NoticeLead::Day1: return QStringLiteral("1 Day");
        case NoticeLead::AtStart: break;
    }
    return QStringLiteral("At Start");
}

// Off and AtStart both give zero, so a caller has to look at the lead itself to tell no notice
// from one at the start.
std::chrono::minutes LeadBefore(NoticeLead lead) {
    switch (lead) {
        case NoticeLead::Minutes15: return std::chrono::minutes{15};
        case NoticeLead::Hour1: return std::chrono::hours{1};
        case NoticeLead::Day1: return std::chrono::hours{24};
        case NoticeLead::Off:
        case NoticeLead::AtStart: break;
    }
    return std::chrono::minutes{0};
}

QStringList LoadNoticeSettings(SettingsStore& store, NoticeSettings& notices) {
    // Reset first, so nothing from an earlier load survives in a key that is now missing or bad.
    notices = NoticeSettings{};
    QStringList warnings;
    ReadChoice(store, keys::Notice, notices.lead, ParseNoticeLead, NoticeLeadText,
               QT_TRANSLATE_NOOP("Settings", "Off, At Start, 15 Minutes, 1 Hour nor 1 Day"), warnings);
    ReadFlag(store, keys::FastNotices, notices.fast, warnings);
    return warnings;
}

void WriteNoticeSettings(SettingsStore& store, const NoticeSettings& notices) {
    const NoticeSettings defaults;
    // With no key stored and the lead at its default, nothing is written. Once a key exists it is
    // rewritten even when the user returns to the default, or the old choice would come back at
    // the next load. Unlike SaveSettings, this function makes no Commit call.
    if (store.Read(keys::Notice) || notices.lead != defaults.lead)
        store.Write(keys::Notice, NoticeLeadText(notices.lead));
    if (store.Read(keys::FastNotices) || notices.fast != defaults.fast)
        store.Write(keys::FastNotices, FlagText(notices.fast));
}

QStringList LoadSettings(SettingsStore& store, Settings& settings, GregorianFlags gregorian) {
    settings = Settings{};
    QStringList warnings;
    // Damage is asked about only when there is no outright problem, so at most one of the two
    // warnings appears. Neither ends the load: the keys below are still read one by one.
    if (const auto problem = store.ReadProblem())
        warnings << Translate("Settings", "cannot read the settings in %1: %2; using the defaults")
                        .arg(store.Location(), *problem);
    else if (const auto damage = store.ReadDamage())
        warnings << Translate("Settings", "cannot read all of the settings in %1: %2; using the values that could "
                                   "be read")
                        .arg(store.Location(), *damage);
    ReadText(store, keys::Pattern, settings.pattern);
    ReadText(store, keys::Prefix, settings.prefix);
    ReadText(store, keys::Suffix, settings.suffix);
    // Has to be read before the Gregorian flags below, whose reading depends on it.
    ReadFlag(store, keys::DualDates, settings.dualDates, warnings);
    ReadFlag(store, keys::Voice, settings.voice, warnings);
    ReadChoice(store, keys::Calendar, settings.calendar, ParseCalendar, CalendarText,
               QT_TRANSLATE_NOOP("Settings", "Fixed nor Equinox"), warnings);
    // The pairs hold pointers because the list copies its elements; through them the settings' own
    // fields are filled. Names and digits are separate choices, so a bad value in one leaves the
    // other as stored.
    for (const auto& [key, field] : {std::pair{&keys::Names, &settings.script.names},
                                     std::pair{&keys::Digits, &settings.script.digits}})
        ReadChoice(store, *key, *field, ParseScript, ScriptText,
                   QT_TRANSLATE_NOOP("Settings", "Latin, Persian nor Arabic"), warnings);
    // With dual dates off, the two Gregorian flags are normally skipped: they keep their defaults,
    // and a bad value in them raises no warning. SaveSettings writes both regardless, so a caller
    // that means to save should load with Always, or the stored flags are replaced by defaults.
    if (settings.dualDates || gregorian == GregorianFlags::Always) {
        ReadFlag(store, keys::GregorianShort, settings.gregorianShort, warnings);
        ReadFlag(store, keys::GregorianFirst, settings.gregorianFirst, warnings);
    }
    return warnings;
}

// Writes every key except the calendar without looking at what is stored. The fields must
// therefore come from a full load, or defaults overwrite the user's values.
std::optional<QString> SaveSettings(SettingsStore& store, const Settings& settings) {
    store.Write(keys::Pattern, settings.pattern);
    store.Write(keys::Prefix, settings.prefix);
    store.Write(keys::Suffix, settings.suffix);
    store.Write(keys::DualDates, FlagText(settings.dualDates));
    store.Write(keys::GregorianFirst, FlagText(settings.gregorianFirst));
    store.Write(keys::GregorianShort, FlagText(settings.gregorianShort));
    store.Write(keys::Voice, FlagText(settings.voice));
    // A home that never chose a calendar keeps no key, and so follows the
    // default wherever it goes; a stored choice is kept or changed.
    if (store.Read(keys::Calendar) || settings.calendar != Settings{}.calendar)
        store.Write(keys::Calendar, CalendarText(settings.calendar));
    // Unlike the calendar, names and digits are written even at their defaults, so after a save
    // they no longer follow a changed default.
    store.Write(keys::Names, ScriptText(settings.script.names));
    store.Write(keys::Digits, ScriptText(settings.script.digits));
    // Commit comes after all the writes, and its answer is handed to the caller unchanged.
    return store.Commit();
}

}  // namespace orvadel

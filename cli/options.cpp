// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>
#include <variant>

#include "calendar/badi_arithmetic.h"
#include "calendar/date_script.h"
#include "listings/kinds_held.h"
#include "cli/version.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// One row per option. The parser and the help text are both made from this
// table, so they cannot disagree. A new option is a row here, a field in
// StampOptions, and a few lines in ReadOptions that turn its value into that
// field or into a BadValue.
struct OptionRow {
    const char* shortName;  // "" when there is none
    const char* longName;
    const char* valueName;  // "" for a flag
    const char* help;
};

constexpr OptionRow kOptions[] = {
    {"h", "help", "", QT_TRANSLATE_NOOP("Options", "show this help and exit")},
    {"V", "version", "", QT_TRANSLATE_NOOP("Options", "show the name and version and exit")},
    {"p", "print", "", QT_TRANSLATE_NOOP("Options", "write the text to stdout: no clipboard, no sound")},
    {"d", "date", "YYYY-MM-DD", QT_TRANSLATE_NOOP("Options", "use this civil date instead of today")},
    {"", "at", "'YYYY-MM-DD HH:MM'", QT_TRANSLATE_NOOP("Options", "use this local time instead of now")},
    {"", "pattern", "PATTERN", QT_TRANSLATE_NOOP("Options", "use this pattern for this run (nothing is stored)")},
    {"", "primary", "", QT_TRANSLATE_NOOP("Options", "also place the text on the primary selection")},
    {"", "calendar", "NAME", QT_TRANSLATE_NOOP("Options", "fixed or equinox, for this run (see below)")},
    {"", "names", "SCRIPT", QT_TRANSLATE_NOOP("Options", "latin, persian or arabic names, for this run")},
    {"", "digits", "SCRIPT", QT_TRANSLATE_NOOP("Options", "latin, persian or arabic digits, for this run")},
    {"", "sunset", "", QT_TRANSLATE_NOOP("Options", "the Badí' day begins at sunset, for this run")},
    {"", "no-sunset", "", QT_TRANSLATE_NOOP("Options", "the Badí' day is the civil day, for this run")},
    {"", "to-gregorian", "Y-M-D", QT_TRANSLATE_NOOP("Options", "print the civil date of a Badí' date")},
    {"", "preferences", "", QT_TRANSLATE_NOOP("Options", "open the preferences window, as \"/s\" does")},
    {"", "holy-days", "[YEAR]", QT_TRANSLATE_NOOP("Options", "list a Badí' year's Holy Days (default: this year)")},
    {"", "feasts", "[YEAR]", QT_TRANSLATE_NOOP("Options", "list a Badí' year's Feasts, Ayyám-i-Há and the Fast")},
    {"", "ics", "[FIRST[:LAST]]", QT_TRANSLATE_NOOP("Options", "all of them for those years as iCalendar on stdout")},
    {"", "month", "[Y-M]", QT_TRANSLATE_NOOP("Options", "show a Badí' month as a grid (default: this one)")},
    {"", "month-view", "[Y-M]", QT_TRANSLATE_NOOP("Options", "show a Badí' month in a window, to stamp its days")},
    {"", "places", "NAME", QT_TRANSLATE_NOOP("Options", "list up to ten cities called NAME, with their zones")},
    {"", "place", "NAME|LAT,LON[,ZONE]", QT_TRANSLATE_NOOP("Options", "reckon this run at a city or at coordinates")},
    {"", "set-place", "NAME|LAT,LON[,ZONE]", QT_TRANSLATE_NOOP("Options", "store the place for every run ('' clears it)")},
    {"", "fast", "[YEAR]", QT_TRANSLATE_NOOP("Options", "list the Fast's days with sunrise and sunset here")},
    {"", "today", "", QT_TRANSLATE_NOOP("Options", "what today is and the next Holy Day or Feast")},
    {"", "timed", "", QT_TRANSLATE_NOOP("Options", "with --ics: sunset to sunset here, with the hours")},
    {"", "remind", "DURATION", QT_TRANSLATE_NOOP("Options", "with --ics: an alarm that long before (30m, 1d2h)")},
    {"", "only", "KINDS", QT_TRANSLATE_NOOP("Options", "with --ics: only holy-days,feasts,ayyam-i-ha,fast")},
};

// The options whose value may be left out: --holy-days alone is this year.
constexpr const char* kOptionalValues[] = {"holy-days", "feasts", "ics", "month", "month-view", "fast"};

// QCommandLineParser has no optional values; "--holy-days" alone or before
// another option becomes "--holy-days=", and "--holy-days 183" becomes
// "--holy-days=183" (and "--holy-days -1" "--holy-days=-1"), so that the
// parser always finds a value.
QStringList WithOptionalValues(const QStringList& words) {
    QStringList joined;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        joined << word;
        if (word == QLatin1String("--")) {
            joined << words.mid(i + 1);
            break;
        }
        for (const char* name : kOptionalValues) {
            if (word != QLatin1String("--") + QLatin1String(name)) continue;
            // No option begins with a dash and a digit: "-1" or "-1-5" is a year before the era, a value.
            static const QRegularExpression negative(QStringLiteral("^-\\d"));
            const bool valueFollows = i + 1 < words.size() && (!words[i + 1].startsWith(QLatin1Char('-')) ||
                                                               negative.match(words[i + 1]).hasMatch());
            joined.last() += QLatin1Char('=') + (valueFollows ? words[++i] : QString());
        }
    }
    return joined;
}

// "YEAR" of the Badí' era, 1 BE or later, or empty for this year's; whether
// the calendar covers the year is known only once the calendar is.
std::variant<std::optional<BadiYearRange>, QString> ParseBadiYear(const QString& option, const QString& text) {
    if (text.isEmpty()) return std::optional<BadiYearRange>{};
    static const QRegularExpression form(QStringLiteral("^-?\\d+$"));
    bool fits = false;
    const short year = text.toShort(&fits);
    if (!form.match(text).hasMatch()) return Translate("Options", "%1: \"%2\" is not a Badí' year").arg(option, text);
    if (!fits) return Translate("Options", "%1: \"%2\" lies outside the Badí' years of the calendar").arg(option, text);
    if (year == 0) return Translate("Options", "%1: there is no Badí' year 0").arg(option);
    // The observances were first kept in the era's first year; the calendar
    // itself reaches further back (--to-gregorian), the lists do not.
    if (year < 1)
        return Translate("Options", "%1: %2 BE lies before 1 BE, the first year of the Badí' era (1844)")
            .arg(option, text);
    return std::optional<BadiYearRange>{BadiYearRange{year, year}};
}

// "30m", "2h", "1d", "1d2h30m": days, hours and minutes in that order, from
// one minute to 30 days, or why not.
std::variant<std::chrono::minutes, QString> ParseReminder(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(?:(\\d{1,6})d)?(?:(\\d{1,6})h)?(?:(\\d{1,6})m)?$"));
    const auto match = form.match(text);
    if (text.isEmpty() || !match.hasMatch())
        return Translate("Options", "--remind: \"%1\" is not a duration such as 30m, 2h, 1d or 1d2h").arg(text);
    const std::chrono::minutes length = std::chrono::days{match.captured(1).toInt()} +
                                        std::chrono::hours{match.captured(2).toInt()} +
                                        std::chrono::minutes{match.captured(3).toInt()};
    if (length < std::chrono::minutes{1} || length > std::chrono::days{30})
        return Translate("Options", "--remind: \"%1\" is not between 1 minute and 30 days").arg(text);
    return length;
}

// "holy-days,fast": the kinds of day named, each at most once, or why not.
std::variant<KindsHeld, QString> ParseKindsHeld(const QString& text) {
    KindsHeld held = KindsHeld::None();
    for (const QString& word : text.split(QLatin1Char(','))) {
        const QByteArray latin = word.trimmed().toLatin1();
        const auto kind = KindOfWord(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
        if (!kind)
            return Translate("Options", "--only: \"%1\" is not holy-days, feasts, ayyam-i-ha nor fast").arg(word);
        held.Add(*kind);
    }
    return held;
}

// "YEAR-MONTH" of the Badí' calendar, month 1 to 20, or empty for this month.
std::variant<std::optional<BadiDate>, QString> ParseBadiMonth(const QString& text) {
    if (text.isEmpty()) return std::optional<BadiDate>{};
    static const QRegularExpression form(QStringLiteral("^(-?\\d+)-(\\d+)$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return Translate("Options", "--month: \"%1\" is not a Badí' month of the form YEAR-MONTH").arg(text);
    auto year = ParseBadiYear(QStringLiteral("--month"), match.captured(1));
    if (auto* problem = std::get_if<QString>(&year)) return *problem;
    bool fits = false;
    const short month = match.captured(2).toShort(&fits);
    if (!fits || month < 1 || month > kAlaMonth)
        return Translate("Options", "--month: \"%1\" has no month %2 (1-18, 19 Ayyám-i-Há, 20 'Alá)")
            .arg(text, match.captured(2));
    return std::optional<BadiDate>{BadiDate{std::get<std::optional<BadiYearRange>>(year)->first, month, 1}};
}

// "FIRST:LAST", or a single year as ParseBadiYear reads it.
std::variant<std::optional<BadiYearRange>, QString> ParseBadiYears(const QString& option, const QString& text) {
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) return ParseBadiYear(option, text);
    auto first = ParseBadiYear(option, text.left(colon));
    auto last = ParseBadiYear(option, text.mid(colon + 1));
    if (auto* problem = std::get_if<QString>(&first)) return *problem;
    if (auto* problem = std::get_if<QString>(&last)) return *problem;
    const auto from = std::get<std::optional<BadiYearRange>>(first);
    const auto to = std::get<std::optional<BadiYearRange>>(last);
    if (!from || !to)
        return Translate("Options", "%1: \"%2\" is not a range of Badí' years FIRST:LAST").arg(option, text);
    if (to->last < from->first) return Translate("Options", "%1: \"%2\" ends before it begins").arg(option, text);
    return std::optional<BadiYearRange>{BadiYearRange{from->first, to->last}};
}

QCommandLineOption MakeOption(const OptionRow& row) {
    QStringList names;
    if (*row.shortName) names << QString::fromLatin1(row.shortName);
    names << QString::fromLatin1(row.longName);
    QCommandLineOption option(names, QString::fromUtf8(row.help));
    if (*row.valueName) option.setValueName(QString::fromLatin1(row.valueName));
    return option;
}

OptionRequest Rejected(const QByteArray& argument) {
    OptionRequest request;
    request.action = OptionRequest::Action::Reject;
    request.rejected = argument;
    return request;
}

OptionRequest Only(OptionRequest::Action action) {
    OptionRequest request;
    request.action = action;
    return request;
}

OptionRequest BadValue(const QString& problem) {
    OptionRequest request;
    request.action = OptionRequest::Action::BadValue;
    request.problem = problem;
    return request;
}

// The argument, as typed, that holds the first option the parser did not know.
QByteArray FirstUnknownArgument(const QList<QByteArray>& arguments, const QStringList& unknownNames) {
    for (const QByteArray& argument : arguments) {
        if (argument == "--") break;
        if (argument.startsWith("--")) {
            const QString name = QString::fromLocal8Bit(argument.mid(2).split('=').first());
            if (unknownNames.contains(name)) return argument;
        } else if (argument.startsWith('-') && argument.size() > 1) {
            // A cluster of short options: the whole cluster is what was typed.
            for (const QChar letter : QString::fromLocal8Bit(argument.mid(1)))
                if (unknownNames.contains(QString(letter))) return argument;
        }
    }
    return QByteArray("-") + unknownNames.first().toLocal8Bit();
}

// "YYYY-MM-DD" in the years 1 to 9999, or why not.
std::variant<CivilDate, QString> ParseCivilDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d+)-(\\d{1,2})-(\\d{1,2})$"));
    const auto match = form.match(text);
    const QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
    if (!match.hasMatch()) return Translate("Options", "--date: %1 is not a date of the form YYYY-MM-DD").arg(quoted);
    bool small = false;
    const qlonglong year = match.captured(1).toLongLong(&small);
    if (!small || year < CivilDate::kFirstYear || year > CivilDate::kLastYear)
        return Translate("Options", "--date: %1 lies outside the years %2 to %3")
            .arg(quoted)
            .arg(CivilDate::kFirstYear)
            .arg(CivilDate::kLastYear);
    // "26-3-21" is not quietly the year 26: the year is written in full, as ISO 8601 does.
    if (match.capturedLength(1) != 4)
        return Translate("Options", "--date: %1 is not a date of the form YYYY-MM-DD: write the year with four digits")
            .arg(quoted);
    try {
        return CivilDate::FromYmd(static_cast<int>(year), match.captured(2).toUInt(), match.captured(3).toUInt());
    } catch (const std::out_of_range&) {
        return Translate("Options", "--date: %1 is not a day of the calendar").arg(quoted);
    }
}

// "YYYY-MM-DD HH:MM" (or with a "T" between), local time, or why not.
// A message written for one option, said of another that reads its value
// alike: its first mention of `from` becomes `to`, wherever the translation
// put it and whatever follows it there (a colon, a no-break space, the end
// of a direction isolate).
QString WithOptionRenamed(QString message, const QString& from, const QString& to) {
    for (qsizetype at = message.indexOf(from); at >= 0; at = message.indexOf(from, at + 1)) {
        const qsizetype end = at + from.size();
        if (end < message.size() && (message[end].isLetterOrNumber() || message[end] == QLatin1Char('-'))) continue;
        return message.replace(at, from.size(), to);
    }
    return message;
}

std::variant<LocalMoment, QString> ParseLocalMoment(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\s*(\\S+)[ T](\\d{1,2}):(\\d{2})\\s*$"));
    const auto match = form.match(text);
    const QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
    if (!match.hasMatch())
        return Translate("Options", "--at: %1 is not a local time of the form 'YYYY-MM-DD HH:MM'").arg(quoted);
    auto date = ParseCivilDate(match.captured(1));
    if (auto* problem = std::get_if<QString>(&date))
        return WithOptionRenamed(*problem, QStringLiteral("--date"), QStringLiteral("--at"));
    const int hour = match.captured(2).toInt();
    const int minute = match.captured(3).toInt();
    if (hour > 23 || minute > 59) return Translate("Options", "--at: %1 is not a time of day").arg(quoted);
    return LocalMoment{std::get<CivilDate>(date), hour * 60 + minute};
}

}  // namespace

// The year may be negative (before the era).
std::variant<CivilDate, QString> ParseBadiDate(const QString& text, BadiCalendar calendar) {
    static const QRegularExpression form(QStringLiteral("^(-?\\d+)-(\\d+)-(\\d+)$"));
    const auto match = form.match(text);
    const QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
    if (!match.hasMatch())
        return Translate("Options", "--to-gregorian: %1 is not a Badí' date of the form YEAR-MONTH-DAY").arg(quoted);
    bool yearFits = false, monthFits = false, dayFits = false;
    const short year = match.captured(1).toShort(&yearFits);
    const short month = match.captured(2).toShort(&monthFits);
    const short day = match.captured(3).toShort(&dayFits);
    if (!monthFits || month < 1 || month > kAlaMonth)
        return Translate("Options", "--to-gregorian: %1 has no month %2 (1-18, 19 Ayyám-i-Há, 20 'Alá)")
            .arg(quoted, match.captured(2));
    if (!dayFits || day < 1)
        return Translate("Options", "--to-gregorian: %1 has no day %2").arg(quoted, match.captured(3));
    const QString outside = Translate("Options", "--to-gregorian: %1 lies outside the civil years %2 to %3")
                                .arg(quoted)
                                .arg(CivilDate::kFirstYear)
                                .arg(CivilDate::kLastYear);
    if (!yearFits) return outside;
    // The era counts 1 BE from Naw-Rúz 1844 and -1 for the year before it.
    if (year == 0)
        return Translate("Options", "--to-gregorian: %1 has no year 0 (1 BE began in 1844; -1 is the year before it)")
            .arg(quoted);
    try {
        return BadiToCivil(BadiYear{year}, BadiMonth{month}, BadiDay{day}, calendar);
    } catch (const std::out_of_range&) {
    }
    // A day the fixed calendar still reaches lies past the equinox calendar's end.
    try {
        BadiToCivil(BadiYear{year}, BadiMonth{month}, BadiDay{day}, BadiCalendar::Fixed);
        return Translate("Options", "--to-gregorian: %1 lies past the last day of the equinox calendar (%2 BE)")
            .arg(quoted)
            .arg(BadiYearBeginningIn(kLastEquinoxYear - 1));
    } catch (const std::out_of_range&) {
        return outside;
    }
}

bool UsesOptions(const QList<QByteArray>& arguments) {
    for (const QByteArray& argument : arguments)
        if (argument.startsWith('-')) return true;
    return false;
}

OptionRequest ReadOptions(const QList<QByteArray>& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    for (const OptionRow& row : kOptions) parser.addOption(MakeOption(row));

    QStringList words{QStringLiteral("orvadel")};  // the parser skips the program's name
    for (const QByteArray& argument : arguments) words << QString::fromLocal8Bit(argument);
    const bool parsed = parser.parse(WithOptionalValues(words));
    if (!parser.unknownOptionNames().isEmpty())
        return Rejected(FirstUnknownArgument(arguments, parser.unknownOptionNames()));
    if (!parsed) return BadValue(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) return Only(OptionRequest::Action::Help);
    if (parser.isSet(QStringLiteral("version"))) return Only(OptionRequest::Action::Version);
    if (!parser.positionalArguments().isEmpty()) {
        // Arguments after the options keep their bytes: find the first one as given.
        const QString first = parser.positionalArguments().first();
        for (const QByteArray& argument : arguments)
            if (QString::fromLocal8Bit(argument) == first) return Rejected(argument);
        return Rejected(first.toLocal8Bit());
    }

    OptionRequest request;
    QStringList actions;
    for (const char* name : {"print", "preferences", "to-gregorian", "places", "set-place", "month-view"})
        if (parser.isSet(QString::fromLatin1(name))) actions << QStringLiteral("--") + QString::fromLatin1(name);
    for (const char* name : {"holy-days", "feasts", "ics", "month", "fast", "today"})
        if (parser.isSet(QString::fromLatin1(name))) actions << QStringLiteral("--") + QString::fromLatin1(name);
    if (actions.size() > 1)
        return BadValue(
            Translate("Options", "%1 cannot be used together").arg(actions.join(Translate("Options", " and "))));
    const QString action = actions.isEmpty() ? QString() : actions.first();

    // The lists of observances take --calendar alone.
    const bool listing = action == QLatin1String("--holy-days") || action == QLatin1String("--feasts") ||
                         action == QLatin1String("--ics") || action == QLatin1String("--month") ||
                         action == QLatin1String("--fast") || action == QLatin1String("--today");
    if (listing) {
        for (const char* name : {"date", "pattern", "primary", "names", "digits"})
            if (parser.isSet(QString::fromLatin1(name)))
                return BadValue(
                    Translate("Options", "--%1 cannot be used with %2").arg(QString::fromLatin1(name), action));
        if (action == QLatin1String("--month")) {
            auto month = ParseBadiMonth(parser.value(QStringLiteral("month")));
            if (auto* problem = std::get_if<QString>(&month)) return BadValue(*problem);
            if (const auto& chosen = std::get<std::optional<BadiDate>>(month)) {
                request.years = BadiYearRange{chosen->year, chosen->year};
                request.month = chosen->month;
            }
            request.action = OptionRequest::Action::Month;
        } else if (action == QLatin1String("--today")) {
            request.action = OptionRequest::Action::Today;
        } else {
            auto years = ParseBadiYears(action, parser.value(action.mid(2)));
            if (auto* problem = std::get_if<QString>(&years)) return BadValue(*problem);
            request.years = std::get<std::optional<BadiYearRange>>(years);
            if (request.years && request.years->first != request.years->last && action != QLatin1String("--ics"))
                return BadValue(Translate("Options", "%1: one Badí' year, not a range").arg(action));
            request.action = action == QLatin1String("--feasts") ? OptionRequest::Action::Feasts
                             : action == QLatin1String("--ics")  ? OptionRequest::Action::ICalendar
                             : action == QLatin1String("--fast") ? OptionRequest::Action::Fast
                                                                 : OptionRequest::Action::HolyDays;
        }
    }

    // The window reads its calendar and place from the settings, as the
    // preferences window does: it takes no modifier (checked below).
    if (action == QLatin1String("--month-view")) {
        const QString asked = parser.value(QStringLiteral("month-view"));
        auto month = ParseBadiMonth(asked);
        if (auto* problem = std::get_if<QString>(&month))
            return BadValue(WithOptionRenamed(*problem, QStringLiteral("--month"), QStringLiteral("--month-view")));
        if (const auto& chosen = std::get<std::optional<BadiDate>>(month)) {
            request.years = BadiYearRange{chosen->year, chosen->year};
            request.month = chosen->month;
        }
        request.action = OptionRequest::Action::MonthView;
    }

    // Each modifier and the actions it applies to.
    const struct { const char* name; bool forPrint; bool forConversion; } modifiers[] = {
        {"date", true, false}, {"pattern", true, false}, {"primary", false, false}, {"calendar", true, true},
        {"names", true, false}, {"digits", true, false}, {"at", true, false}, {"sunset", true, false}, {"no-sunset", true, false}, {"place", true, false}};
    for (const auto& modifier : modifiers) {
        const QString name = QString::fromLatin1(modifier.name);
        if (!parser.isSet(name)) continue;
        const bool applies = listing || action.isEmpty() || (action == QLatin1String("--print") && modifier.forPrint) ||
                             (action == QLatin1String("--to-gregorian") && modifier.forConversion);
        if (!applies) return BadValue(Translate("Options", "--%1 cannot be used with %2").arg(name, action));
    }

    // The calendar file's own modifiers.
    for (const char* name : {"timed", "remind", "only"})
        if (parser.isSet(QString::fromLatin1(name)) && action != QLatin1String("--ics"))
            return BadValue(Translate("Options", "--%1 goes with --ics only").arg(QString::fromLatin1(name)));
    request.timed = parser.isSet(QStringLiteral("timed"));
    if (parser.isSet(QStringLiteral("remind"))) {
        auto remind = ParseReminder(parser.value(QStringLiteral("remind")));
        if (auto* problem = std::get_if<QString>(&remind)) return BadValue(*problem);
        request.remind = std::get<std::chrono::minutes>(remind);
    }
    if (parser.isSet(QStringLiteral("only"))) {
        auto held = ParseKindsHeld(parser.value(QStringLiteral("only")));
        if (auto* problem = std::get_if<QString>(&held)) return BadValue(*problem);
        request.held = std::get<KindsHeld>(held);
    }

    if (parser.isSet(QStringLiteral("date"))) {
        auto date = ParseCivilDate(parser.value(QStringLiteral("date")));
        if (auto* problem = std::get_if<QString>(&date)) return BadValue(*problem);
        request.stamp.date = std::get<CivilDate>(date);
    }
    if (parser.isSet(QStringLiteral("at"))) {
        if (parser.isSet(QStringLiteral("date")))
            return BadValue(Translate("Options", "--date and --at cannot be used together"));
        auto at = ParseLocalMoment(parser.value(QStringLiteral("at")));
        if (auto* problem = std::get_if<QString>(&at)) return BadValue(*problem);
        request.stamp.at = std::get<LocalMoment>(at);
    }
    if (parser.isSet(QStringLiteral("sunset")) && parser.isSet(QStringLiteral("no-sunset")))
        return BadValue(Translate("Options", "--sunset and --no-sunset cannot be used together"));
    if (parser.isSet(QStringLiteral("sunset"))) request.stamp.sunset = true;
    if (parser.isSet(QStringLiteral("no-sunset"))) request.stamp.sunset = false;
    if (parser.isSet(QStringLiteral("pattern"))) request.stamp.pattern = parser.value(QStringLiteral("pattern"));
    if (parser.isSet(QStringLiteral("primary"))) request.stamp.selections = Selections::ClipboardAndPrimary;
    if (parser.isSet(QStringLiteral("place"))) request.place = parser.value(QStringLiteral("place"));
    if (parser.isSet(QStringLiteral("calendar"))) {
        // Read as the Calendar setting is: trimmed, in any letter case.
        const QString value = parser.value(QStringLiteral("calendar"));
        const auto calendar = CalendarOfKeyword(value.trimmed().toLower().toStdString());
        if (calendar) request.stamp.calendar = *calendar;
        else return BadValue(Translate("Options", "--calendar: \"%1\" is neither fixed nor equinox").arg(value));
    }

    // Read as the Names and Digits settings are: trimmed, in any letter case.
    for (auto [name, field] : {std::pair{"names", &request.stamp.names}, std::pair{"digits", &request.stamp.digits}}) {
        if (!parser.isSet(QString::fromLatin1(name))) continue;
        const QString value = parser.value(QString::fromLatin1(name));
        const auto script = ScriptOfKeyword(value.trimmed().toLower().toStdString());
        if (!script)
            return BadValue(Translate("Options", "--%1: \"%2\" is neither latin, persian nor arabic")
                                .arg(QString::fromLatin1(name), value));
        *field = *script;
    }

    if (action == QLatin1String("--print")) {
        request.action = OptionRequest::Action::Print;
    } else if (action == QLatin1String("--places")) {
        request.action = OptionRequest::Action::Places;
        request.placesQuery = parser.value(QStringLiteral("places"));
    } else if (action == QLatin1String("--set-place")) {
        request.action = OptionRequest::Action::SetPlace;
        request.placesQuery = parser.value(QStringLiteral("set-place"));
    } else if (action == QLatin1String("--preferences")) {
        request.action = OptionRequest::Action::Preferences;
    } else if (action == QLatin1String("--to-gregorian")) {
        request.action = OptionRequest::Action::ToGregorian;
        request.badiDate = parser.value(QStringLiteral("to-gregorian"));
    }
    return request;
}

namespace {

// Letters inserted, deleted, replaced or two neighbours swapped.
qsizetype EditDistance(const QString& a, const QString& b) {
    std::vector<std::vector<qsizetype>> d(static_cast<std::size_t>(a.size() + 1),
                                          std::vector<qsizetype>(static_cast<std::size_t>(b.size() + 1)));
    for (qsizetype i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (qsizetype j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i)
        for (qsizetype j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

std::optional<QString> NearestOption(const QByteArray& argument) {
    if (!argument.startsWith("--") || argument.size() < 4) return std::nullopt;
    const QString typed = QString::fromLocal8Bit(argument.mid(2).split('=').first()).toLower();
    std::optional<QString> nearest;
    qsizetype best = 0;
    for (const OptionRow& row : kOptions) {
        const QString name = QString::fromLatin1(row.longName);
        const qsizetype distance = EditDistance(typed, name);
        // Two letters off is a slip in a long name, not in "--at".
        if (distance > std::min<qsizetype>(2, name.size() / 3) || (nearest && distance >= best)) continue;
        nearest = QStringLiteral("--") + name;
        best = distance;
    }
    return nearest;
}

QByteArray HelpText() {
    // Each paragraph is translated as a whole, with its line breaks: a
    // translation wraps its own lines within the same 80 columns.
    QString text = Translate("Help",
        "Usage: orvadel [OPTION]...\n"
        "       orvadel /s\n"
        "Put today's Badí' date on the clipboard, formatted as set in the preferences,\n"
        "and confirm with a chime or the bell. \"/s\" opens the preferences window.\n");
    text += QLatin1Char('\n') + Translate("Help", "Options:") + QLatin1Char('\n');
    for (const OptionRow& row : kOptions) {
        QByteArray names = *row.shortName ? QByteArray("  -") + row.shortName + ", " : QByteArray("      ");
        names += QByteArray("--") + row.longName;
        if (*row.valueName) names += QByteArray(" ") + row.valueName;
        // A name too long for its column has its help on the next line.
        if (names.size() >= 28) names += "\n" + QByteArray(28, ' ');
        text += QString::fromUtf8(names.leftJustified(28, ' ')) + Translate("Options", row.help) + QLatin1Char('\n');
    }
    text += QLatin1Char('\n') + Translate("Help",
        "Pattern tokens (every other character is copied as it stands):\n"
        "  d     day of the month          dd    the same, two digits\n"
        "  ddda  weekday, Arabic name      ddde  weekday, English name\n"
        "  dddd  weekday, Arabic (English)\n"
        "  m     month number              mm    the same, two digits\n"
        "  mmma  month, Arabic name        mmme  month, English name\n"
        "  mmmm  month, Arabic (English)\n"
        "  y     year of the Bahá'í Era\n"
        "An empty pattern means \"d mmmm, y BE\".\n");
    text += QLatin1Char('\n') + Translate("Help",
        "Calendars (the Calendar setting, or --calendar for one run):\n"
        "  equinox  the default: Naw-Rúz and the Holy Days as the Bahá'í world has kept\n"
        "           them since 2015, each year from 172 BE beginning on the day of the\n"
        "           March equinox at Tehran.\n"
        "  fixed    Naw-Rúz on 21 March every year, as kept in the West before 2015;\n"
        "           the two agree on every day before 21 March 2015.\n"
        "  Days of Naw-Rúz after 2064 are computed by this program and are provisional\n"
        "  until an official list is published; the equinox calendar reaches to\n"
        "  20 March 2352, the fixed one to the end of 9999.\n");
    text += QLatin1Char('\n') + Translate("Help",
        "Scripts (the Names and Digits settings, or --names and --digits for one run):\n"
        "  latin    the transliterated names with English meanings, digits 0-9\n"
        "           (the default)\n"
        "  persian  the names in Persian spelling with Persian meanings, digits ۰-۹\n"
        "  arabic   the names in Arabic spelling with Arabic meanings, digits ٠-٩\n"
        "  The Gregorian part of a dual date takes the same digits, and its long\n"
        "  form the names' language. The pattern's own text, the prefix and the\n"
        "  suffix are never changed.\n");
    text += QLatin1Char('\n') + Translate("Help",
        "The calendar file (--ics):\n"
        "  Without years, this Badí' year and the next. --timed gives each day from\n"
        "  the sunset before it to its own sunset at the place (stored, --place, or\n"
        "  the zone's city), each hour of commemoration as an event of an hour, and\n"
        "  each day of the Fast from sunrise to sunset; with no place known it\n"
        "  refuses. --remind 30m, 2h, 1d or 1d2h adds an alarm that long before\n"
        "  every event (at most 30 days); an all-day event's counts back from the\n"
        "  sunset of its eve at the place (18:00 where there is none). --only\n"
        "  holy-days,feasts,ayyam-i-ha,fast (any of them) chooses what the file holds.\n");
    text += QLatin1Char('\n') + Translate("Help",
        "Holy Days and Feasts (--holy-days, --feasts, --ics, --month):\n"
        "  YEAR is a Badí' year (183 BE began in March 2026); --calendar applies. The\n"
        "  fixed calendar keeps the Holy Days on the civil dates kept in the West; the\n"
        "  equinox calendar on their Badí' dates, and the Twin Holy Birthdays by the\n"
        "  new moon. Its Twin Holy Birthdays after 2064 (221 BE) are computed by this\n"
        "  program and are provisional until an official list is published. Every day\n"
        "  begins at sunset on the evening before its date. --ics writes every Holy Day,\n"
        "  Feast, Ayyám-i-Há and the Fast of years FIRST to LAST as all-day events, for\n"
        "  a calendar application to import; importing again updates them. --month\n"
        "  shows a month (19 Ayyám-i-Há, 20 'Alá) as a grid from Saturday: each day's\n"
        "  Badí' day and civil month-day, * after the Feast, + after a Holy Day.\n");
    text += QLatin1Char('\n') + Translate("Help",
        "Hours at the place (--fast, --today; --holy-days and --feasts too):\n"
        "  The place is the sunset's (see below), its hours on the local clock.\n"
        "  --holy-days and --feasts add when each day begins, the sunset on the\n"
        "  evening before, and the hour of each commemoration; the hours kept by\n"
        "  standard time read an hour later under summer time. --fast lists the\n"
        "  nineteen days of the Fast with sunrise, sunset and the fast's length;\n"
        "  where the Sun does not rise or set, 06:00 to 18:00 by the clock, marked *.\n"
        "  --today tells today's date, what the day is and the next Holy Day or\n"
        "  Feast; --at, --sunset, --no-sunset and --calendar apply. For example:\n"
        "  orvadel --fast 183                    the Fast of 183 BE (March 2027)\n"
        "  orvadel --today --sunset              today at a glance\n");
    text += QLatin1Char('\n') + Translate("Help",
        "When the day begins (the \"Day Starts At Sunset\" setting, or --sunset):\n"
        "  A Badí' day runs from sunset to sunset. By default the date is the civil\n"
        "  day's; with the setting on, after sunset it is the next day's Badí' date\n"
        "  (the Gregorian part of a dual date stays the civil date of the moment).\n"
        "  The sunset is the one at --place, else at the stored place (on its own\n"
        "  clock), else at the principal city of the system time zone in tzdata's\n"
        "  zone1970.tab or zone.tab. Where the sun does not set or does not rise,\n"
        "  or no place is known, the day begins at 18:00 local time. --date means\n"
        "  the daytime of its date; --at asks about any moment.\n");
    text += QLatin1Char('\n') + Translate("Help",
        "Places (--places, --place, --set-place):\n"
        "  NAME is a city's name, in any letter case, accents aside; \"NAME, REGION\"\n"
        "  or \"NAME, COUNTRY\" keeps the cities of that region or country. The\n"
        "  cities called exactly so come first, the larger first; when none is, a\n"
        "  line on stderr names the city taken. --place reckons one run at the\n"
        "  first: its sunset, its clocks, its date; nothing is stored. A town the\n"
        "  data lack is LAT,LON or LAT,LON,ZONE in decimal degrees with a dot\n"
        "  (1.29,103.85,Asia/Singapore); without ZONE, the system's clock.\n"
        "  --set-place stores the place (Place, Latitude, Longitude, Time Zone) for\n"
        "  every run, and --set-place '' clears it. A stored place keeps its own\n"
        "  clock. Without one the hours are the time zone's city's, as stderr says.\n"
        "  A place that cannot be honoured ends the run with status 2.\n");
    text += QLatin1Char('\n') + Translate("Help",
        "Files:\n"
        "  $XDG_CONFIG_HOME/Orvadel/Orvadel.conf  the preferences\n"
        "                                         (~/.config/Orvadel/Orvadel.conf)\n"
        "  feedback.wav beside the program        the chime\n");
    text += QLatin1Char('\n') + Translate("Help",
        "Exit status:\n"
        "  0  done\n"
        "  1  no display, the clipboard could not be set, or the output could not\n"
        "     be written\n"
        "  2  an unrecognised argument or option, or a bad option value\n");
    text += QLatin1Char('\n') + Translate("Help",
        "Examples:\n"
        "  orvadel --print                       today's text, for a status bar or prompt\n"
        "  orvadel --print --date 2000-03-21     the text of another day\n"
        "  orvadel --print --pattern 'ddde d mmme y'\n"
        "  orvadel --to-gregorian 157-1-1        prints 2000-03-21\n"
        "  orvadel --to-gregorian 183-19-1       the first of Ayyám-i-Há (month 19;\n"
        "                                        'Alá is 20)\n"
        "  orvadel --print --calendar equinox --date 2028-03-20\n"
        "  orvadel --print --sunset --at '2026-12-11 20:00'\n"
        "  orvadel --holy-days --calendar equinox  this year's Holy Days\n"
        "  orvadel --feasts 184                  the Feasts of 184 BE (2027-28)\n"
        "  orvadel --ics 183:185 > bahai.ics     three years for a calendar application\n"
        "  orvadel --month 183-14                Qawl 183 BE, its Feast marked *\n");
    return text.toUtf8();
}

QByteArray VersionText() { return QByteArray("orvadel ") + kVersion + '\n'; }

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <vector>
#include <variant>

#include "calendar/badi_arithmetic.h"
#include "calendar/date_script.h"
#include "listings/kinds_held.h"
#include "cli/version.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// "YEAR" of the Badí' era, 1 BE or later, or empty for this year's; whether
// the calendar covers the year is known only once the calendar is.
std::variant<std::optional<BadiYearRange>, QString> ParseBadiYear(const QString& option, const QString& text) {
    // An empty text is a success that holds no range, kept apart from the QString alternative,
    // which means a problem. Callers then decide what an absent year means: ParseBadiYears refuses
    // it as an end of a range, while ReadYear and ReadYears leave request.years unset, so that
    // ObservanceText takes today's year.
    if (text.isEmpty()) return std::optional<BadiYearRange>{};
    static const QRegularExpression form(QStringLiteral("^-?\\d+$"));
    // The conversion runs first, but its result is weighed after the form, so that each fault gets
    // its own message: "abc" is not a year at all, while "99999" has the right form and merely
    // does not fit a short. The form also refuses "+183", which toShort alone would take.
    bool fits = false;
    const short year = text.toShort(&fits);
    if (!form.match(text).hasMatch()) return Translate("Options", "%1: \"%2\" is not a Badí' year").arg(option, text);
    if (!fits) return Translate("Options", "%1: \"%2\" lies outside the Badí' years of the calendar").arg(option, text);
    // Zero is told apart from the negative years, since the era has no year 0, whereas -1 is a
    // real year that the listings do not cover.
    if (year == 0) return Translate("Options", "%1: there is no Badí' year 0").arg(option);
    // The observances were first kept in the era's first year; the calendar
    // itself reaches further back (--to-gregorian), the lists do not.
    if (year < 1)
        return Translate("Options", "%1: %2 BE lies before 1 BE, the first year of the Badí' era (1844)")
            .arg(option, text);
    // A single year is a range whose ends are equal: "183" gives 183 to 183. ReadYear relies on
    // this when it compares the two ends to refuse a real range.
    return std::optional<BadiYearRange>{BadiYearRange{year, year}};
}

// "30m", "2h", "1d", "1d2h30m": days, hours and minutes in that order, from
// one minute to 30 days, or why not.
std::variant<std::chrono::minutes, QString> ParseReminder(const QString& text) {
    // Each part may be missing but the order is fixed, so "2h1d" fails. Six digits at most keep
    // the toInt calls below from overflowing; a longer number is refused as a wrong form rather
    // than as out of range.
    static const QRegularExpression form(QStringLiteral("^(?:(\\d{1,6})d)?(?:(\\d{1,6})h)?(?:(\\d{1,6})m)?$"));
    const auto match = form.match(text);
    // With all three parts optional the pattern also matches an empty text, hence the separate
    // test.
    if (text.isEmpty() || !match.hasMatch())
        return Translate("Options", "--remind: \"%1\" is not a duration such as 30m, 2h, 1d or 1d2h").arg(text);
    // A part left out is captured as an empty string, which toInt turns into 0. "1d2h" is thus
    // 1440 + 120 + 0 = 1560 minutes. Parts need not be normalised: "90m" is simply 90 minutes.
    const std::chrono::minutes length = std::chrono::days{match.captured(1).toInt()} +
                                        std::chrono::hours{match.captured(2).toInt()} +
                                        std::chrono::minutes{match.captured(3).toInt()};
    // Both bounds are inclusive: "30d" is taken, "30d1m" is not. "0m" has the right form and is
    // caught here.
    if (length < std::chrono::minutes{1} || length > std::chrono::days{30})
        return Translate("Options", "--remind: \"%1\" is not between 1 minute and 30 days").arg(text);
    return length;
}

// "holy-days,fast": the kinds of day named (one named twice is held once), or why not.
std::variant<KindsHeld, QString> ParseKindsHeld(const QString& text) {
    // The set starts empty and grows by one kind for each word. A single unknown word refuses the
    // whole list, so no partly read set reaches the request.
    KindsHeld held = KindsHeld::None();
    for (const QString& word : text.split(QLatin1Char(','))) {
        // The string_view below points into these bytes, so they need a name that outlives the
        // call. Spaces around a word are dropped for the lookup, while the message quotes the word
        // as it was typed.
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
    // No value for "this month"; ReadMonth then leaves both the year and the month of the request
    // unset.
    if (text.isEmpty()) return std::optional<BadiDate>{};
    static const QRegularExpression form(QStringLiteral("^(-?\\d+)-(\\d+)$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return Translate("Options", "--month: \"%1\" is not a Badí' month of the form YEAR-MONTH").arg(text);
    // The year goes through ParseBadiYear, so years before 1 BE are refused here too, and a fault
    // in the year is told before one in the month. The pattern guarantees at least one digit, so
    // the optional range that comes back is never empty, which the dereference at the end needs.
    auto year = ParseBadiYear(QStringLiteral("--month"), match.captured(1));
    if (auto* problem = std::get_if<QString>(&year)) return *problem;
    bool fits = false;
    const short month = match.captured(2).toShort(&fits);
    // The month after the eighteenth is counted as 19 for Ayyám-i-Há, which makes 'Alá 20.
    // "183-20" is therefore 'Alá, and "183-21" has no month.
    if (!fits || month < 1 || month > kAlaMonth)
        return Translate("Options", "--month: \"%1\" has no month %2 (1-18, 19 Ayyám-i-Há, 20 'Alá)")
            .arg(text, match.captured(2));
    // The day is a filler: ReadMonth takes the year and the month from this date and ignores the
    // day. "183-14" becomes year 183, month 14, day 1.
    return std::optional<BadiDate>{BadiDate{std::get<std::optional<BadiYearRange>>(year)->first, month, 1}};
}

// "FIRST:LAST", or a single year as ParseBadiYear reads it.
std::variant<std::optional<BadiYearRange>, QString> ParseBadiYears(const QString& option, const QString& text) {
    // Only the first colon splits the text. In "1:2:3" the second half is "2:3", which
    // ParseBadiYear then refuses as no year.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) return ParseBadiYear(option, text);
    auto first = ParseBadiYear(option, text.left(colon));
    auto last = ParseBadiYear(option, text.mid(colon + 1));
    // Both ends are parsed before either is judged, and the first end's problem is the one told
    // when both are wrong.
    if (auto* problem = std::get_if<QString>(&first)) return *problem;
    if (auto* problem = std::get_if<QString>(&last)) return *problem;
    const auto from = std::get<std::optional<BadiYearRange>>(first);
    const auto to = std::get<std::optional<BadiYearRange>>(last);
    // ParseBadiYear accepts an empty text, so ":185" and "183:" get this far and are refused here:
    // an open end is not read as this year.
    if (!from || !to)
        return Translate("Options", "%1: \"%2\" is not a range of Badí' years FIRST:LAST").arg(option, text);
    // Equal ends are allowed, so "183:183" is the same as "183".
    if (to->last < from->first) return Translate("Options", "%1: \"%2\" ends before it begins").arg(option, text);
    return std::optional<BadiYearRange>{BadiYearRange{from->first, to->last}};
}

// The argument is kept as bytes because it is echoed to the user by Reject, which also looks for a
// near option name in it.
OptionRequest Rejected(const QByteArray& argument) {
    OptionRequest request;
    request.action = OptionRequest::Action::Reject;
    request.rejected = argument;
    return request;
}

// A request for an answer carries nothing but its action. The other options given with it are
// dropped without being weighed or read.
OptionRequest Only(OptionRequest::Action action) {
    OptionRequest request;
    request.action = action;
    return request;
}

// The message travels in the request: RunActions leaves its switch on BadValue, warns with this
// text and returns 2. Each failure starts a new request, so the values read before it are
// discarded.
OptionRequest BadValue(const QString& problem) {
    OptionRequest request;
    request.action = OptionRequest::Action::BadValue;
    request.problem = problem;
    return request;
}

// The argument, as typed, that holds the first option the parser did not know.
QByteArray FirstUnknownArgument(const QList<QByteArray>& arguments, const QStringList& unknownNames) {
    // The arguments searched are the ones typed, before WithOptionalValues joined any of them, so
    // that the message quotes the user's own words.
    for (const QByteArray& argument : arguments) {
        // Whatever follows a bare "--" is no option, so an unknown name cannot come from there.
        if (argument == "--") break;
        if (argument.startsWith("--")) {
            // The parser reports the bare name, so an attached value is cut off for the
            // comparison: "--foo=3" is looked up as "foo" but returned whole.
            const QString name = QString::fromLocal8Bit(argument.mid(2).split('=').first());
            if (unknownNames.contains(name)) return argument;
        } else if (argument.startsWith('-') && argument.size() > 1) {
            // A cluster of short options: the whole cluster is what was typed.
            for (const QChar letter : QString::fromLocal8Bit(argument.mid(1)))
                if (unknownNames.contains(QString(letter))) return argument;
        }
    }
    // Reached when no argument could be matched to a reported name; the first name is then shown
    // with a dash. The list must not be empty, which ReadOptions checks before calling.
    return QByteArray("-") + unknownNames.first().toLocal8Bit();
}

// "YYYY-MM-DD" in the years 1 to 9999, or why not.
std::variant<CivilDate, QString> ParseCivilDate(const QString& text) {
    // The year may have any number of digits here, so that a wrong length gets its own explanation
    // below instead of the general message about the form. Month and day may have one digit:
    // "2000-3-21" is taken.
    static const QRegularExpression form(QStringLiteral("^(\\d+)-(\\d{1,2})-(\\d{1,2})$"));
    const auto match = form.match(text);
    const QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
    if (!match.hasMatch()) return Translate("Options", "--date: %1 is not a date of the form YYYY-MM-DD").arg(quoted);
    bool small = false;
    // A year too long even for 64 bits clears the flag and is reported with the other years
    // outside the range, as 12026 is. The range is tested before the number of digits, so
    // "12026-3-21" is told about the range and "26-3-21" about the four digits.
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
    // Digits of the right shape can still name no day, as in 2026-02-30. FromYmd tells that with
    // out_of_range, which is turned into a message here so that no exception leaves the reader.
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
    // A match followed by a letter, a digit or a dash is the start of a longer name, as "--month"
    // is in "--month-view", and the search goes on one character later. Only the first whole
    // mention is replaced, which leaves the user's own text quoted further on as it was typed.
    for (qsizetype at = message.indexOf(from); at >= 0; at = message.indexOf(from, at + 1)) {
        const qsizetype end = at + from.size();
        if (end < message.size() && (message[end].isLetterOrNumber() || message[end] == QLatin1Char('-'))) continue;
        return message.replace(at, from.size(), to);
    }
    // A message without the name comes back unchanged.
    return message;
}

// Splits the text into date and time, lets ParseCivilDate judge the date and then checks the time
// of day. The result is a local date with minutes since its midnight; nothing here looks at a time
// zone.
std::variant<LocalMoment, QString> ParseLocalMoment(const QString& text) {
    // The date part is any run of characters without spaces, so that a malformed date gets
    // ParseCivilDate's exact reason rather than the general one. With a "T" as separator the
    // greedy match steps back: "2026-12-11T20:00" splits into "2026-12-11" and 20:00.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\S+)[ T](\\d{1,2}):(\\d{2})\\s*$"));
    const auto match = form.match(text);
    const QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
    if (!match.hasMatch())
        return Translate("Options", "--at: %1 is not a local time of the form 'YYYY-MM-DD HH:MM'").arg(quoted);
    auto date = ParseCivilDate(match.captured(1));
    // ParseCivilDate words its messages for --date, an option this user did not give.
    if (auto* problem = std::get_if<QString>(&date))
        return WithOptionRenamed(*problem, QStringLiteral("--date"), QStringLiteral("--at"));
    const int hour = match.captured(2).toInt();
    const int minute = match.captured(3).toInt();
    // The two-digit pattern still lets 24:00 and 20:75 through. The last moment of a day is 23:59;
    // midnight is 0:00 of the next date.
    if (hour > 23 || minute > 59) return Translate("Options", "--at: %1 is not a time of day").arg(quoted);
    // Minutes run from 0 to 1439: 20:00 is 20 * 60 + 0 = 1200.
    return LocalMoment{std::get<CivilDate>(date), hour * 60 + minute};
}

// What a row's option is to the command line.
enum class Kind {
    Answer,    // --help, --version: answered whatever else is given
    Action,    // what the run does; one at most
    Modifier,  // how the action does it, for the actions that take it
};

// A few of OptionRequest's actions, as bits.
class ActionSet {
public:
    // The empty set takes no action, which is what a row has when it does not fill takenBy.
    constexpr ActionSet() = default;
    constexpr ActionSet(std::initializer_list<OptionRequest::Action> actions) {
        for (OptionRequest::Action action : actions) bits_ |= Bit(action);
    }
    // The union of both sets, so that rows can be written as kStampText | kLists and still be
    // constant expressions.
    constexpr ActionSet operator|(ActionSet other) const { return FromBits(bits_ | other.bits_); }
    constexpr bool Has(OptionRequest::Action action) const { return (bits_ & Bit(action)) != 0; }

private:
    // The bit's position is the enumerator's own value, so reordering the enum moves the bits
    // consistently as long as everything is compiled together.
    static constexpr std::uint32_t Bit(OptionRequest::Action action) {
        return std::uint32_t{1} << static_cast<unsigned>(action);
    }
    // Kept private so that from outside a set can be made from actions but not from a raw number.
    static constexpr ActionSet FromBits(std::uint32_t bits) {
        ActionSet set;
        set.bits_ = bits;
        return set;
    }
    std::uint32_t bits_ = 0;
};
// Shifting a 32-bit one by 32 or more is undefined, so an action with such a value could not be
// held. The check speaks for the whole enum as long as BadValue is its last enumerator; an action
// added after it would escape the test.
static_assert(static_cast<unsigned>(OptionRequest::Action::BadValue) < 32, "an ActionSet holds 32 actions");

using Action = OptionRequest::Action;
// The stamp itself, with no action, and its text on stdout.
constexpr ActionSet kStampText = {Action::Stamp, Action::Print};
// The lists of observances: they take the moment, the place and the calendar.
constexpr ActionSet kLists = {Action::HolyDays, Action::Feasts, Action::ICalendar,
                              Action::Month,    Action::Fast,   Action::Today};

// When a modifier the action does not take is refused: before the action's
// value is read (a list's year), or after it. With several faults, the first
// one weighed is told.
enum class Weighed { BeforeTheValue, AfterTheValue };

// Modifiers' values are read round by round, in the rows' order within a
// round: the calendar file's first, then the moment's, then the text's.
enum class Round { File, Moment, Text };

// Puts the option's value (as given; empty for one left out) into the request,
// or says why it cannot. `option` is "--name", for the messages.
using Reader = std::optional<QString> (*)(const QString& option, const QString& value, OptionRequest& request);

// One row per option: the parser, the help text, the weighing of a command
// line and the reading of each value are all made from this table. A new
// option is a row here and, when it has a value, its reader.
struct OptionRow {
    const char* shortName = "";  // "" when there is none
    // The name without its dashes. The parser is asked by this name whether the option was given,
    // even when the user typed the short one.
    const char* longName = "";
    // A name here also makes the parser demand a value, through MakeOption. An option with an
    // optional value needs one too, since the parser refuses "--name=" for an option that takes
    // none.
    const char* valueName = "";  // "" when it takes no value
    // The parser knows nothing of this flag; WithOptionalValues acts on it before the parse.
    bool valueOptional = false;  // the value may be left out: --holy-days alone is this year
    const char* help = "";
    Kind kind = Kind::Modifier;
    // Becomes the request's action when the row is an answer or an action. A modifier leaves the
    // default, which is not consulted for it.
    Action runs = Action::Stamp;  // an answer's or action's
    // A plain function pointer, so that the table can be constexpr. ReadRow skips a row without
    // one.
    Reader read = nullptr;        // none: the value, if any, needs no reading
    bool readFirst = false;       // an action whose value is told wrong before its modifiers are weighed
    // A modifier's:
    ActionSet takenBy = {};
    Weighed weighed = Weighed::AfterTheValue;
    // %1 is the modifier's name without dashes and %2 the action's with them. A text may leave out
    // %2; ReadOptions looks for the marker before filling it in.
    const char* refusal = QT_TRANSLATE_NOOP("Options", "--%1 cannot be used with %2");  // --NAME, --ACTION
    Round round = Round::Text;
    // One row of a pair is enough, since the check asks the parser about the other option
    // whichever order they were typed in. "--at" names "date", and the row of "--date" names
    // nothing.
    const char* excludes = "";   // another modifier's long name, and
    // The macro in the rows only marks the text for the translators; the translation itself
    // happens in ReadRow, when the message is needed.
    const char* exclusion = "";  // what is said when both are given
};

// --holy-days, --feasts and --fast: one year; --ics: a range of them.
std::optional<QString> ReadYear(const QString& option, const QString& value, OptionRequest& request) {
    // The shared parser accepts a range, so "183:185" is read first and refused afterwards with a
    // message of its own. "183:183" passes, its ends being equal.
    auto years = ParseBadiYears(option, value);
    if (auto* problem = std::get_if<QString>(&years)) return *problem;
    request.years = std::get<std::optional<BadiYearRange>>(years);
    if (request.years && request.years->first != request.years->last)
        return Translate("Options", "%1: one Badí' year, not a range").arg(option);
    return std::nullopt;
}

std::optional<QString> ReadYears(const QString& option, const QString& value, OptionRequest& request) {
    // Keeps the two ends as they are. Whether the calendar reaches the last year is decided in
    // ObservanceText, once the calendar is known.
    auto years = ParseBadiYears(option, value);
    if (auto* problem = std::get_if<QString>(&years)) return *problem;
    request.years = std::get<std::optional<BadiYearRange>>(years);
    return std::nullopt;
}

// --month and --month-view: "YEAR-MONTH", or none for this month.
std::optional<QString> ReadMonth(const QString& option, const QString& value, OptionRequest& request) {
    // Shared by two options, while ParseBadiMonth words its messages for --month; the name of the
    // option actually given is put in.
    auto month = ParseBadiMonth(value);
    if (auto* problem = std::get_if<QString>(&month))
        return WithOptionRenamed(*problem, QStringLiteral("--month"), option);
    // Year and month are set together or not at all. OpenMonthView depends on both being there and
    // otherwise passes an empty month.
    if (const auto& chosen = std::get<std::optional<BadiDate>>(month)) {
        request.years = BadiYearRange{chosen->year, chosen->year};
        request.month = chosen->month;
    }
    return std::nullopt;
}

std::optional<QString> ReadPlacesQuery(const QString&, const QString& value, OptionRequest& request) {
    // Serves both --places and --set-place. An empty value is kept, not refused, because
    // StorePlace takes it as the order to clear the stored place.
    request.placesQuery = value;
    return std::nullopt;
}

// Converted at run time, in the calendar of the run.
std::optional<QString> ReadBadiDate(const QString&, const QString& value, OptionRequest& request) {
    // The calendar may still be unknown: --calendar is read after the action's value, and without
    // it the stored setting decides. RunActions calls ParseBadiDate when both are settled.
    request.badiDate = value;
    return std::nullopt;
}

std::optional<QString> ReadDate(const QString&, const QString& value, OptionRequest& request) {
    auto date = ParseCivilDate(value);
    if (auto* problem = std::get_if<QString>(&date)) return *problem;
    // A date set here also changes the choice of place: RunAtStoredPlace does not look up a stored
    // place for a stamp or a print that has a date.
    request.stamp.date = std::get<CivilDate>(date);
    return std::nullopt;
}

std::optional<QString> ReadMoment(const QString&, const QString& value, OptionRequest& request) {
    auto at = ParseLocalMoment(value);
    if (auto* problem = std::get_if<QString>(&at)) return *problem;
    // Stored apart from the date of --date. The two never arrive together, since the row of --at
    // excludes the other.
    request.stamp.at = std::get<LocalMoment>(at);
    return std::nullopt;
}

std::optional<QString> ReadPattern(const QString&, const QString& value, OptionRequest& request) {
    request.stamp.pattern = value;
    return std::nullopt;
}

std::optional<QString> ReadPrimary(const QString&, const QString&, OptionRequest& request) {
    request.stamp.selections = Selections::ClipboardAndPrimary;
    return std::nullopt;
}

std::optional<QString> ReadSunset(const QString&, const QString&, OptionRequest& request) {
    // The field has three states. True and false override the stored setting for this run, and
    // unset leaves the decision to it, as value_or(stored) does in RunAtStoredPlace.
    request.stamp.sunset = true;
    return std::nullopt;
}

std::optional<QString> ReadNoSunset(const QString&, const QString&, OptionRequest& request) {
    request.stamp.sunset = false;
    return std::nullopt;
}

// Read as the Calendar setting is: trimmed, in any letter case.
std::optional<QString> ReadCalendar(const QString&, const QString& value, OptionRequest& request) {
    // Only the copy that is looked up is trimmed and lowered; the message quotes the value as
    // given.
    const auto calendar = CalendarOfKeyword(value.trimmed().toLower().toStdString());
    if (!calendar) return Translate("Options", "--calendar: \"%1\" is neither fixed nor equinox").arg(value);
    // Left unset when the option is absent, so that the stored calendar applies.
    request.stamp.calendar = *calendar;
    return std::nullopt;
}

// Read as the Names and Digits settings are: trimmed, in any letter case.
std::optional<Script> ReadScript(const QString& option, const QString& value, QString& problem) {
    // Returns nothing for an unknown keyword and fills `problem` in that case alone, so callers
    // test the result and not the text.
    const auto script = ScriptOfKeyword(value.trimmed().toLower().toStdString());
    // The message supplies its own two dashes, so those of `option` are cut off: "--names" becomes
    // "names".
    if (!script)
        problem = Translate("Options", "--%1: \"%2\" is neither latin, persian nor arabic").arg(option.mid(2), value);
    return script;
}

std::optional<QString> ReadNames(const QString& option, const QString& value, OptionRequest& request) {
    QString problem;
    const auto script = ReadScript(option, value, problem);
    if (!script) return problem;
    request.stamp.names = *script;
    return std::nullopt;
}

std::optional<QString> ReadDigits(const QString& option, const QString& value, OptionRequest& request) {
    QString problem;
    const auto script = ReadScript(option, value, problem);
    if (!script) return problem;
    request.stamp.digits = *script;
    return std::nullopt;
}

// Looked up before the run, so that a place that cannot be honoured ends it.
std::optional<QString> ReadPlace(const QString&, const QString& value, OptionRequest& request) {
    // Kept as text, because the lookup needs the host's place finder and clock. RunAtPlace does it
    // before any action runs and ends with status 2 when it fails.
    request.place = value;
    return std::nullopt;
}

std::optional<QString> ReadTimed(const QString&, const QString&, OptionRequest& request) {
    // Whether a place is known cannot be told here; ObservanceText refuses the timed file when
    // there is none.
    request.timed = true;
    return std::nullopt;
}

std::optional<QString> ReadReminder(const QString&, const QString& value, OptionRequest& request) {
    auto remind = ParseReminder(value);
    if (auto* problem = std::get_if<QString>(&remind)) return *problem;
    request.remind = std::get<std::chrono::minutes>(remind);
    return std::nullopt;
}

std::optional<QString> ReadKindsHeld(const QString&, const QString& value, OptionRequest& request) {
    auto held = ParseKindsHeld(value);
    if (auto* problem = std::get_if<QString>(&held)) return *problem;
    // Replaces the default of the request, which stays in force when --only is not given.
    request.held = std::get<KindsHeld>(held);
    return std::nullopt;
}

// In the order --help lists them. Actions given together are named in the
// order of OptionRequest::Action instead.
constexpr OptionRow kOptions[] = {
    {.shortName = "h", .longName = "help", .help = QT_TRANSLATE_NOOP("Options", "show this help and exit"),
     .kind = Kind::Answer, .runs = Action::Help},
    {.shortName = "V", .longName = "version",
     .help = QT_TRANSLATE_NOOP("Options", "show the name and version and exit"),
     .kind = Kind::Answer, .runs = Action::Version},
    {.shortName = "p", .longName = "print",
     .help = QT_TRANSLATE_NOOP("Options", "write the text to stdout: no clipboard, no sound"),
     .kind = Kind::Action, .runs = Action::Print},
    {.shortName = "d", .longName = "date", .valueName = "YYYY-MM-DD",
     .help = QT_TRANSLATE_NOOP("Options", "use this civil date instead of today"),
     .read = ReadDate, .takenBy = kStampText, .weighed = Weighed::BeforeTheValue, .round = Round::Moment},
    {.longName = "at", .valueName = "'YYYY-MM-DD HH:MM'",
     .help = QT_TRANSLATE_NOOP("Options", "use this local time instead of now"),
     .read = ReadMoment, .takenBy = kStampText | kLists, .round = Round::Moment, .excludes = "date",
     .exclusion = QT_TRANSLATE_NOOP("Options", "--date and --at cannot be used together")},
    {.longName = "pattern", .valueName = "PATTERN",
     .help = QT_TRANSLATE_NOOP("Options", "use this pattern for this run (nothing is stored)"),
     .read = ReadPattern, .takenBy = kStampText, .weighed = Weighed::BeforeTheValue},
    {.longName = "primary", .help = QT_TRANSLATE_NOOP("Options", "also place the text on the primary selection"),
     .read = ReadPrimary, .takenBy = {Action::Stamp}, .weighed = Weighed::BeforeTheValue},
    {.longName = "calendar", .valueName = "NAME",
     .help = QT_TRANSLATE_NOOP("Options", "fixed or equinox, for this run (see below)"),
     .read = ReadCalendar, .takenBy = kStampText | kLists | ActionSet{Action::ToGregorian},
     .weighed = Weighed::BeforeTheValue},
    {.longName = "names", .valueName = "SCRIPT",
     .help = QT_TRANSLATE_NOOP("Options", "latin, persian or arabic names, for this run"),
     .read = ReadNames, .takenBy = kStampText, .weighed = Weighed::BeforeTheValue},
    {.longName = "digits", .valueName = "SCRIPT",
     .help = QT_TRANSLATE_NOOP("Options", "latin, persian or arabic digits, for this run"),
     .read = ReadDigits, .takenBy = kStampText, .weighed = Weighed::BeforeTheValue},
    {.longName = "sunset", .help = QT_TRANSLATE_NOOP("Options", "the Badí' day begins at sunset, for this run"),
     .read = ReadSunset, .takenBy = kStampText | kLists, .round = Round::Moment},
    {.longName = "no-sunset", .help = QT_TRANSLATE_NOOP("Options", "the Badí' day is the civil day, for this run"),
     .read = ReadNoSunset, .takenBy = kStampText | kLists, .round = Round::Moment, .excludes = "sunset",
     .exclusion = QT_TRANSLATE_NOOP("Options", "--sunset and --no-sunset cannot be used together")},
    {.longName = "to-gregorian", .valueName = "Y-M-D",
     .help = QT_TRANSLATE_NOOP("Options", "print the civil date of a Badí' date"),
     .kind = Kind::Action, .runs = Action::ToGregorian, .read = ReadBadiDate},
    {.longName = "preferences",
     .help = QT_TRANSLATE_NOOP("Options", "open the preferences window, as \"/s\" does"),
     .kind = Kind::Action, .runs = Action::Preferences},
    {.longName = "holy-days", .valueName = "[YEAR]", .valueOptional = true,
     .help = QT_TRANSLATE_NOOP("Options", "list a Badí' year's Holy Days (default: this year)"),
     .kind = Kind::Action, .runs = Action::HolyDays, .read = ReadYear},
    {.longName = "feasts", .valueName = "[YEAR]", .valueOptional = true,
     .help = QT_TRANSLATE_NOOP("Options", "list a Badí' year's Feasts, Ayyám-i-Há and the Fast"),
     .kind = Kind::Action, .runs = Action::Feasts, .read = ReadYear},
    {.longName = "ics", .valueName = "[FIRST[:LAST]]", .valueOptional = true,
     .help = QT_TRANSLATE_NOOP("Options", "all of them for those years as iCalendar on stdout"),
     .kind = Kind::Action, .runs = Action::ICalendar, .read = ReadYears},
    {.longName = "month", .valueName = "[Y-M]", .valueOptional = true,
     .help = QT_TRANSLATE_NOOP("Options", "show a Badí' month as a grid (default: this one)"),
     .kind = Kind::Action, .runs = Action::Month, .read = ReadMonth},
    // The window reads its calendar and place from the settings, as the
    // preferences window does: it takes no modifier.
    {.longName = "month-view", .valueName = "[Y-M]", .valueOptional = true,
     .help = QT_TRANSLATE_NOOP("Options", "show a Badí' month in a window, to stamp its days"),
     .kind = Kind::Action, .runs = Action::MonthView, .read = ReadMonth, .readFirst = true},
    {.longName = "indicator",
     .help = QT_TRANSLATE_NOOP("Options", "show today in the panel, to stamp and open the month"),
     .kind = Kind::Action, .runs = Action::Indicator},
    {.longName = "places", .valueName = "NAME",
     .help = QT_TRANSLATE_NOOP("Options", "list up to ten cities called NAME, with their zones"),
     .kind = Kind::Action, .runs = Action::Places, .read = ReadPlacesQuery},
    {.longName = "place", .valueName = "NAME|LAT,LON[,ZONE]",
     .help = QT_TRANSLATE_NOOP("Options", "reckon this run at a city or at coordinates"),
     .read = ReadPlace, .takenBy = kStampText | kLists},
    {.longName = "set-place", .valueName = "NAME|LAT,LON[,ZONE]",
     .help = QT_TRANSLATE_NOOP("Options", "store the place for every run ('' clears it)"),
     .kind = Kind::Action, .runs = Action::SetPlace, .read = ReadPlacesQuery},
    {.longName = "fast", .valueName = "[YEAR]", .valueOptional = true,
     .help = QT_TRANSLATE_NOOP("Options", "list the Fast's days with sunrise and sunset here"),
     .kind = Kind::Action, .runs = Action::Fast, .read = ReadYear},
    {.longName = "today", .help = QT_TRANSLATE_NOOP("Options", "what today is and the next Holy Day or Feast"),
     .kind = Kind::Action, .runs = Action::Today},
    {.longName = "timed", .help = QT_TRANSLATE_NOOP("Options", "with --ics: sunset to sunset here, with the hours"),
     .read = ReadTimed, .takenBy = {Action::ICalendar},
     .refusal = QT_TRANSLATE_NOOP("Options", "--%1 goes with --ics only"), .round = Round::File},
    {.longName = "remind", .valueName = "DURATION",
     .help = QT_TRANSLATE_NOOP("Options", "with --ics: an alarm that long before (30m, 1d2h)"),
     .read = ReadReminder, .takenBy = {Action::ICalendar},
     .refusal = QT_TRANSLATE_NOOP("Options", "--%1 goes with --ics only"), .round = Round::File},
    {.longName = "only", .valueName = "KINDS",
     .help = QT_TRANSLATE_NOOP("Options", "with --ics: only holy-days,feasts,ayyam-i-ha,fast"),
     .read = ReadKindsHeld, .takenBy = {Action::ICalendar},
     .refusal = QT_TRANSLATE_NOOP("Options", "--%1 goes with --ics only"), .round = Round::File},
};

QString LongName(const OptionRow& row) { return QStringLiteral("--") + QString::fromLatin1(row.longName); }

// QCommandLineParser has no optional values; "--holy-days" alone or before
// another option becomes "--holy-days=", and "--holy-days 183" becomes
// "--holy-days=183" (and "--holy-days -1" "--holy-days=-1"), so that the
// parser always finds a value.
QStringList WithOptionalValues(const QStringList& words) {
    // Works on whole words and returns a list that the parser can read without optional values.
    // The program's name in front passes through like any other word.
    QStringList joined;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        joined << word;
        // Everything after a bare "--" is copied unchanged: "--month" there is a plain argument
        // and must not get an equals sign.
        if (word == QLatin1String("--")) {
            joined << words.mid(i + 1);
            break;
        }
        for (const OptionRow& row : kOptions) {
            // The comparison is with the whole word, so "--holy-days=183", which already has its
            // value, is left alone.
            if (!row.valueOptional || word != LongName(row)) continue;
            // No option begins with a dash and a digit: "-1" or "-1-5" is a year before the era, a value.
            static const QRegularExpression negative(QStringLiteral("^-\\d"));
            // A following word is a value unless it starts with a dash, and a dash with a digit
            // behind it is a value again. So "--month -p" leaves "-p" to be an option, and
            // "--month" as the last word gets an empty value.
            const bool valueFollows = i + 1 < words.size() && (!words[i + 1].startsWith(QLatin1Char('-')) ||
                                                               negative.match(words[i + 1]).hasMatch());
            // The index moves past the value as it is joined on, otherwise the outer loop would
            // add the same word again as a separate argument. For "--holy-days", "-1", "--print"
            // the result is "--holy-days=-1", "--print".
            joined.last() += QLatin1Char('=') + (valueFollows ? words[++i] : QString());
        }
    }
    return joined;
}

QCommandLineOption MakeOption(const OptionRow& row) {
    QStringList names;
    // An empty short name must not be handed over, since the parser has no use for an option
    // without a name.
    if (*row.shortName) names << QString::fromLatin1(row.shortName);
    names << QString::fromLatin1(row.longName);
    QCommandLineOption option(names, QString::fromUtf8(row.help));
    // Without a value name the option is a plain flag. With one, leaving the value out makes the
    // parse fail, and ReadOptions reports that.
    if (*row.valueName) option.setValueName(QString::fromLatin1(row.valueName));
    return option;
}

// Runs the row's reader on its value, after the modifier it excludes.
std::optional<QString> ReadRow(const OptionRow& row, const QCommandLineParser& parser, OptionRequest& request) {
    // The exclusion is told before the value is looked at: with a good --date, a malformed --at
    // still gets the message that the two cannot be combined.
    if (*row.excludes && parser.isSet(QString::fromLatin1(row.excludes)))
        return Translate("Options", row.exclusion);
    if (!row.read) return std::nullopt;
    // For an option given more than once the parser returns the last value, so a later one
    // overrides an earlier one without a message.
    return row.read(LongName(row), parser.value(QString::fromLatin1(row.longName)), request);
}

}  // namespace

// The year may be negative (before the era).
std::variant<CivilDate, QString> ParseBadiDate(const QString& text, BadiCalendar calendar) {
    // Unlike the listings, this accepts years before the era, hence the optional sign. "157-1-1"
    // splits into 157, 1 and 1 and gives 2000-03-21.
    static const QRegularExpression form(QStringLiteral("^(-?\\d+)-(\\d+)-(\\d+)$"));
    const auto match = form.match(text);
    const QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
    if (!match.hasMatch())
        return Translate("Options", "--to-gregorian: %1 is not a Badí' date of the form YEAR-MONTH-DAY").arg(quoted);
    // Each number has its own flag, so that the message can name the part at fault. The month is
    // weighed first, then the day, then the year.
    bool yearFits = false, monthFits = false, dayFits = false;
    const short year = match.captured(1).toShort(&yearFits);
    const short month = match.captured(2).toShort(&monthFits);
    const short day = match.captured(3).toShort(&dayFits);
    if (!monthFits || month < 1 || month > kAlaMonth)
        return Translate("Options", "--to-gregorian: %1 has no month %2 (1-18, 19 Ayyám-i-Há, 20 'Alá)")
            .arg(quoted, match.captured(2));
    // Only the lower bound is tested. How many days a month has can depend on the year and the
    // calendar, so BadiToCivil judges the upper one.
    if (!dayFits || day < 1)
        return Translate("Options", "--to-gregorian: %1 has no day %2").arg(quoted, match.captured(3));
    // Made in advance because two paths return it: a year that does not fit a short, and a date
    // that neither attempt below can convert.
    const QString outside = Translate("Options", "--to-gregorian: %1 lies outside the civil years %2 to %3")
                                .arg(quoted)
                                .arg(CivilDate::kFirstYear)
                                .arg(CivilDate::kLastYear);
    if (!yearFits) return outside;
    // The era counts 1 BE from Naw-Rúz 1844 and -1 for the year before it.
    if (year == 0)
        return Translate("Options", "--to-gregorian: %1 has no year 0 (1 BE began in 1844; -1 is the year before it)")
            .arg(quoted);
    // An exception here is not yet an answer: it falls through to the second attempt, which finds
    // out which message fits.
    try {
        return BadiToCivil(BadiYear{year}, BadiMonth{month}, BadiDay{day}, calendar);
    } catch (const std::out_of_range&) {
    }
    // A day the fixed calendar still reaches lies past the equinox calendar's end.
    try {
        // Called only to see whether it throws; the date it returns is dropped. When the calendar
        // asked for was the fixed one already, the same call fails again and the message about the
        // civil years is given.
        BadiToCivil(BadiYear{year}, BadiMonth{month}, BadiDay{day}, BadiCalendar::Fixed);
        return Translate("Options", "--to-gregorian: %1 lies past the last day of the equinox calendar (%2 BE)")
            .arg(quoted)
            .arg(BadiYearBeginningIn(kLastEquinoxYear - 1));
    } catch (const std::out_of_range&) {
        return outside;
    }
}

// One argument with a leading dash, at any position, makes RunCommandLine read the whole line as
// options. A line without one, such as "/s", is joined and goes to ParseCommandLine instead.
bool UsesOptions(const QList<QByteArray>& arguments) {
    for (const QByteArray& argument : arguments)
        if (argument.startsWith('-')) return true;
    return false;
}

// Turns the typed arguments into one request, and every fault into a request too, so the caller
// has a single path. The order of the checks decides which fault is told: unknown options, what
// the parser refuses, the answers, stray arguments, several actions, and then the modifiers and
// the values.
OptionRequest ReadOptions(const QList<QByteArray>& arguments) {
    QCommandLineParser parser;
    // Letters behind one dash are separate short options: "-ph" is "-p" and "-h".
    // FirstUnknownArgument counts on this when it takes a cluster apart.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    for (const OptionRow& row : kOptions) parser.addOption(MakeOption(row));

    QStringList words{QStringLiteral("orvadel")};  // the parser skips the program's name
    for (const QByteArray& argument : arguments) words << QString::fromLocal8Bit(argument);
    // parse() only reports failure, where process() would print and exit by itself. The messages
    // and the exit status thus remain with the host.
    const bool parsed = parser.parse(WithOptionalValues(words));
    // An unknown option makes the parse fail as well, so it is asked for first: it becomes a
    // rejection, for which Reject can suggest a near name, and not a general parser error.
    if (!parser.unknownOptionNames().isEmpty())
        return Rejected(FirstUnknownArgument(arguments, parser.unknownOptionNames()));
    // What is left is a known option used wrongly, such as "--date" at the end of the line with no
    // value after it.
    if (!parsed) return BadValue(parser.errorText());
    const auto given = [&parser](const OptionRow& row) { return parser.isSet(QString::fromLatin1(row.longName)); };
    // Answers come before stray arguments and conflicts, so "--print --today --help" shows the
    // help. With both answers given, the earlier row wins, which is --help.
    for (const OptionRow& row : kOptions)
        if (row.kind == Kind::Answer && given(row)) return Only(row.runs);
    if (!parser.positionalArguments().isEmpty()) {
        // Arguments after the options keep their bytes: find the first one as given.
        const QString first = parser.positionalArguments().first();
        // The parser holds decoded text, and decoding may lose bytes that are not valid in the
        // locale. Comparing the decoded forms finds the typed argument, whose bytes are returned
        // untouched.
        for (const QByteArray& argument : arguments)
            if (QString::fromLocal8Bit(argument) == first) return Rejected(argument);
        // If no typed argument decodes to the same text, the parser's text is encoded again.
        return Rejected(first.toLocal8Bit());
    }

    // Pointers into the table, which lives as long as the program. The loop goes by rows, so an
    // action given twice counts once and is no conflict.
    std::vector<const OptionRow*> actions;
    for (const OptionRow& row : kOptions)
        if (row.kind == Kind::Action && given(row)) actions.push_back(&row);
    if (actions.size() > 1) {
        // The table is in the order of the help text, so the rows are sorted by the value of their
        // action. The message then does not change when rows of the table are moved.
        std::stable_sort(actions.begin(), actions.end(), [](const OptionRow* a, const OptionRow* b) {
            return static_cast<int>(a->runs) < static_cast<int>(b->runs);
        });
        QStringList names;
        for (const OptionRow* row : actions) names << LongName(*row);
        return BadValue(
            Translate("Options", "%1 cannot be used together").arg(names.join(Translate("Options", " and "))));
    }
    // No action option at all is allowed and means a stamp, which is how "--pattern" or
    // "--primary" alone works.
    const OptionRow* action = actions.empty() ? nullptr : actions.front();
    OptionRequest request;
    request.action = action ? action->runs : Action::Stamp;

    // Each modifier given that the action does not take, at one moment of the weighing.
    const auto refused = [&](Weighed moment) -> std::optional<QString> {
        // The first row that fits is told, so the order of the table settles it when several
        // modifiers are refused at the same moment.
        for (const OptionRow& row : kOptions)
            if (row.kind == Kind::Modifier && row.weighed == moment && given(row) && !row.takenBy.Has(request.action)) {
                // A refusal that names the one action the modifier goes with has no place for the action given.
                const QString refusal = Translate("Options", row.refusal).arg(QString::fromLatin1(row.longName));
                // arg() fills the lowest marker left, which is %2 by now, and Qt warns when there
                // is none. The rows that keep the text with %2 all take Stamp, so an action was
                // given whenever that text is used; the empty string only guards the null pointer.
                return refusal.contains(QLatin1String("%2")) ? refusal.arg(action ? LongName(*action) : QString())
                                                             : refusal;
            }
        return std::nullopt;
    };
    // Holds the fault of whichever step comes next. The assignments inside the conditions below
    // are meant: each step runs, and a problem ends the reading at once.
    std::optional<QString> problem;
    // The one case that goes ahead of the refusals: for "--month-view abc --pattern x" the bad
    // month is told, not the pattern.
    if (action && action->readFirst && (problem = ReadRow(*action, parser, request))) return BadValue(*problem);
    // "--feasts abc --pattern x" ends here with the refusal of --pattern, before the year is
    // looked at.
    if ((problem = refused(Weighed::BeforeTheValue))) return BadValue(*problem);
    // "--feasts abc --timed" ends here with the bad year, because --timed is weighed in the next
    // step.
    if (action && !action->readFirst && (problem = ReadRow(*action, parser, request))) return BadValue(*problem);
    if ((problem = refused(Weighed::AfterTheValue))) return BadValue(*problem);
    // Modifiers' values are read last, when it is certain that the action takes all of them. The
    // round goes before the row: for "--ics --at x --remind y" the fault of --remind is told,
    // though --at stands higher in the table.
    for (const Round round : {Round::File, Round::Moment, Round::Text})
        for (const OptionRow& row : kOptions)
            if (row.kind == Kind::Modifier && row.round == round && given(row) &&
                (problem = ReadRow(row, parser, request)))
                return BadValue(*problem);
    // The request is complete except for the place, which is still the typed text, and the years
    // and month left unset for "this one".
    return request;
}

namespace {

// Letters inserted, deleted, replaced or two neighbours swapped.
qsizetype EditDistance(const QString& a, const QString& b) {
    // d[i][j] is the number of edits that turn the first i letters of `a` into the first j of `b`.
    // The extra row and column stand for the empty beginnings, which keeps the indices below from
    // going under zero.
    std::vector<std::vector<qsizetype>> d(static_cast<std::size_t>(a.size() + 1),
                                          std::vector<qsizetype>(static_cast<std::size_t>(b.size() + 1)));
    // Reaching an empty text takes i deletions, and starting from one takes j insertions.
    for (qsizetype i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (qsizetype j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i)
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // In order: delete a letter of `a`, insert one of `b`, or replace. The comparison adds
            // 1 for different letters and 0 for equal ones.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            // Two crossed neighbours cost one edit instead of two. For "pirnt" and "print" at i =
            // 3, j = 3 the letters "ir" and "ri" cross, so the cell becomes d[1][1] + 1 = 1, and
            // the rest matches.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

std::optional<QString> NearestOption(const QByteArray& argument) {
    // Short options and single letters after the two dashes get no suggestion; four bytes mean two
    // dashes and at least two more.
    if (!argument.startsWith("--") || argument.size() < 4) return std::nullopt;
    // The value is left out of the comparison and capitals do not count: "--FEAST=183" is compared
    // as "feast".
    const QString typed = QString::fromLocal8Bit(argument.mid(2).split('=').first()).toLower();
    std::optional<QString> nearest;
    qsizetype best = 0;
    for (const OptionRow& row : kOptions) {
        const QString name = QString::fromLatin1(row.longName);
        // The limit is a third of the known name's length, rounded down, and at most 2. For
        // "feasts" it is 2, for "fast" 1 and for "at" 0, so "--AT" still finds "--at" once
        // lowered, but "--ate" does not. On a tie the earlier row stays: "--feast" is one edit
        // from both "feasts" and "fast" and gives "--feasts".
        const qsizetype distance = EditDistance(typed, name);
        // Two letters off is a slip in a long name, not in "--at".
        if (distance > std::min<qsizetype>(2, name.size() / 3) || (nearest && distance >= best)) continue;
        nearest = QStringLiteral("--") + name;
        best = distance;
    }
    return nearest;
}

// The option lines come from kOptions, so a new row appears here by itself. The paragraphs around
// them are written by hand and repeat rules kept elsewhere in the code, so a change of such a rule
// needs a change here as well.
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
        // Both beginnings are six characters wide, which lines up the long names whether or not a
        // short one stands before them.
        QByteArray names = *row.shortName ? QByteArray("  -") + row.shortName + ", " : QByteArray("      ");
        names += QByteArray("--") + row.longName;
        // The brackets of an optional value are part of the value name in the table; nothing is
        // added here for them.
        if (*row.valueName) names += QByteArray(" ") + row.valueName;
        // A name too long for its column has its help on the next line.
        if (names.size() >= 28) names += "\n" + QByteArray(28, ' ');
        // Padding counts bytes, which are columns here because the names are plain ASCII. "  -p,
        // --print" has 13 and is filled up to 28, while "--at" with its value comes to 29 and has
        // already been given a new line. leftJustified leaves such longer text uncut.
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
    // The names must remain the keywords that ReadCalendar accepts, also in a translation, since
    // users type them as printed.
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
    // The 30 days are ParseReminder's upper bound, and the two years without a value are
    // ObservanceText's choice for the calendar file.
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
    // A Badí' year y begins in the civil year 1843 + y, which gives 2026 for 183. The month
    // numbers 19 and 20 are the ones ParseBadiMonth takes.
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
    // The Fast falls in the last month of the Badí' year, so that of 183 BE, a year begun in March
    // 2026, comes in March 2027.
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
    // The order described for stored places is the one StorePlace and RunAtStoredPlace follow.
    // Status 2 for a place that cannot be honoured comes from their callers of LookUpPlace, before
    // anything is placed or written.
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
    // These numbers are what scripts depend on, and they match the contract stated for
    // RunCommandLine.
    text += QLatin1Char('\n') + Translate("Help",
        "Exit status:\n"
        "  0  done\n"
        "  1  no display, the clipboard could not be set, or the output could not\n"
        "     be written\n"
        "  2  an unrecognised argument or option, or a bad option value\n");
    // The examples can be checked by the same count: 157 + 1843 = 2000, so 157-1-1 is the Naw-Rúz
    // of 2000.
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

// Ends with its own newline, since Write sends the bytes as they are and adds none.
QByteArray VersionText() { return QByteArray("orvadel ") + kVersion + '\n'; }

}  // namespace orvadel

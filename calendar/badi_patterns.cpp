// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/badi_patterns.h"

#include "calendar/badi_arithmetic.h"
#include "calendar/script_digits.h"

namespace orvadel {
namespace {

// Folds only ASCII letters and ignores the locale, so the bytes of a multi-byte UTF-8 character
// pass through unchanged and never match a token letter.
constexpr char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

// `lower` must be in lower case, since only the text is folded. A position past the end is simply
// no match, so callers can look ahead without a bounds test of their own.
constexpr bool IsLetter(std::string_view text, std::size_t at, char lower) {
    return at < text.size() && Lower(text[at]) == lower;
}

// What each render kind of a day or a month token writes.
enum class Render { Number = 1, TwoDigits = 2, Name = 3, Meaning = 4, Both = 5 };

// Written straight into the result: no token builds a string of its own.
void AppendToken(std::string& rendered, Render kind, int number, const DayName& name, Script digits) {
    switch (kind) {
        case Render::Number: rendered.append(WriteNumber(number, digits).View()); return;
        case Render::TwoDigits: rendered.append(WriteNumber(number, digits, 2).View()); return;
        case Render::Name: rendered.append(name.name); return;
        case Render::Meaning: rendered.append(name.meaning); return;
        case Render::Both: rendered.append(name.name).append(" (").append(name.meaning).append(")"); return;
    }
}

}  // namespace

Token MeasureRun(TokenCode base, char letter, std::string_view pattern, std::size_t start) {
    std::size_t end = start + 1;
    while (IsLetter(pattern, end, letter)) ++end;
    const auto baseCode = static_cast<std::int16_t>(base);
    // Relies on day and month codes standing in the same order: `ddde` gives 1 + 3 = 4,
    // WeekdayEnglish, and `mmme` gives 6 + 3 = 9, MonthEnglish.
    const auto code = [baseCode](int offset) { return static_cast<TokenCode>(baseCode + offset); };
    switch (end - start) {
        case 1: return {base, start, end};
        case 2: return {code(1), start, end};
        case 3:
            // The suffix letter is part of the token and is consumed with it: `dddate` becomes the
            // Arabic weekday name followed by `te`.
            if (IsLetter(pattern, end, 'e')) return {code(3), start, end + 1};
            if (IsLetter(pattern, end, 'a')) return {code(2), start, end + 1};
            return {TokenCode::None, start, end};
        default: return {code(4), start, end};  // four or more: one token, however long
    }
}

Token NextToken(std::string_view pattern, std::size_t from) {
    for (std::size_t at = from; at < pattern.size(); ++at) {
        switch (Lower(pattern[at])) {
            case 'd': return MeasureRun(TokenCode::Day, 'd', pattern, at);
            case 'm': return MeasureRun(TokenCode::Month, 'm', pattern, at);
            case 'y': {
                std::size_t end = at + 1;
                while (IsLetter(pattern, end, 'y')) ++end;
                return {TokenCode::Year, at, end};
            }
            default: break;
        }
    }
    return {TokenCode::None, pattern.size(), pattern.size()};
}

std::string FormatBadiDate(CivilDate date, std::string_view pattern, BadiCalendar calendar, ScriptChoice script) {
    const BadiDate badi = ToBadiDate(date, calendar);
    const NameTable& names = NamesIn(script.names);
    const DayName& monthName = names.months[static_cast<std::size_t>(badi.month)];
    const DayName& weekdayName = names.weekdays[date.Weekday().c_encoding()];
    if (pattern.empty()) pattern = FallbackPattern;

    // Room for a whole date in any script (through a preset pattern the text
    // grows by up to 44 bytes in Latin, 82 in Persian or Arabic), so that the
    // usual pattern is rendered in a single allocation.
    std::string rendered;
    rendered.reserve(pattern.size() + 64);
    std::size_t copied = 0;
    for (;;) {
        const Token token = NextToken(pattern, copied);
        if (token.code == TokenCode::None) break;
        // The pattern's text up to the token, as it stands; replacements are
        // never scanned again, so each token costs only what it adds.
        rendered.append(pattern.substr(copied, token.start - copied));
        const auto code = static_cast<int>(token.code);
        if (code <= static_cast<int>(TokenCode::WeekdayBoth))
            AppendToken(rendered, static_cast<Render>(code), badi.day, weekdayName, script.digits);
        else if (code <= static_cast<int>(TokenCode::MonthBoth))
            AppendToken(rendered, static_cast<Render>(code - 5), badi.month, monthName, script.digits);
        else
            rendered.append(WriteNumber(badi.year, script.digits).View());
        copied = token.end;
    }
    rendered.append(pattern.substr(copied));
    return rendered;
}

}  // namespace orvadel

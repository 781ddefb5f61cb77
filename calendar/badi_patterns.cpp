// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/badi_patterns.h"

#include <charconv>

#include "calendar/badi_arithmetic.h"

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

// The longest int, -2147483648, takes 11 characters, so the buffer always suffices. to_chars
// writes no terminator, hence the end taken from its result.
std::string Decimal(int number) {
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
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

std::string RenderToken(int kind, int number, const CalendarName& name) {
    switch (kind) {
        case 1: return Decimal(number);
        case 2: return number >= 0 && number < 10 ? "0" + Decimal(number) : Decimal(number);
        case 3: return std::string(name.arabic);
        case 4: return std::string(name.english);
        default: {
            std::string both;
            both.reserve(name.arabic.size() + name.english.size() + 3);
            both.append(name.arabic).append(" (").append(name.english).append(")");
            return both;
        }
    }
}

std::size_t SpliceToken(std::string& rendered, std::string_view pattern,
                        std::string_view replacement, std::size_t copiedUpTo, const Token& token) {
    // Tokens must come in ascending order: a `copiedUpTo` beyond the token's start would wrap the
    // unsigned length.
    rendered.append(pattern.substr(copiedUpTo, token.start - copiedUpTo));
    rendered.append(replacement);
    return token.end;
}

std::string FormatBadiDate(CivilDate date, std::string_view pattern, BadiCalendar calendar) {
    const BadiDate badi = ToBadiDate(date, calendar);
    const int year = badi.year;
    const int month = badi.month;
    const int day = badi.day;
    const CalendarName& monthName = MonthNames[static_cast<std::size_t>(month)];
    const CalendarName& weekdayName = WeekdayNames[date.Weekday().c_encoding()];
    if (pattern.empty()) pattern = FallbackPattern;

    std::string rendered;
    rendered.reserve(pattern.size() + 16);
    std::size_t copied = 0;
    for (std::size_t pos = 0;;) {
        const Token token = NextToken(pattern, pos);
        const auto code = static_cast<int>(token.code);
        // A bare `ddd` or `mmm` also ends the loop, leaving later tokens as text: on day 5, `d ddd
        // y` renders as `5 ddd y`.
        if (token.code == TokenCode::None) break;
        std::string replacement;
        // The comparisons depend on the numeric order of TokenCode. For 21 March 2024 in the fixed
        // calendar, the fallback pattern yields codes 1, 10 and 11; the month is rendered as kind
        // 10 - 5 = 5, giving `1 Bahá (Splendor), 181 BE`.
        if (code <= static_cast<int>(TokenCode::WeekdayBoth))
            replacement = RenderToken(code, day, weekdayName);
        else if (code <= static_cast<int>(TokenCode::MonthBoth))
            replacement = RenderToken(code - 5, month, monthName);
        else
            replacement = Decimal(year);
        pos = copied = SpliceToken(rendered, pattern, replacement, copied, token);
    }
    // Copies what follows the last token, or the whole pattern if there was none.
    rendered.append(pattern.substr(copied));
    return rendered;
}

}  // namespace orvadel

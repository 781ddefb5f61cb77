// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering a civil date as Badí' text through a pattern.
//
// A pattern is plain text in which runs of d, m and y (either case) stand for
// the day, the month and the year; everything else is copied as it stands.
// There is no escape: a d inside a word is a token too. Texts are UTF-8; the
// tokens are ASCII letters, so a byte scan never splits a character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/badi_calendar.h"
#include "calendar/badi_names.h"
#include "calendar/civil_date.h"
#include "calendar/date_script.h"

namespace orvadel {

// What a token renders. Day codes 1-5 and month codes 6-10 line up, so that
// code - base + 1 is the render kind for both.
enum class TokenCode : std::int16_t {
    None = 0,          // end of scan
    Day = 1,           // d
    Day2 = 2,          // dd
    WeekdayArabic = 3, // ddda
    WeekdayEnglish = 4,// ddde
    WeekdayBoth = 5,   // dddd and longer
    Month = 6,         // m
    Month2 = 7,        // mm
    MonthArabic = 8,   // mmma
    MonthEnglish = 9,  // mmme
    MonthBoth = 10,    // mmmm and longer
    Year = 11,         // any run of y
};

inline constexpr std::string_view FallbackPattern = "d mmmm, y BE";

// Positions are 0-based byte offsets into the pattern.
struct Token {
    TokenCode code;
    std::size_t start;  // first byte of the token
    std::size_t end;    // just after the token
};

// The first token at or after `from`. A run of exactly three d or m that is not
// followed by a or e gives TokenCode::None, which ends the whole scan there.
Token NextToken(std::string_view pattern, std::size_t from);

// Measures the run of `letter` (either case) that begins at `start`.
// `base` is TokenCode::Day or TokenCode::Month.
Token MeasureRun(TokenCode base, char letter, std::string_view pattern, std::size_t start);

// Throws nothing for any pattern; an empty pattern means FallbackPattern. The
// equinox calendar throws std::out_of_range for a date past its last day.
// `script` writes the names of the a and e tokens and every number; the
// pattern's own text is copied as it stands, whatever its script.
std::string FormatBadiDate(CivilDate date, std::string_view pattern,
                           BadiCalendar calendar = BadiCalendar::Fixed, ScriptChoice script = {});

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers in the digits of a script.
//
// Each script's ten digits are consecutive code points, so a digit is its
// zero plus its value. A negative number takes the sign that CLDR (and so Qt's
// QLocale) gives that numbering: for the Persian digits a left-to-right mark
// and U+2212, for the Arabic-Indic ones an Arabic letter mark and a hyphen, so
// that "-1844" keeps its sign on the left of the digits in right-to-left text.
// Only a year before 1 BE is ever negative.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calendar/date_script.h"

namespace orvadel {

struct DigitForm {
    char32_t zero;
    std::string_view minus;
};

constexpr DigitForm DigitsOf(Script script) {
    switch (script) {
        case Script::Persian: return {U'\u06F0', "\u200E\u2212"};
        case Script::Arabic: return {U'\u0660', "\u061C-"};
        case Script::Latin: break;
    }
    return {U'0', "-"};
}

// A number written out, held by value: at most a sign of six bytes and ten
// digits of two.
class WrittenNumber {
public:
    constexpr std::string_view View() const { return {bytes_.data(), size_}; }

    constexpr void Append(std::string_view text) {
        for (const char c : text) bytes_[size_++] = c;
    }
    constexpr void AppendDigit(char32_t zero, unsigned value) {
        const char32_t point = zero + value;
        if (point < 0x80) {
            bytes_[size_++] = static_cast<char>(point);
        } else {  // every digit used here lies below U+0800: two bytes
            bytes_[size_++] = static_cast<char>(0xC0 | (point >> 6));
            bytes_[size_++] = static_cast<char>(0x80 | (point & 0x3F));
        }
    }

private:
    std::array<char, 32> bytes_{};
    std::size_t size_ = 0;
};

// `number` in the digits of `script`, zero-padded to `minimumDigits`.
constexpr WrittenNumber WriteNumber(int number, Script script, int minimumDigits = 1) {
    const DigitForm form = DigitsOf(script);
    WrittenNumber written;
    if (number < 0) written.Append(form.minus);
    // The magnitude in unsigned arithmetic, which holds even INT_MIN's.
    std::uint32_t magnitude = number < 0 ? 0u - static_cast<std::uint32_t>(number) : static_cast<std::uint32_t>(number);
    std::array<unsigned, 10> reversed{};
    int count = 0;
    do {
        reversed[static_cast<std::size_t>(count++)] = magnitude % 10;
        magnitude /= 10;
    } while (magnitude != 0);
    for (int pad = count; pad < minimumDigits && pad < 10; ++pad) written.AppendDigit(form.zero, 0);
    while (count > 0) written.AppendDigit(form.zero, reversed[static_cast<std::size_t>(--count)]);
    return written;
}

static_assert(WriteNumber(184, Script::Latin).View() == "184");
static_assert(WriteNumber(184, Script::Persian).View() == "\u06F1\u06F8\u06F4");
static_assert(WriteNumber(13, Script::Arabic).View() == "\u0661\u0663");
static_assert(WriteNumber(7, Script::Persian, 2).View() == "\u06F0\u06F7");
static_assert(WriteNumber(0, Script::Latin).View() == "0");
static_assert(WriteNumber(-1844, Script::Latin).View() == "-1844");
static_assert(WriteNumber(-1, Script::Arabic).View() == "\u061C-\u0661");
static_assert(WriteNumber(-2147483647 - 1, Script::Persian).View().size() == 6 + 10 * 2);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve patterns offered in the preferences list.
#pragma once

#include <array>
#include <string_view>

namespace orvadel {

struct PresetPattern {
    std::string_view listText;
    std::string_view pattern;
};

inline constexpr std::array<PresetPattern, 12> PresetPatterns{{
    {"d Arabic_Month Year", "d mmma y BE"},
    {"d English_Month Year", "d mmme y BE"},
    {"d/m/Year (e.g., 7/6/155 BE)", "d/m/y BE"},
    {"dd/mm/Year (e.g., 07/06/155 BE)", "dd/mm/y BE"},
    {"d Arabic(English)_Month Year", "d mmmm y BE"},
    {"Arabic_Day, m Year", "ddda, m y BE"},
    {"English_Day, m Year", "ddde, m y BE"},
    {"Arabic(English)_Day Arabic(English)_Month Year", "dddd mmmm y BE"},
    {"Arabic_Day d, Arabic_Month Year", "ddda d, mmma y BE"},
    {"English_Day d, English_Month Year", "ddde d, mmme y BE"},
    {"Arabic_Day, m Arabic_Month Year", "ddda, m mmma y BE"},
    {"English_Day, m English_Month Year", "ddde, m mmme y BE"},
}};

}  // namespace orvadel

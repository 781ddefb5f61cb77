// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve patterns offered in the preferences list. The list texts are
// shown translated; each ends in a null, as a translation lookup needs.
#pragma once

#include <array>
#include <string_view>

// Qt's marker for lupdate, spelled as Qt spells it, so that the table needs
// no Qt header (the benchmarks read it without Qt).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace orvadel {

struct PresetPattern {
    std::string_view listText;
    std::string_view pattern;
};

inline constexpr std::array<PresetPattern, 12> PresetPatterns{{
    {QT_TRANSLATE_NOOP("frmConfig", "d Arabic_Month Year"), "d mmma y BE"},
    {QT_TRANSLATE_NOOP("frmConfig", "d English_Month Year"), "d mmme y BE"},
    {QT_TRANSLATE_NOOP("frmConfig", "d/m/Year (e.g., 7/6/155 BE)"), "d/m/y BE"},
    {QT_TRANSLATE_NOOP("frmConfig", "dd/mm/Year (e.g., 07/06/155 BE)"), "dd/mm/y BE"},
    {QT_TRANSLATE_NOOP("frmConfig", "d Arabic(English)_Month Year"), "d mmmm y BE"},
    {QT_TRANSLATE_NOOP("frmConfig", "Arabic_Day, m Year"), "ddda, m y BE"},
    {QT_TRANSLATE_NOOP("frmConfig", "English_Day, m Year"), "ddde, m y BE"},
    {QT_TRANSLATE_NOOP("frmConfig", "Arabic(English)_Day Arabic(English)_Month Year"), "dddd mmmm y BE"},
    {QT_TRANSLATE_NOOP("frmConfig", "Arabic_Day d, Arabic_Month Year"), "ddda d, mmma y BE"},
    {QT_TRANSLATE_NOOP("frmConfig", "English_Day d, English_Month Year"), "ddde d, mmme y BE"},
    {QT_TRANSLATE_NOOP("frmConfig", "Arabic_Day, m Arabic_Month Year"), "ddda, m mmma y BE"},
    {QT_TRANSLATE_NOOP("frmConfig", "English_Day, m English_Month Year"), "ddde, m mmme y BE"},
}};

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The script a Badí' date is written in: its names and its digits, chosen
// apart, since a Persian letter may want Persian names with Western digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvadel {

enum class Script : std::uint8_t {
    // Names: the usual transliterations and their English meanings.
    // Digits: 0-9. The default for both, and the program's output before
    // there was a choice.
    Latin,
    // Names in Persian spelling (kāf U+06A9, yā U+06CC) with Persian
    // meanings; digits U+06F0..U+06F9.
    Persian,
    // Names in Arabic spelling (kāf U+0643, yā U+064A) with Arabic meanings;
    // digits U+0660..U+0669.
    Arabic,
};

inline constexpr Script kScripts[] = {Script::Latin, Script::Persian, Script::Arabic};

// Its name on the command line and in the settings file.
constexpr std::string_view ScriptKeyword(Script script) {
    switch (script) {
        case Script::Persian: return "persian";
        case Script::Arabic: return "arabic";
        case Script::Latin: break;
    }
    return "latin";
}

// Exact and lower case only, as CalendarOfKeyword: whoever reads a user's
// spelling folds it first, and says so if it does.
constexpr std::optional<Script> ScriptOfKeyword(std::string_view name) {
    for (const Script script : kScripts)
        if (name == ScriptKeyword(script)) return script;
    return std::nullopt;
}

// What a rendering writes its names and its numbers in. The default is the
// rendering every pattern had before the choice existed, byte for byte.
struct ScriptChoice {
    Script names = Script::Latin;
    Script digits = Script::Latin;

    constexpr bool operator==(const ScriptChoice&) const = default;
};

static_assert(ScriptOfKeyword(ScriptKeyword(Script::Persian)) == Script::Persian);
static_assert(ScriptOfKeyword(ScriptKeyword(Script::Arabic)) == Script::Arabic);
static_assert(ScriptOfKeyword(ScriptKeyword(Script::Latin)) == Script::Latin);
static_assert(!ScriptOfKeyword("Persian") && !ScriptOfKeyword(""));
static_assert(ScriptChoice{} == ScriptChoice{Script::Latin, Script::Latin});

}  // namespace orvadel

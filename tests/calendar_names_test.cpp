// SPDX-License-Identifier: GPL-3.0-or-later
// The name tables of each script: well-formed text in the right letters, and
// the same spellings as the listings' translations.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "calendar/badi_names.h"
#include "calendar/observances.h"

namespace orvadel {
namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the length of the sequence, and 0 marks a byte that cannot start
        // one: 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only begin overlong forms,
        // and 0xF5 and up would lie past U+10FFFF.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5                ? 4
                                                                                : 0;
        // The second check stops a sequence cut off by the end of the text before the loop below
        // reads beyond it.
        if (length == 0 || at + length > text.size()) return std::nullopt;
        // The shift leaves the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3, 0x07
        // for 4. The bytes D8 B9 give 0x18, then 0x18 << 6 | 0x39 = 0x639.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by length, the smallest code point that needs that many bytes. E0 80 80 passes
        // the lead byte test but decodes to 0, below 0x800, and is refused as overlong.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < least[length] || (point >= 0xD800 && point < 0xE000) || point > 0x10FFFF) return std::nullopt;
        points.push_back(point);
        at += length;
    }
    return points;
}

TEST(DecodeUtf8, RefusesWhatIsNotUtf8) {
    EXPECT_EQ(DecodeUtf8("عظمت"), std::u32string(U"\u0639\u0638\u0645\u062A"));
    // In order: an overlong lead byte, a sequence cut short, the surrogate U+D800, U+110000 just
    // past the end, and a continuation byte with no lead.
    for (const std::string_view bad : {"\xC0\xAF", "\xD8", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\x80"})
        EXPECT_FALSE(DecodeUtf8(bad)) << bad;
}

struct ScriptLetters {
    Script script;
    std::u32string_view foreign;  // letters of the other spelling
};

// Persian writes kāf and yā as U+06A9 and U+06CC, Arabic as U+0643 and U+064A
// (and a final yā without dots as U+0649); Arabic has no پ چ ژ گ.
const ScriptLetters kArabicScripts[] = {
    {Script::Persian, U"\u0643\u064A\u0649"},
    {Script::Arabic, U"\u06A9\u06CC\u067E\u0686\u0698\u06AF"},
};

// Every name and meaning a rendering can insert, with where it comes from.
std::map<std::string, std::string_view> EveryText(const NameTable& table) {
    // The keys are labels for failure messages. The values are views that own nothing, so the
    // table's text must outlive the map.
    std::map<std::string, std::string_view> texts;
    // Months are indexed by their number, so row 0 stands for no month and is left out; weekdays
    // start at 0.
    for (std::size_t month = 1; month < table.months.size(); ++month) {
        texts["month " + std::to_string(month)] = table.months[month].name;
        texts["meaning of month " + std::to_string(month)] = table.months[month].meaning;
    }
    for (std::size_t day = 0; day < table.weekdays.size(); ++day) {
        texts["weekday " + std::to_string(day)] = table.weekdays[day].name;
        texts["meaning of weekday " + std::to_string(day)] = table.weekdays[day].meaning;
    }
    return texts;
}

TEST(NameTables, EveryNameIsWellFormedText) {
    for (const Script script : kScripts) {
        for (const auto& [where, text] : EveryText(NamesIn(script))) {
            SCOPED_TRACE(std::string(ScriptKeyword(script)) + " " + where);
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(DecodeUtf8(text));
        }
    }
}

TEST(NameTables, PersianAndArabicAreWrittenInTheirOwnLetters) {
    for (const auto& [script, foreign] : kArabicScripts) {
        for (const auto& [where, text] : EveryText(NamesIn(script))) {
            SCOPED_TRACE(std::string(ScriptKeyword(script)) + " " + where);
            // Text that does not decode becomes a question mark, which fails the range check
            // below; an empty string would pass the loop unseen.
            const std::u32string points = DecodeUtf8(text).value_or(U"?");
            for (const char32_t point : points) {
                // The Arabic block, a space between words, a non-joiner inside one.
                EXPECT_TRUE((point >= 0x0600 && point <= 0x06FF) || point == U' ' || point == 0x200C)
                    << "U+" << std::hex << static_cast<unsigned>(point);
                EXPECT_EQ(foreign.find(point), std::u32string_view::npos)
                    << "U+" << std::hex << static_cast<unsigned>(point) << " is the other spelling's";
            }
        }
    }
}

// Jalál, Jamál and Kamál name both a month and a weekday, in every script alike.
TEST(NameTables, AWeekdayNamedAfterAMonthIsWrittenAsTheMonth) {
    // Counts the pairs found, so that the comparisons cannot pass merely because no Latin names
    // matched.
    int shared = 0;
    for (std::size_t day = 0; day < 7; ++day) {
        for (std::size_t month = 1; month <= 20; ++month) {
            // The Latin spelling decides which weekday and month belong together; each script is
            // then held to the same pairing.
            if (LatinNames.weekdays[day].name != LatinNames.months[month].name) continue;
            ++shared;
            for (const Script script : kScripts) {
                SCOPED_TRACE(std::string(ScriptKeyword(script)) + " " + std::string(LatinNames.months[month].name));
                EXPECT_EQ(NamesIn(script).weekdays[day].name, NamesIn(script).months[month].name);
                EXPECT_EQ(NamesIn(script).weekdays[day].meaning, NamesIn(script).months[month].meaning);
            }
        }
    }
    EXPECT_EQ(shared, 3);
    for (const Script script : kScripts) {
        // Sets drop duplicates, so a size of 7 proves that all seven weekdays differ within the
        // script.
        std::set<std::string_view> names, meanings;
        for (const DayName& day : NamesIn(script).weekdays) {
            names.insert(day.name);
            meanings.insert(day.meaning);
        }
        EXPECT_EQ(names.size(), 7u) << ScriptKeyword(script);
        EXPECT_EQ(meanings.size(), 7u) << ScriptKeyword(script);
    }
}

// The messages of one context of a Qt translation file, source to translation.
// Enough XML for the files lupdate writes: one element per line.
std::map<std::string, std::string> TranslationsOf(const std::string& file, std::string_view context) {
    // A file that cannot be opened leaves the text empty and the result without messages, which
    // the caller's size checks catch.
    std::ifstream in(file);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    const auto unescape = [](std::string value) {
        // The ampersand comes last: &amp;lt; stands for the literal text &lt; and would turn into
        // < if &amp; were replaced first.
        for (const auto& [entity, character] : {std::pair{"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"},
                                                {"&gt;", ">"}, {"&amp;", "&"}})
            for (std::size_t at; (at = value.find(entity)) != std::string::npos;)
                value.replace(at, std::string_view(entity).size(), character);
        return value;
    };
    // Returns the text between a tag and its closing tag, searching from one position and
    // accepting only a tag that opens before the other. Without that limit, a message lacking a
    // translation would take the next message's. The opening tag is matched without its closing
    // bracket, so one with attributes is found too.
    const auto element = [&text](std::string_view tag, std::size_t from, std::size_t before) -> std::optional<std::string> {
        const std::size_t open = text.find("<" + std::string(tag), from);
        if (open == std::string::npos || open >= before) return std::nullopt;
        const std::size_t start = text.find('>', open) + 1;
        const std::size_t end = text.find("</" + std::string(tag) + ">", start);
        return text.substr(start, end - start);
    };
    std::map<std::string, std::string> messages;
    // The step past the match keeps find from returning the same context again.
    for (std::size_t at = 0; (at = text.find("<context>", at)) != std::string::npos; ++at) {
        const std::size_t end = text.find("</context>", at);
        if (unescape(element("name", at, end).value_or("")) != context) continue;
        // When no message is left, find gives npos, which is never less than end, so the loop
        // stops there as it does at the next context's messages.
        for (std::size_t message = at; (message = text.find("<message", message)) < end; ++message) {
            const std::size_t close = text.find("</message>", message);
            const auto source = element("source", message, close);
            const auto translation = element("translation", message, close);
            // Messages are keyed by source text, so a repeated source keeps its last translation.
            if (source && translation) messages[unescape(*source)] = unescape(*translation);
        }
    }
    return messages;
}

struct TranslationFile {
    Script script;
    const char* file;
};

TEST(NameTables, SpellTheNamesAsTheListingsTranslationsDo) {
    for (const auto& [script, file] : {TranslationFile{Script::Persian, "orvadel_fa.ts"},
                                       TranslationFile{Script::Arabic, "orvadel_ar.ts"}}) {
        SCOPED_TRACE(file);
        const std::string path = std::string(ORVADEL_SOURCE_DIR) + "/translations/" + file;
        const auto months = TranslationsOf(path, "Badí' months");
        const auto meanings = TranslationsOf(path, "Badí' month meanings");
        const auto weekdays = TranslationsOf(path, "Badí' weekdays");
        // These stop the test before the lookups when a file or context was not found, since the
        // maps are then empty. They also catch a missing or surplus message.
        ASSERT_EQ(months.size(), 20u);
        ASSERT_EQ(meanings.size(), 20u);
        ASSERT_EQ(weekdays.size(), 7u);
        const NameTable& table = NamesIn(script);
        for (BadiMonth month = 1; month <= kAlaMonth; ++month) {
            const auto row = static_cast<std::size_t>(month);
            SCOPED_TRACE(LatinNames.months[row].name);
            // The listings have their own source spelling of month names, so the key comes from
            // ListedMonthName, while meanings and weekdays are looked up by the Latin table's
            // text. A key that is absent makes at() throw, which fails the test.
            EXPECT_EQ(months.at(std::string(ListedMonthName(month))), table.months[row].name);
            EXPECT_EQ(meanings.at(std::string(LatinNames.months[row].meaning)), table.months[row].meaning);
        }
        // Only the weekday names are compared here; their meanings are not looked up in the
        // translation files.
        for (std::size_t day = 0; day < 7; ++day)
            EXPECT_EQ(weekdays.at(std::string(LatinNames.weekdays[day].name)), table.weekdays[day].name);
    }
}

}  // namespace
}  // namespace orvadel

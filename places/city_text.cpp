// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/city_text.h"

#include <glib.h>

#include <cstdint>
#include <cstring>

namespace orvadel::places {
namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// The code point at `at`, moving `at` past it; kInvalid for a byte sequence
// that is not UTF-8 (overlong forms and surrogates included).
inline char32_t Decode(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80) return ++at, first;
    int length;
    char32_t point;
    if ((first & 0xE0) == 0xC0) length = 2, point = first & 0x1F;
    else if ((first & 0xF0) == 0xE0) length = 3, point = first & 0x0F;
    else if ((first & 0xF8) == 0xF0) length = 4, point = first & 0x07;
    else return kInvalid;
    if (text.size() - at < static_cast<std::size_t>(length)) return kInvalid;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return kInvalid;
        point = point << 6 | (byte(at + i) & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return kInvalid;
    at += length;
    return point;
}

// The characters that move a terminal's cursor or change its state, and
// those that reorder the text around them.
inline bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Whether `text` is clean but for the characters `allowed` lets pass.
template <typename Allowed>
bool IsCleanBut(std::string_view text, Allowed allowed) {
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {  // most of the text: printable ASCII
            ++at;
            continue;
        }
        const char32_t c = Decode(text, at);
        if (c == kInvalid || (IsControl(c) && !allowed(c))) return false;
    }
    return true;
}

}  // namespace

bool IsCleanText(std::string_view text) {
    return IsCleanBut(text, [](char32_t) { return false; });
}

bool SplitCleanLines(std::span<char> text, std::vector<std::size_t>& lineEnds) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    const std::string_view view(text.data(), text.size());
    for (std::size_t at = 0; at < text.size();) {
        // Eight ASCII bytes at a time. Without high bits no byte carries
        // into the next, so each byte's test is exact: below a space
        // (adding 0x60 leaves its high bit clear), or equal to a tab, a
        // line end or DEL (its difference from that is zero).
        if (text.size() - at >= 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + at, 8);
            if ((word & kHighs) == 0) {
                const auto zeros = [&](std::uint64_t x) { return ~((x + 0x7F * kOnes) | x) & kHighs; };
                const std::uint64_t below = ~(word + 0x60 * kOnes) & kHighs;
                const std::uint64_t tabs = zeros(word ^ 0x09 * kOnes), ends = zeros(word ^ 0x0A * kOnes);
                if (zeros(word ^ 0x7F * kOnes) || (below & ~(tabs | ends))) return false;
                for (std::uint64_t marks = tabs | ends; marks; marks &= marks - 1) {
                    const std::size_t i = at + static_cast<std::size_t>(__builtin_ctzll(marks)) / 8;
                    if (text[i] == '\n') lineEnds.push_back(i);
                    text[i] = '\0';
                }
                at += 8;
                continue;
            }
            // Four two-byte characters, most letters of the other alphabets:
            // only overlong forms, C1 controls and the Arabic letter mark
            // are refused among them.
            if ((word & 0xC0E0C0E0C0E0C0E0ull) == 0x80C080C080C080C0ull) {
                for (int pair = 0; pair < 4; ++pair) {
                    const unsigned lead = (word >> (16 * pair)) & 0xFF, next = (word >> (16 * pair + 8)) & 0xFF;
                    if (lead < 0xC2 || (lead == 0xC2 && next < 0xA0) || (lead == 0xD8 && next == 0x9C)) return false;
                }
                at += 8;
                continue;
            }
        }
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            ++at;
        } else if (byte == '\t') {
            text[at++] = '\0';
        } else if (byte == '\n') {
            lineEnds.push_back(at);
            text[at++] = '\0';
        } else if (byte >= 0xC2 && byte <= 0xDF && text.size() - at >= 2) {
            // Two bytes, most letters of the other alphabets: only C1
            // controls and the Arabic letter mark are refused among them.
            const unsigned char next = static_cast<unsigned char>(text[at + 1]);
            if ((next & 0xC0) != 0x80 || (byte == 0xC2 && next < 0xA0) || (byte == 0xD8 && next == 0x9C))
                return false;
            at += 2;
        } else if ((byte & 0xF0) == 0xE0 && text.size() - at >= 3) {
            // Three bytes: most of the scripts of Asia.
            const unsigned char b1 = static_cast<unsigned char>(text[at + 1]), b2 = static_cast<unsigned char>(text[at + 2]);
            if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return false;
            const char32_t c = (char32_t{byte} & 0x0F) << 12 | (char32_t{b1} & 0x3F) << 6 | (b2 & 0x3F);
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF) || IsControl(c)) return false;
            at += 3;
        } else {
            const char32_t c = Decode(view, at);
            if (c == kInvalid || IsControl(c)) return false;
        }
    }
    return true;
}

std::optional<std::string> CleanText(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    bool space = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t c = Decode(text, at);
        if (c == kInvalid) return std::nullopt;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = !clean.empty();
            continue;
        }
        if (IsControl(c)) continue;
        if (space) clean += ' ', space = false;
        clean.append(text, start, at - start);
    }
    if (clean.empty()) return std::nullopt;
    return clean;
}

bool IsZoneName(std::string_view zone) {
    if (zone.empty() || zone.size() > 64) return false;
    std::size_t part = 0;  // length of the part so far
    std::size_t dots = 0;
    for (std::size_t i = 0; i <= zone.size(); ++i) {
        const char c = i < zone.size() ? zone[i] : '/';
        if (c == '/') {
            if (part == 0 || dots == part) return false;  // empty, "." or ".."
            part = dots = 0;
            continue;
        }
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '+' || c == '-' || c == '.';
        if (!allowed) return false;
        ++part;
        if (c == '.') ++dots;
    }
    return true;
}

std::vector<std::string> FoldedWords(std::string_view text) {
    std::vector<std::string> words;
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return words;
    gchar* decomposed = g_utf8_normalize(text.data(), static_cast<gssize>(text.size()), G_NORMALIZE_ALL);
    if (!decomposed) return words;
    std::string word;
    const auto endWord = [&] {
        if (word.empty()) return;
        gchar* folded = g_utf8_casefold(word.data(), static_cast<gssize>(word.size()));
        words.emplace_back(folded);
        g_free(folded);
        word.clear();
    };
    for (const gchar* p = decomposed; *p; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (g_unichar_ismark(c)) continue;
        if (!g_unichar_isalnum(c)) {
            endWord();
            continue;
        }
        char bytes[6];
        word.append(bytes, g_unichar_to_utf8(c, bytes));
    }
    endWord();
    g_free(decomposed);
    return words;
}

std::string Folded(std::string_view text) {
    std::string joined;
    for (const std::string& word : FoldedWords(text)) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

}  // namespace orvadel::places

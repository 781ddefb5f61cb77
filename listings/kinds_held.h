// SPDX-License-Identifier: GPL-3.0-or-later
// Which kinds of day a calendar file holds: all of them, or those a user
// named ("holy-days,fast"), so that a reminder need not ring for every Feast
// and each of the Fast's nineteen days.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/observances.h"

namespace orvadel {

class KindsHeld {
public:
    static constexpr KindsHeld All() { return KindsHeld{0b1111}; }
    static constexpr KindsHeld None() { return KindsHeld{0}; }

    constexpr void Add(ObservanceKind kind) { bits_ |= Bit(kind); }
    constexpr bool Empty() const { return bits_ == 0; }
    // Naw-Rúz is a Holy Day and the Feast of Bahá: held for either.
    constexpr bool Holds(const Observance& day) const {
        return (bits_ & Bit(day.kind)) != 0 || (!day.alsoFeast.empty() && (bits_ & Bit(ObservanceKind::Feast)) != 0);
    }
    constexpr bool operator==(const KindsHeld&) const = default;

private:
    constexpr explicit KindsHeld(std::uint8_t bits) : bits_(bits) {}
    static constexpr std::uint8_t Bit(ObservanceKind kind) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
    }
    std::uint8_t bits_;
};

// The words that name each kind, as --only takes them.
struct KindWord {
    std::string_view word;
    ObservanceKind kind;
};
inline constexpr KindWord kKindWords[] = {
    {"holy-days", ObservanceKind::HolyDay},
    {"feasts", ObservanceKind::Feast},
    {"ayyam-i-ha", ObservanceKind::AyyamIHa},
    {"fast", ObservanceKind::Fast},
};

constexpr std::optional<ObservanceKind> KindOfWord(std::string_view word) {
    for (const KindWord& named : kKindWords)
        if (named.word == word) return named.kind;
    return std::nullopt;
}

static_assert(KindOfWord("ayyam-i-ha") == ObservanceKind::AyyamIHa);
static_assert(!KindOfWord("Fast"));

}  // namespace orvadel

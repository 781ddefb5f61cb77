// SPDX-License-Identifier: GPL-3.0-or-later
// Any pattern bytes on any supported date: no crash, the same text twice, a
// pattern without tokens copied as it stands, and output that grows no faster
// than the pattern (each byte of it yields at most one whole name pair).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "calendar/badi_patterns.h"

namespace {

bool HasToken(std::string_view pattern) {
    return pattern.find_first_of("dDmMyY") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using orvadel::CivilDate;
    if (size < 4) return 0;
    uint32_t pick;
    std::memcpy(&pick, data, sizeof pick);
    const int span = (CivilDate::Last() - CivilDate::First()).count() + 1;
    const CivilDate date(CivilDate::First() + std::chrono::days{static_cast<int>(pick % static_cast<uint32_t>(span))});
    const std::string_view pattern(reinterpret_cast<const char*>(data + 4), size - 4);

    const std::string once = orvadel::FormatBadiDate(date, pattern);
    if (once != orvadel::FormatBadiDate(date, pattern)) std::abort();
    if (!pattern.empty() && !HasToken(pattern) && once != pattern) std::abort();
    // The longest replacement, "Istiqlál (Independence)", is 25 bytes for a one-byte token.
    if (once.size() > 25 * (pattern.empty() ? 12 : pattern.size())) std::abort();
    return 0;
}

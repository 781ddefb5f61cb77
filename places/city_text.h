// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a city's name as the place module takes it from its data:
// checked UTF-8 without the characters that steer a terminal or the
// direction of text, and folded so that letter case and accents do not count.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvadel::places {

// Whether `text` is UTF-8 with no control characters (C0, DEL, C1, and
// the direction marks, embeddings and isolates). A cache holds only such text.
bool IsCleanText(std::string_view text);

// The same for lines of tab-separated fields, which it ends with NULs at
// once: every tab and line end in `text` becomes a NUL, and each line end's
// offset is appended to `lineEnds`. Returns false, with `text` part
// changed, when some character other than those is not clean.
bool SplitCleanLines(std::span<char> text, std::vector<std::size_t>& lineEnds);

// `text` with those characters dropped (tabs and line ends become spaces)
// and its spaces collapsed, or nothing when it is not UTF-8 or nothing is left.
std::optional<std::string> CleanText(std::string_view text);

// Whether `zone` is written as tzdata names zones: ASCII letters, digits and
// "_+-" in parts between single slashes, none of them "." or "..".
bool IsZoneName(std::string_view zone);

// The words of `text`, decomposed, without marks and case folded:
// "São Paulo" gives {"sao", "paulo"}, "Washington, D.C." {"washington", "d", "c"}.
std::vector<std::string> FoldedWords(std::string_view text);

// FoldedWords joined by single spaces.
std::string Folded(std::string_view text);

}  // namespace orvadel::places

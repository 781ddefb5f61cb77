// SPDX-License-Identifier: GPL-3.0-or-later
// gettext's compiled message catalogues (.mo files), read without gettext:
// the place data's names in every language at once, not only in the
// language of the process.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvadel::places {

// Largest catalogue read; the largest of the place data's is under 1 MB.
inline constexpr std::size_t kLargestCatalogue = 8 << 20;

// Calls `each` for every translated message of the catalogue in `bytes`
// with its key (the context, "\x04" and the original, as gettext looks it
// up; the first form of a plural) and its translation (the first form).
// Returns false, having called nothing, for a catalogue that is not a .mo
// file in UTF-8, or whose every table and offset does not lie within it.
bool ReadCatalogue(std::string_view bytes,
                   const std::function<void(std::string_view key, std::string_view translation)>& each);

}  // namespace orvadel::places

namespace orvadel::places {

// The catalogues of `domain` under `localeDir` (LANGUAGE/LC_MESSAGES/DOMAIN.mo),
// sorted, whichever exist.
std::vector<std::string> CataloguePaths(const std::string& localeDir, const std::string& domain);

// ReadCatalogue over each of CataloguePaths, each read as a bounded file;
// a catalogue that cannot be read is passed over. Returns how many were read.
int ReadCatalogues(const std::string& localeDir, const std::string& domain,
                   const std::function<void(std::string_view key, std::string_view translation)>& each);

}  // namespace orvadel::places

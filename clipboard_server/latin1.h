// SPDX-License-Identifier: GPL-3.0-or-later
// The STRING form of a text: ISO 8859-1, which X calls STRING.
#pragma once

#include <cstddef>

namespace orvadel::selection_server {

// Writes the ISO 8859-1 form of the UTF-8 text `utf8` (`size` bytes) into
// `out`, which must hold `size` bytes (the Latin-1 form is never longer).
// Returns its length, or -1 when the text holds a character outside Latin-1
// or is not well-formed UTF-8.
long Utf8ToLatin1(const char* utf8, std::size_t size, char* out);

}  // namespace orvadel::selection_server

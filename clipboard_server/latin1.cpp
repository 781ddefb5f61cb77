// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard_server/latin1.h"

namespace orvadel::selection_server {

long Utf8ToLatin1(const char* utf8, std::size_t size, char* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(utf8);
    std::size_t written = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char lead = in[i];
        if (lead < 0x80) {
            out[written++] = static_cast<char>(lead);
            continue;
        }
        // U+0080..U+00FF take two bytes, led by 0xC2 or 0xC3; any other lead
        // byte starts a character beyond Latin-1, or is malformed (0xC0 and
        // 0xC1 would be overlong forms of ASCII).
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= size) return -1;
        const unsigned char next = in[++i];
        if ((next & 0xC0) != 0x80) return -1;
        out[written++] = static_cast<char>(((lead & 0x03u) << 6) | (next & 0x3Fu));  // 0x80..0xFF
    }
    return static_cast<long>(written);
}

}  // namespace orvadel::selection_server

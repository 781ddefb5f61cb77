// SPDX-License-Identifier: GPL-3.0-or-later
// The selection server's STRING form: ISO 8859-1, or nothing when the text
// does not fit it.
#include <gtest/gtest.h>

#include <string>

#include "clipboard_server/latin1.h"

namespace orvadel::selection_server {
namespace {

// Runs Utf8ToLatin1 over a table of byte strings, checking the size it returns and the bytes it
// writes to the caller's buffer. A row that does not fit must give -1, and its buffer is then not
// looked at.
struct Row {
    const char* name;
    std::string utf8;
    bool fits;
    std::string latin1;
};

TEST(Utf8ToLatin1, ConvertsWhatFitsAndRefusesTheRest) {
    const Row rows[] = {
        {"empty", "", true, ""},
        {"ASCII", "1 Baha 157 BE", true, "1 Baha 157 BE"},
        {"accents", "1 Bah\xC3\xA1 157 BE", true, "1 Bah\xE1 157 BE"},
        {"first and last above ASCII", "\xC2\x80\xC3\xBF", true, "\x80\xFF"},
        {"a NUL byte is kept", std::string("a\0b", 3), true, std::string("a\0b", 3)},
        {"U+0100 is beyond Latin-1", "\xC4\x80", false, ""},
        {"Arabic", "\xD8\xA8\xD9\x87\xD8\xA7\xD8\xA1", false, ""},
        {"an emoji after Latin-1 text", "Bah\xC3\xA1 \xF0\x9F\x8C\x9E", false, ""},
        {"a lead byte at the end", "Bah\xC3", false, ""},
        {"a lead byte before ASCII", "\xC3" "a", false, ""},
        {"a stray continuation byte", "\xA1", false, ""},
        {"an overlong form of 'a'", "\xC1\xA1", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // As long as the input is long enough: a character up to U+00FF takes one byte in Latin-1
        // and one or two in UTF-8.
        std::string out(row.utf8.size(), '?');
        const long size = Utf8ToLatin1(row.utf8.data(), row.utf8.size(), out.data());
        if (!row.fits) {
            EXPECT_EQ(size, -1);
            continue;
        }
        ASSERT_GE(size, 0);
        // Drops the unused tail before comparing: the "accents" row is 14 bytes of UTF-8 and 13 of
        // Latin-1.
        out.resize(static_cast<std::size_t>(size));
        EXPECT_EQ(out, row.latin1);
    }
}

}  // namespace
}  // namespace orvadel::selection_server

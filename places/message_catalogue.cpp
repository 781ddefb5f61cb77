// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/message_catalogue.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace orvadel::places {
namespace {

// Reads compiled message catalogues straight from their bytes and hands the messages to a
// callback. ReadCatalogue uses Reader to check the header, both tables and every string before the
// first call. ReadCatalogues does this for each path that CataloguePaths finds, and the views it
// passes on point into a buffer that lasts for one file only, so a callback must copy what it
// keeps. The two magic numbers are the same four bytes in opposite orders.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

struct Reader {
    std::string_view bytes;
    bool swapped = false;

    std::optional<std::uint32_t> Word(std::uint64_t at) const {
        // Subtracting instead of adding keeps a huge `at` from wrapping round. In 10 bytes, a word
        // at 8 has only 2 left and is refused.
        if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
        std::uint32_t word;
        // Copied with memcpy because a word in the file need not be aligned in memory.
        std::memcpy(&word, bytes.data() + at, 4);
        return swapped ? __builtin_bswap32(word) : word;
    }

    // The string whose length and offset stand at `entry` of a table: it
    // must lie within the file and end with the NUL that the format puts after it.
    std::optional<std::string_view> String(std::uint64_t entry) const {
        const auto length = Word(entry), offset = Word(entry + 4);
        if (!length || !offset) return std::nullopt;
        // Summed in 64 bits, as two 32-bit values could overflow. `end` is the index of the NUL
        // itself, so it must be less than the size.
        const std::uint64_t end = std::uint64_t{*offset} + *length;
        if (end >= bytes.size() || bytes[end] != '\0') return std::nullopt;
        return bytes.substr(*offset, *length);
    }
};

// The first of a plural's forms, which gettext keeps NUL-separated.
std::string_view FirstForm(std::string_view text) { return text.substr(0, text.find('\0')); }

bool DeclaresUtf8(std::string_view header) {
    std::string lower(header);
    // Lowers ASCII letters only, independent of the locale, so that "charset=UTF-8" matches too.
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower.find("charset=utf-8") != std::string::npos;
}

}  // namespace

bool ReadCatalogue(std::string_view bytes,
                   const std::function<void(std::string_view key, std::string_view translation)>& each) {
    Reader reader{bytes};
    const auto magic = reader.Word(0);
    if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return false;
    // Must be set before any further word is read; the magic number itself is read unswapped.
    reader.swapped = *magic == kSwappedMagic;
    const auto revision = reader.Word(4), count = reader.Word(8), originals = reader.Word(12),
               translations = reader.Word(16);
    if (!revision || !count || !originals || !translations) return false;
    // The major revision is the upper 16 bits: 0x00010001 gives 1 and is accepted, 0x00020000
    // gives 2 and is refused.
    if ((*revision >> 16) > 1) return false;  // a major revision this reader does not know
    const std::uint64_t table = std::uint64_t{*count} * 8;
    // Each table takes 8 bytes per message, a length and an offset. This check must precede the
    // reserve below, or a false count in a small file could demand gigabytes.
    if (*originals > bytes.size() || bytes.size() - *originals < table || *translations > bytes.size() ||
        bytes.size() - *translations < table)
        return false;
    // Every entry is checked before any is handed on: a damaged catalogue
    // gives nothing rather than part of itself.
    std::vector<std::pair<std::string_view, std::string_view>> messages;
    messages.reserve(*count);
    bool utf8 = false;
    for (std::uint64_t i = 0; i < *count; ++i) {
        const auto key = reader.String(*originals + i * 8), value = reader.String(*translations + i * 8);
        if (!key || !value) return false;
        // The message with the empty key is the catalogue's header, which names the charset.
        // Without one `utf8` stays false and the catalogue is refused.
        if (key->empty()) {
            utf8 = DeclaresUtf8(*value);
            continue;
        }
        if (!value->empty()) messages.emplace_back(FirstForm(*key), FirstForm(*value));
    }
    if (!utf8) return false;
    for (const auto& [key, value] : messages) each(key, value);
    return true;
}

}  // namespace orvadel::places

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "places/bounded_file.h"

namespace orvadel::places {

std::vector<std::string> CataloguePaths(const std::string& localeDir, const std::string& domain) {
    std::vector<std::string> paths;
    DIR* folder = opendir(localeDir.c_str());
    if (!folder) return paths;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        std::string path = localeDir + "/" + entry->d_name + "/LC_MESSAGES/" + domain + ".mo";
        struct stat facts {};
        // lstat does not follow a link, so a catalogue that is itself a symbolic link is passed
        // over, as is a folder without one.
        if (lstat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode)) paths.push_back(std::move(path));
    }
    closedir(folder);
    // readdir gives no particular order; sorting keeps the order of the callbacks the same from
    // run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

int ReadCatalogues(const std::string& localeDir, const std::string& domain,
                   const std::function<void(std::string_view key, std::string_view translation)>& each) {
    int read = 0;
    for (const std::string& path : CataloguePaths(localeDir, domain)) {
        const std::optional<std::string> bytes = ReadBoundedFile(path, kLargestCatalogue);
        if (bytes && ReadCatalogue(*bytes, each)) ++read;
    }
    return read;
}

}  // namespace orvadel::places

// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/city_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <span>
#include <cmath>
#include <cstring>
#include <string_view>

#include "places/bounded_file.h"
#include "places/city_text.h"

namespace orvadel::places {
namespace {

// Turns a list of cities into one sealed text and back into a table of views. On the way out,
// CacheText writes the header and a line for each city that passes its checks, SealCache appends
// the count and checksum, and WriteCityCache puts the text in place by a rename. On the way in,
// ReadCityCache loads the bytes, and ParseCityCache checks trailer, checksum, header and count
// before it splits the lines for ReadCity. One malformed line discards the whole table, which is
// why the writer leaves doubtful cities out.
constexpr char kMagic[] = "orvadel-cities";
constexpr char kFormat[] = "1";
constexpr char kTrailer[] = "end";
constexpr std::size_t kCityFields = 7;

// A checksum of the bytes before the trailer: it finds a file cut short, or
// with lines lost or changed, not a forger.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t sum = 0x6A09E667F3BCC908ull;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        // Copied because the bytes need not be aligned for a 64-bit read. The word takes the
        // machine's byte order, so the same bytes sum differently on machines of different order.
        std::memcpy(&word, bytes.data() + i, 8);
        sum = ((sum ^ word) * 0x9E3779B97F4A7C15ull);
        sum ^= sum >> 29;
    }
    // The tail starts as the length, and the 0 to 7 bytes left over are copied over its first
    // bytes: of 21 bytes, two words go through the loop and five bytes land here.
    std::uint64_t tail = bytes.size();
    std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    sum = ((sum ^ tail) * 0x9E3779B97F4A7C15ull);
    return sum ^ (sum >> 31);
}

std::string Hex(std::uint64_t value) {
    char text[16];
    // Sixteen hex digits hold any 64-bit value, so this cannot run out of room. ParseCityCache
    // compares the result as text, so lower case and no leading zeros are part of the format.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, 16);
    return std::string(text, end);
}

void AppendNumber(std::string& line, double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    line.append(text, end);
}

template <typename Number>
bool ReadNumber(std::string_view field, Number& value) {
    if (field.empty()) return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be the number: "12x" stops early and is refused, as is a value too
    // large for the type.
    return error == std::errc{} && end == field.data() + field.size();
}

// Parses one city's line, whose tabs are NULs by now, into `table`.
bool ReadCity(std::string_view line, CityTable& table) {
    std::string_view fields[kCityFields];
    std::size_t start = 0;
    for (std::size_t count = 0; count < kCityFields; ++count) {
        const std::size_t end = line.find('\0', start);
        if (end == std::string_view::npos) return false;  // no names after the numbers
        fields[count] = line.substr(start, end - start);
        start = end + 1;
    }
    CityEntry city;
    if (fields[0].empty() || !IsZoneName(fields[3])) return false;
    if (!ReadNumber(fields[4], city.latitude) || !ReadNumber(fields[5], city.longitude) ||
        !ReadNumber(fields[6], city.population))
        return false;
    // from_chars also accepts "inf" and "nan", so a field that parsed may still be no coordinate.
    if (!std::isfinite(city.latitude) || !std::isfinite(city.longitude) || std::fabs(city.latitude) > 90 ||
        std::fabs(city.longitude) > 180)
        return false;
    city.name = fields[0], city.region = fields[1], city.country = fields[2], city.zone = fields[3];
    // An index and a count, not a pointer: table.names may move in memory as later cities add to
    // it.
    city.firstName = static_cast<std::uint32_t>(table.names.size());
    // The names: pairs of the name as shown and folded, both never empty.
    while (start <= line.size()) {
        // The names start after the seventh separator, so this runs at least once and a city
        // without names fails here. The last folded name ends with the line, which puts start one
        // past its size and ends the loop; a separator at the very end is refused.
        const std::size_t shownEnd = line.find('\0', start);
        if (shownEnd == std::string_view::npos) return false;
        std::size_t foldedEnd = line.find('\0', shownEnd + 1);
        if (foldedEnd == std::string_view::npos) foldedEnd = line.size();
        const std::string_view shown = line.substr(start, shownEnd - start);
        const std::string_view folded = line.substr(shownEnd + 1, foldedEnd - shownEnd - 1);
        if (shown.empty() || folded.empty()) return false;
        table.names.push_back(NameEntry{shown, folded});
        start = foldedEnd + 1;
    }
    city.nameCount = static_cast<std::uint32_t>(table.names.size() - city.firstName);
    // A line that fails before this point may leave names behind in the table, so the caller must
    // drop the table on false.
    table.cities.push_back(city);
    return true;
}

// A field holds no tab or line end; cleaned text has none, but a city made
// in memory is checked all the same before it is written.
bool Writable(std::string_view field) { return !field.empty() && IsCleanText(field); }

// Makes `folder` and those above it, each private to the user when made here.
bool MakeFolder(const std::string& folder) {
    // Starts at 1 to skip the root's slash: "/home/u/.cache" gives "/home", "/home/u" and then,
    // when no slash is left, the whole path.
    for (std::size_t slash = 1;; ++slash) {
        slash = folder.find('/', slash);
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat facts {};
    // EEXIST is also what mkdir reports for a plain file, so the last part is checked to be a
    // folder; stat follows a link to one.
    return stat(folder.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void RemoveLeftovers(int folder) {
    // closedir closes the descriptor it was given, so it gets a duplicate and the caller's stays
    // open.
    const int listed = dup(folder);
    if (listed < 0) return;
    DIR* entries = fdopendir(listed);
    if (!entries) {
        close(listed);
        return;
    }
    const std::string own = std::to_string(getpid());
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        bool stale = false;
        if (name.starts_with("cities-")) {
            const std::size_t tsv = name.find(".tsv");
            stale = tsv != std::string_view::npos &&
                    (tsv + 4 == name.size() || (name[tsv + 4] == '.' && IsDigits(name.substr(tsv + 5))));
        } else if (name.starts_with("cities.") && name.ends_with(".tmp")) {
            // Cuts off "cities." (7) and ".tmp" (4): "cities.4242.tmp" has 15 characters, which
            // leaves 4 from position 7, "4242". For "cities.tmp" the length wraps round and substr
            // gives "tmp", which IsDigits refuses.
            const std::string_view pid = name.substr(7, name.size() - 11);
            int number = 0;
            // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH counts
            // as gone; a process of another user gives EPERM, and its file stays.
            stale = IsDigits(pid) && pid != own && ReadNumber(pid, number) &&
                    (kill(number, 0) != 0 && errno == ESRCH);
        }
        if (stale) unlinkat(folder, entry->d_name, 0);  // never a folder
    }
    closedir(entries);
}

}  // namespace

void RemoveCacheLeftovers(const std::string& folder) {
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    RemoveLeftovers(dir);
    close(dir);
}

std::string CacheHeader(const std::vector<std::string>& fingerprints) {
    std::string header = std::string(kMagic) + '\t' + kFormat;
    // The header is later compared as a whole, so the order of the fingerprints matters, and none
    // may hold a line end.
    for (const std::string& fingerprint : fingerprints) header += '\t' + fingerprint;
    return header;
}

std::string SealCache(std::string body) {
    std::size_t lines = 0;
    for (const char c : body) lines += c == '\n';
    const std::string checksum = Hex(Checksum(body));
    // The header's line is not counted: a header and two cities make three line ends and a count
    // of 2. The body must end with a line end, or the trailer would join its last line.
    body += std::string(kTrailer) + '\t' + std::to_string(lines > 0 ? lines - 1 : 0) + '\t' + checksum + '\n';
    return body;
}

std::string CacheText(const std::string& header, const std::vector<City>& cities) {
    std::string text = header + '\n';
    for (const City& c : cities) {
        if (!Writable(c.name) || !IsZoneName(c.zone) || !IsCleanText(c.region) || !IsCleanText(c.country) ||
            c.names.empty() || !std::isfinite(c.latitude) || !std::isfinite(c.longitude) ||
            std::fabs(c.latitude) > 90 || std::fabs(c.longitude) > 180)
            continue;
        std::string line = c.name + '\t' + c.region + '\t' + c.country + '\t' + c.zone + '\t';
        AppendNumber(line, c.latitude);
        line += '\t';
        AppendNumber(line, c.longitude);
        line += '\t' + std::to_string(c.population);
        // One unwritable name leaves out the whole city, not just that name.
        bool clean = true;
        for (const CityName& n : c.names) {
            clean = clean && Writable(n.shown) && Writable(n.folded);
            line += '\t' + n.shown + '\t' + n.folded;
        }
        if (!clean) continue;
        text += line + '\n';
    }
    return SealCache(std::move(text));
}

std::optional<CityTable> ParseCityCache(std::string bytes, const std::string& header) {
    if (bytes.empty() || bytes.back() != '\n') return std::nullopt;
    CityTable table;
    // The table's views point into this text. Held through a pointer, its characters stay where
    // they are when the table is moved to the caller.
    table.text = std::make_unique<std::string>(std::move(bytes));
    std::string& text = *table.text;
    // The trailer: the last line.
    const std::size_t trailerStart = std::string_view(text).rfind('\n', text.size() - 2) + 1;
    if (trailerStart == 0) return std::nullopt;
    const std::string_view trailer = std::string_view(text).substr(trailerStart, text.size() - 1 - trailerStart);
    const std::string_view body = std::string_view(text).substr(0, trailerStart);
    const std::string expectedTail = std::string(kTrailer) + '\t';
    if (!trailer.starts_with(expectedTail)) return std::nullopt;
    const std::string_view counts = trailer.substr(expectedTail.size());
    const std::size_t tab = counts.find('\t');
    std::size_t count = 0;
    // The checksum has to be compared before SplitCleanLines, which overwrites the tabs and line
    // ends it covers.
    if (tab == std::string_view::npos || !ReadNumber(counts.substr(0, tab), count) ||
        counts.substr(tab + 1) != Hex(Checksum(body)))
        return std::nullopt;
    const std::size_t headerEnd = body.find('\n');
    if (body.substr(0, headerEnd) != header) return std::nullopt;
    if (count == 0) return std::nullopt;

    // Every field of every line at once: UTF-8, and no control character
    // but the tabs and line ends between fields, which become NULs here, so
    // that each view's data() is a C string.
    std::vector<std::size_t> lineEnds;
    const std::span<char> lines(text.data() + headerEnd + 1, trailerStart - headerEnd - 1);
    if (!SplitCleanLines(lines, lineEnds) || lineEnds.size() != count) return std::nullopt;
    // Reserved for the count now known true, not for the one the file claims.
    table.cities.reserve(count);
    // Eight names a city is only a starting size; more make the vector grow.
    table.names.reserve(count * 8);
    std::size_t start = 0;
    for (const std::size_t end : lineEnds) {
        if (!ReadCity(std::string_view(lines.data() + start, end - start), table)) return std::nullopt;
        start = end + 1;
    }
    if (table.cities.size() != count) return std::nullopt;
    return table;
}

std::optional<CityTable> ReadCityCache(const std::string& path, const std::string& header) {
    std::optional<std::string> bytes = ReadBoundedFile(path, kLargestCache);
    if (!bytes) return std::nullopt;
    return ParseCityCache(std::move(*bytes), header);
}

bool WriteCityCache(const std::string& folder, const std::string& text) {
    // A text over the limit is refused here because ReadCityCache would refuse the file on every
    // later run.
    if (folder.empty() || folder[0] != '/' || text.size() > kLargestCache || !MakeFolder(folder)) return false;
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    RemoveLeftovers(dir);
    const std::string temporary = "cities." + std::to_string(getpid()) + ".tmp";
    unlinkat(dir, temporary.c_str(), 0);  // of an earlier process of this number
    // O_EXCL makes the open fail if the name exists again after the unlink, so the bytes go into a
    // file made by this call.
    const int fd = openat(dir, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool done = fd >= 0;
    for (std::size_t at = 0; done && at < text.size();) {
        const ssize_t n = write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) done = false;
        else at += static_cast<std::size_t>(n);
    }
    // close can report a write error that write itself did not, so the rename waits for it.
    if (fd >= 0 && close(fd) != 0) done = false;
    if (done) {
        // An empty folder in the cache's place is taken away; one with
        // files in it is the user's, and stays.
        unlinkat(dir, kCacheName, AT_REMOVEDIR);
        // The rename replaces the old cache in one step: a reader opens either the old file or the
        // whole new one.
        done = renameat(dir, temporary.c_str(), dir, kCacheName) == 0;
    }
    if (!done && fd >= 0) unlinkat(dir, temporary.c_str(), 0);
    close(dir);
    return done;
}

}  // namespace orvadel::places

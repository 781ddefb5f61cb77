// SPDX-License-Identifier: GPL-3.0-or-later
// The place module's data: its readers of catalogues, world locations and
// zone tables, the merge of their cities, the lookups, and the cache as
// hostile input. Most rows read small sources written here; a few read the
// data installed on this system for the cities users look for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "places/bounded_file.h"
#include "places/city_cache.h"
#include "places/city_search.h"
#include "places/city_sources.h"
#include "places/city_text.h"
#include "places/gweather_locations.h"
#include "places/message_catalogue.h"
#include "places/tzdata_cities.h"

namespace orvadel::places {
namespace {

namespace fs = std::filesystem;

// A .mo file of `messages` (key, translation), in the byte order asked.
std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& messages, bool swapped = false,
                      const std::string& charset = "UTF-8") {
    // The header is the message with the empty key, and its text names the charset that the reader
    // checks. The empty key sorts before all others, so after the sort the header is entry 0 and
    // the messages start at entry 1, which the damaged copies further down count on.
    std::vector<std::pair<std::string, std::string>> all{{"", "Content-Type: text/plain; charset=" + charset + "\n"}};
    all.insert(all.end(), messages.begin(), messages.end());
    std::sort(all.begin(), all.end());
    const auto count = static_cast<std::uint32_t>(all.size());
    // Seven words make the 28 bytes ahead of the tables: the magic number, the revision, the
    // count, the places of the two tables, and an empty hash table. A table takes 8 bytes a
    // message, so with three messages the originals lie at 28, the translations at 52 and the
    // strings at 76.
    std::vector<std::uint32_t> words{0x950412de, 0, count, 28, 28 + 8 * count, 0, 0};
    std::string strings;
    const std::uint32_t start = 28 + 16 * count;
    std::vector<std::uint32_t> originals, translations;
    for (const auto& [key, value] : all) {
        // The length leaves out the closing NUL although the NUL is written, and the offset counts
        // from the start of the file, not from the start of the strings.
        originals.insert(originals.end(), {static_cast<std::uint32_t>(key.size()), start + static_cast<std::uint32_t>(strings.size())});
        strings += key + '\0';
    }
    for (const auto& [key, value] : all) {
        translations.insert(translations.end(),
                            {static_cast<std::uint32_t>(value.size()), start + static_cast<std::uint32_t>(strings.size())});
        strings += value + '\0';
    }
    words.insert(words.end(), originals.begin(), originals.end());
    words.insert(words.end(), translations.begin(), translations.end());
    std::string bytes;
    for (std::uint32_t w : words) {
        // Only the header and the tables are numbers and get swapped; the strings are bytes and
        // stay the same in both orders.
        if (swapped) w = __builtin_bswap32(w);
        bytes.append(reinterpret_cast<const char*>(&w), 4);
    }
    return bytes + strings;
}

// Collects what the reader hands to its callback, so an empty map together with a false `ok` shows
// that the callback was not called before the damage was noticed. Of a key given twice the first
// value stays.
std::map<std::string, std::string> ReadAll(const std::string& bytes, bool* ok = nullptr) {
    std::map<std::string, std::string> read;
    const bool done = ReadCatalogue(bytes, [&](std::string_view key, std::string_view value) {
        read.emplace(std::string(key), std::string(value));
    });
    if (ok) *ok = done;
    return read;
}

// Overwrites four bytes in the host's byte order, the order of an unswapped catalogue. Nothing
// checks the range, so `at + 4` must not pass the end of the bytes.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

TEST(MessageCatalogue, ReadsEveryMessageOrNone) {
    // The byte 4 parts a message's context from its text in a catalogue's key, as gettext writes
    // it. The context stays part of the key that is handed on.
    const std::string good = Catalogue({{"Munich", "München"}, {std::string("City in Iran\x04Tehran"), "تهران"}});
    struct Row {
        const char* name;
        std::string bytes;
        bool read;
    };
    std::string outside = good;
    // 28 skips the header words, 8 the table entry of the empty key, and 4 the length within the
    // next entry, which leaves the offset field of the message after the header.
    Put32(outside, 28 + 8 + 4, 0x7FFFFFF0);  // the first message's key far past the end
    std::string unterminated = good;
    unterminated[unterminated.size() - 1] = 'x';  // the last translation's NUL
    std::string huge = good;
    // 0x20000000 entries of 8 bytes are 2^32 bytes, which is 0 in 32-bit arithmetic. A size check
    // done in 32 bits would let this count through, so the row needs one that does not wrap.
    Put32(huge, 8, 0x20000000);  // more messages than the file holds
    std::string magic = good;
    magic[0] = 'X';
    std::string future = good;
    // The upper 16 bits of the revision word are the major number and the lower 16 the minor, so
    // this is revision 2.0.
    Put32(future, 4, 2u << 16);
    const Row rows[] = {
        {"a catalogue", good, true},
        {"in the other byte order", Catalogue({{"Munich", "München"}, {std::string("City in Iran\x04Tehran"), "تهران"}}, true), true},
        {"an offset out of the file", outside, false},
        {"a string without its NUL", unterminated, false},
        {"a count past the file", huge, false},
        {"not a catalogue", magic, false},
        {"a major revision unknown", future, false},
        {"a charset other than UTF-8", Catalogue({{"Munich", "M\xfc" "nchen"}}, false, "ISO-8859-1"), false},
        {"cut short", good.substr(0, 20), false},
        {"empty", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool ok = false;
        const auto read = ReadAll(row.bytes, &ok);
        EXPECT_EQ(ok, row.read);
        if (row.read) {
            EXPECT_EQ(read.at("Munich"), "München");
            EXPECT_EQ(read.at(std::string("City in Iran\x04Tehran")), "تهران");
            EXPECT_EQ(read.count(""), 0u) << "the header is no message";
        } else {
            // The unterminated row is damaged only in its very last byte, so the reader has to
            // check the whole file before it hands on the first message; checking while reading
            // would leave messages here.
            EXPECT_TRUE(read.empty()) << "nothing of a damaged catalogue is handed on";
        }
    }
}

TEST(CityText, CleansAndFolds) {
    struct Row {
        const char* name;
        std::string text;
        std::optional<std::string> clean;
        std::string folded;
    };
    // Two kinds of bad input end differently. Control and direction characters are dropped and the
    // rest is kept, while bytes that are not UTF-8 refuse the whole text. A text of which nothing
    // is left is refused too, so a cleaned name is not empty. Folding turns punctuation into one
    // space between words: "Washington, D.C." gives "washington d c", with no space at the end.
    const Row rows[] = {
        {"accents and case", "São Paulo", "São Paulo", "sao paulo"},
        {"punctuation between words", "Washington, D.C.", "Washington, D.C.", "washington d c"},
        {"another script", "تهران", "تهران", "تهران"},
        {"an escape sequence", "Lon\x1b[31mdon", "Lon[31mdon", "lon 31mdon"},
        {"a C1 control", "Ber\xc2\x9blin", "Berlin", "berlin"},
        {"a direction override", "Haifa\xe2\x80\xae", "Haifa", "haifa"},
        {"tabs and line ends", "New\tYork\n", "New York", "new york"},
        {"not UTF-8", "M\xfcnchen", std::nullopt, ""},
        {"an overlong form", "\xc0\xaf", std::nullopt, ""},
        {"nothing left", "\x1b\x07", std::nullopt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CleanText(row.text), row.clean);
        if (row.clean) {
            // The two functions have to agree: what CleanText returns must pass IsCleanText, or a
            // name cleaned on its way in would be refused when it is checked later.
            EXPECT_TRUE(IsCleanText(*row.clean));
            EXPECT_EQ(Folded(*row.clean), row.folded);
        }
    }
    EXPECT_FALSE(IsCleanText("Lon\x1b" "don"));
    EXPECT_FALSE(IsCleanText("Haifa\xe2\x80\xae"));
}

// The cache's check reads eight bytes at a time: a byte refused or a
// separator is found at every place within those eight.
TEST(CityText, SplitCleanLinesAtEveryOffset) {
    struct Row {
        const char* name;
        std::string bad;
    };
    // Some rows sit just past a limit: c1 bf is a two-byte form of 0x7f, ed a0 80 would be U+D800,
    // and f4 90 80 80 would be U+110000, one above the last code point. The NUL is built by count
    // because a string made from a literal would end before it.
    const Row rows[] = {
        {"an escape", "\x1b"}, {"a NUL", std::string(1, '\0')}, {"DEL", "\x7f"}, {"a carriage return", "\r"},
        {"a C1 control", "\xc2\x9b"}, {"an overlong form", "\xc1\xbf"}, {"a lone continuation", "\x80"},
        {"a cut character", "\xe2\x82"}, {"a surrogate", "\xed\xa0\x80"}, {"a direction override", "\xe2\x80\xae"},
        {"an Arabic letter mark", "\xd8\x9c"}, {"past Unicode", "\xf4\x90\x80\x80"},
    };
    const std::string ascii = "Abcdefghijklmnopqrstuvwx";
    // Letters of two bytes have the high bit set in each byte, so these texts cannot be passed
    // over as plain ASCII. The offset moves in steps of two over them: an odd one would cut a
    // letter in half, and the text would be refused for that instead of for the row's bytes.
    const std::string cyrillic = "МоскваМосква";  // two-byte letters, eight bytes at a time
    for (const Row& row : rows)
        for (const std::string& around : {ascii, cyrillic})
            for (std::size_t at = 0; at <= 16; at += (around == ascii ? 1 : 2)) {
                SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(at));
                // The newline at the end is there in the accepted texts below as well, so the bad
                // bytes are what gets this text refused.
                std::string text = around.substr(0, at) + row.bad + around.substr(at) + "\n";
                std::vector<std::size_t> ends;
                EXPECT_FALSE(SplitCleanLines(std::span<char>(text.data(), text.size()), ends));
            }
    // Offsets 0 to 16 put the tab at each place of two blocks of eight and at the start of a
    // third. The second line mixes letters of two and three bytes to show that they pass.
    for (std::size_t at = 0; at <= 16; ++at) {
        SCOPED_TRACE(at);
        std::string text = ascii.substr(0, at) + "\t" + ascii.substr(at) + "\nМосква\tتهران\t東京\n";
        std::vector<std::size_t> ends;
        ASSERT_TRUE(SplitCleanLines(std::span<char>(text.data(), text.size()), ends));
        EXPECT_EQ(text[at], '\0');
        // The ends are the places of the newlines. The first line is 24 letters and a tab, so its
        // newline is at 25; the second newline is the last byte.
        EXPECT_EQ(ends, (std::vector<std::size_t>{ascii.size() + 1, text.size() - 1}));
        // The split works in place: three tabs and two newlines become NULs, so each field can be
        // read as a C string without copying it.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\0'), 5);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 0);
    }
}

// The accepted names cover three parts, an underscore, a plus sign with digits, and a name with no
// slash. The refused ones would be unfit as a path below a zone folder: absolute, with an empty
// part, climbing with "..", ending in a slash, or holding a space or a control character.
TEST(CityText, ZoneNames) {
    for (const char* zone : {"Europe/Kiev", "America/Argentina/Buenos_Aires", "Etc/GMT+12", "UTC"})
        EXPECT_TRUE(IsZoneName(zone)) << zone;
    for (const char* zone : {"", "/etc/passwd", "Europe//Paris", "../../etc/passwd", "Europe/..", "Europe/Paris/",
                             "Europe/Par is", "Europe/Paris\x1b"})
        EXPECT_FALSE(IsZoneName(zone)) << zone;
}

TEST(ZoneTable, CityOfEachZone) {
    // The short form is degrees and minutes, two digits of degrees for the latitude and three for
    // the longitude: +0117 is 1 + 17/60, about 1.283, and +10351 is 103.85.
    const auto coordinates = ParseZoneCoordinates("+0117+10351");
    ASSERT_TRUE(coordinates);
    EXPECT_DOUBLE_EQ(coordinates->first, 1 + 17 / 60.0);
    EXPECT_DOUBLE_EQ(coordinates->second, 103 + 51 / 60.0);
    // The long form adds seconds. The sign covers the whole sum: -122210 is -(12 + 22/60 +
    // 10/3600), about -12.369, whereas negating the degrees alone would give about -11.63.
    const auto seconds = ParseZoneCoordinates("-122210-0684840");
    ASSERT_TRUE(seconds);
    EXPECT_DOUBLE_EQ(seconds->first, -(12 + 22 / 60.0 + 10 / 3600.0));
    // Refused in turn: nothing at all, a longitude missing, 99 degrees of latitude, 193 of
    // longitude, a letter among the digits, and 60 minutes, which would be the next degree.
    for (const char* bad : {"", "+0117", "+9917+10351", "+0117+19351", "+01x7+10351", "+0160+10351"})
        EXPECT_FALSE(ParseZoneCoordinates(bad)) << bad;

    // Five lines go in and three cities come out: the comment is skipped, and the row with
    // unreadable coordinates is dropped without losing the rows after it.
    const std::vector<City> cities = ParseZoneTable(
        "# comment\nAR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\nSG\t+0117+10351\t"
        "Asia/Singapore\nXX\tjunk\tEurope/Nowhere\nDE,DK\t+5230+01322\tEurope/Berlin\n",
        "AR\tArgentina\nSG\tSingapore\nDE\tGermany\n");
    ASSERT_EQ(cities.size(), 3u);
    // The name is the last part of the zone with its underscore as a space. The Singapore row has
    // no remark to take a name from, and the parenthesis in this row's remark does not show up.
    EXPECT_EQ(cities[0].name, "Buenos Aires");
    EXPECT_EQ(cities[0].country, "Argentina");
    EXPECT_EQ(cities[1].name, "Singapore");
    EXPECT_EQ(cities[2].country, "Germany") << "the first country of a zone is its city's";
}

// Sources of a few cities, written to a folder of the test's own.
class FixtureSources {
public:
    // The process ID keeps test programs running at the same time apart. Within one process the
    // path is the same each time, so two of these must not be alive together: the second would
    // delete the first one's files.
    FixtureSources() : root_(fs::temp_directory_path() / ("orvadel-places-test-" + std::to_string(getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_ / "zoneinfo");
        // The odd entries are deliberate. Two weather stations near Munich, one outside the city
        // and one inside it, carry other coordinates. Singapore names its zone in a list and the
        // others by a hint. Londonderry stands before London, so source order alone would put the
        // prefix ahead of the exact name. One name holds an escape as a character reference, and
        // one latitude is beyond 90.
        Write("Locations.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE gweather SYSTEM "locations.dtd">
<gweather format="1.0">
  <region>
    <_name>Asia</_name>
    <country>
      <_name msgctxt="Country">Singapore</_name>
      <iso-code>SG</iso-code>
      <timezones><timezone id="Asia/Singapore" /></timezones>
      <city>
        <!-- The capital of Singapore -->
        <_name msgctxt="City in Singapore">Singapore</_name>
        <coordinates>1.293056 103.855833</coordinates>
      </city>
    </country>
    <country>
      <_name>Iran</_name>
      <tz-hint>Asia/Tehran</tz-hint>
      <city>
        <_name msgctxt="City in Iran">Tehran</_name>
        <coordinates>35.671944 51.424444</coordinates>
      </city>
    </country>
  </region>
  <region>
    <_name>Europe</_name>
    <country>
      <_name>Germany</_name>
      <tz-hint>Europe/Berlin</tz-hint>
      <state>
        <_name>Bavaria</_name>
        <location><name>Munich</name><code>EDDM</code><coordinates>48.35 11.783333</coordinates></location>
        <city>
          <_name msgctxt="City in Bavaria, Germany">Munich</_name>
          <coordinates>48.15 11.583333</coordinates>
          <location><name>Munich airport</name><coordinates>48.35 11.783333</coordinates></location>
        </city>
      </state>
    </country>
    <country>
      <_name>Ukraine</_name>
      <tz-hint>Europe/Kiev</tz-hint>
      <city><_name>Kyiv</_name><coordinates>50.433333 30.516667</coordinates></city>
    </country>
    <country>
      <_name>United Kingdom</_name>
      <tz-hint>Europe/London</tz-hint>
      <city><_name>Londonderry</_name><coordinates>55.0 -7.316667</coordinates></city>
      <city><_name>London</_name><coordinates>51.508056 -0.124722</coordinates></city>
      <city><_name>Escape&#x1b;[2J Town</_name><coordinates>52.0 -1.0</coordinates></city>
      <city><_name>Nowhere</_name><coordinates>95.0 -1.0</coordinates></city>
    </country>
  </region>
</gweather>
)");
        const std::string domain = "libgweather-4.0-locations";
        // The keys join context and name just as the XML gives them, so a translation is found
        // only if the reader keeps the context. The damaged catalogue of "xx" must not stop the
        // others from being read.
        Write("locale/de/LC_MESSAGES/" + domain + ".mo",
              Catalogue({{std::string("City in Bavaria, Germany\x04Munich"), "München"},
                         {std::string("City in Iran\x04Tehran"), "Teheran"}}));
        Write("locale/fa/LC_MESSAGES/" + domain + ".mo", Catalogue({{std::string("City in Iran\x04Tehran"), "تهران"}}));
        Write("locale/xx/LC_MESSAGES/" + domain + ".mo", "damaged");
        // Kyiv has the zone Europe/Kyiv here and Europe/Kiev in the XML, so the lookup can tell
        // which source's spelling survives the merge. Berlin is in this table only.
        Write("zoneinfo/zone1970.tab",
              "SG\t+0117+10351\tAsia/Singapore\nIR\t+3540+05126\tAsia/Tehran\nDE,DK\t+5230+01322\tEurope/Berlin\n"
              "UA\t+5026+03031\tEurope/Kyiv\n");
        Write("zoneinfo/zone.tab", "SG\t+0117+10351\tAsia/Singapore\n");
        Write("zoneinfo/iso3166.tab", "DE\tGermany\nIR\tIran\nSG\tSingapore\nUA\tUkraine\n");
        // Turned off so that the cities, and with them the exact counts and cache bytes below, do
        // not depend on what is installed.
        sources_.geonames = false;
        sources_.locationsXml = (root_ / "Locations.xml").string();
        sources_.localeDir = (root_ / "locale").string();
        sources_.zoneinfoDir = (root_ / "zoneinfo").string();
        // The folder is only named here, not made. The first load has to create it, and a test
        // that puts files there before loading must create it itself.
        cache_ = (root_ / "cache" / "orvadel").string();
    }
    ~FixtureSources() { fs::remove_all(root_); }

    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories((root_ / name).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when Write returns. Binary mode keeps the catalogues' bytes as they are.
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

    const CitySources& sources() const { return sources_; }
    const std::string& cacheFolder() const { return cache_; }
    std::string cacheFile() const { return cache_ + "/" + kCacheName; }
    std::string header() const { return CacheHeader(SourceFingerprints(sources_)); }

private:
    fs::path root_;
    CitySources sources_;
    std::string cache_;
};

// The one city among `hits` met exactly, or null; a second one fails the test.
std::optional<Hit> ExactHit(const std::vector<Hit>& hits) {
    // The hit is copied out because callers pass a temporary vector. The city and name pointers
    // inside it are followed later, so the table that was searched must still be alive then. After
    // a second exact city the test has failed, but the last one is still returned.
    std::optional<Hit> exact;
    for (const Hit& hit : hits)
        if (hit.meeting == Meeting::Exact) {
            EXPECT_FALSE(exact) << "a second exact city: " << hit.city->name << ", " << hit.city->country;
            exact = hit;
        }
    return exact;
}

TEST(CityLookup, FixtureCities) {
    FixtureSources fixture;
    const LoadedCities loaded = LoadCities(fixture.sources(), fixture.cacheFolder());
    ASSERT_FALSE(loaded.fromCache);
    // Singapore, Tehran and Kyiv are in both sources: each is one city.
    EXPECT_EQ(loaded.table.cities.size(), 8u) << "Singapore Tehran Munich Kyiv Londonderry London, Escape Town; Berlin";
    struct Row {
        const char* name;
        const char* asked;
        Meeting meeting;
        const char* city;
        const char* matched;
        const char* zone;
    };
    // "Lndon" lacks one letter of London and begins no name, so it can only be met as a near
    // spelling. "TEHERAN" is met through the German catalogue, and the name shown is that
    // translation while the city stays "Tehran". The zone of Kyiv is the one from the XML, not the
    // table's.
    const Row rows[] = {
        {"a city of both sources, once", "Singapore", Meeting::Exact, "Singapore", "Singapore", "Asia/Singapore"},
        {"the second source's own city", "berlin", Meeting::Exact, "Berlin", "Berlin", "Europe/Berlin"},
        {"accents folded", "Munchen", Meeting::Exact, "Munich", "München", "Europe/Berlin"},
        {"a translation", "München", Meeting::Exact, "Munich", "München", "Europe/Berlin"},
        {"another language", "TEHERAN", Meeting::Exact, "Tehran", "Teheran", "Asia/Tehran"},
        {"another script", "تهران", Meeting::Exact, "Tehran", "تهران", "Asia/Tehran"},
        {"a link zone as the data write it", "Kyiv", Meeting::Exact, "Kyiv", "Kyiv", "Europe/Kiev"},
        {"a word's beginning", "Sing", Meeting::Prefix, "Singapore", "Singapore", "Asia/Singapore"},
        {"a typo's near spelling", "Lndon", Meeting::Near, "London", "London", "Europe/London"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Hit> hits = FindCities(loaded.table, row.asked);
        ASSERT_FALSE(hits.empty());
        // Looks for the row's city anywhere among the hits, so these rows do not fix the order in
        // which hits come.
        const auto found = std::find_if(hits.begin(), hits.end(), [&](const Hit& h) { return h.city->name == row.city; });
        ASSERT_NE(found, hits.end());
        EXPECT_EQ(found->meeting, row.meeting);
        EXPECT_EQ(found->name->shown, row.matched);
        EXPECT_EQ(found->city->zone, row.zone);
        // strlen runs to the first NUL, so equal lengths mean that a NUL stands right after the
        // name and none within it.
        EXPECT_EQ(std::strlen(found->name->shown.data()), found->name->shown.size()) << "a C string for the callback";
    }
    // An exact name beats a longer one it begins, which still comes as a prefix.
    const std::vector<Hit> london = FindCities(loaded.table, "London");
    ASSERT_TRUE(ExactHit(london));
    EXPECT_EQ(ExactHit(london)->city->name, "London");
    // London as the exact name and Londonderry as the prefix.
    EXPECT_EQ(london.size(), 2u);
    // The city's own coordinates, not those of a weather station inside it.
    const std::optional<Hit> munich = ExactHit(FindCities(loaded.table, "Munich"));
    ASSERT_TRUE(munich);
    // Both stations are at 48.35, so this value can only be the city's.
    EXPECT_EQ(munich->city->latitude, 48.15);
    EXPECT_EQ(munich->city->region, "Bavaria");
    // Nothing near enough: no suggestion at all rather than a far one.
    EXPECT_TRUE(FindCities(loaded.table, "Xqzvbnmw").empty());
    // A name with an escape sequence is kept without the escape; one out of range is not kept.
    const std::optional<Hit> escape = ExactHit(FindCities(loaded.table, "Escape 2J Town"));
    // Dropping the escape leaves "Escape[2J Town", and folding turns the bracket into a space,
    // which makes it equal to what was asked.
    ASSERT_TRUE(escape);
    EXPECT_TRUE(IsCleanText(escape->city->name));
    EXPECT_TRUE(FindCities(loaded.table, "Nowhere").empty());
}

// A copy of the cache made for `fixture` with one line changed by `edit`, sealed again.
std::string Resealed(const std::string& cache, const std::function<void(std::string&)>& edit) {
    // Cuts the old trailer off at its last occurrence, and SealCache then writes one that fits the
    // edited body. A row made this way is refused for what the edit did and not for a broken seal.
    std::string body = cache.substr(0, cache.rfind("end\t"));
    edit(body);
    return SealCache(body);
}

// Changes the first occurrence only, so `from` must be specific enough: the tabs around
// "\tLondon\t" keep it from matching elsewhere. The assertion leaves just this helper, and the row
// goes on with the text unchanged, though the test is marked failed.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

TEST(CityCache, HostileCachesAreRebuilt) {
    FixtureSources fixture;
    ASSERT_FALSE(LoadCities(fixture.sources(), fixture.cacheFolder()).fromCache);
    // The bytes of the fresh cache serve twice: the rows damage copies of them, and each rebuilt
    // cache must equal them again.
    const std::string good = ReadBoundedFile(fixture.cacheFile(), kLargestCache).value();
    ASSERT_TRUE(LoadCities(fixture.sources(), fixture.cacheFolder()).fromCache) << "the cache made is read back";

    const std::string file = fixture.cacheFile();
    // The text is captured by value because the argument is gone by the time the row's `make`
    // runs. The path is captured by reference and lives as long as the test.
    const auto writeText = [&](const std::string& text) { return [&, text] { std::ofstream(file, std::ios::binary) << text; }; };
    struct Row {
        const char* name;
        std::function<void()> make;
    };
    const std::string other = fixture.cacheFolder() + "/elsewhere.tsv";
    // The rows go from what kind of file it is, through its size and frame, to single fields.
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a loader
    // that opened it plainly would hang instead of failing.
    const Row rows[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"an empty folder", [&] { ASSERT_EQ(mkdir(file.c_str(), 0700), 0); }},
        {"a symbolic link to a good cache",
         [&] {
             // The target is a good cache, so nothing but the link itself can be the reason to
             // refuse it.
             std::ofstream(other, std::ios::binary) << good;
             ASSERT_EQ(symlink(other.c_str(), file.c_str()), 0);
         }},
        {"larger than any cache",
         [&] {
             // Lengthening with truncate fills up with zero bytes, which gives a file one byte
             // over the limit that still begins like a good cache.
             std::ofstream(file, std::ios::binary) << good;
             ASSERT_EQ(truncate(file.c_str(), static_cast<off_t>(kLargestCache) + 1), 0);
         }},
        {"junk", writeText(std::string(100000, 'x') + "\n")},
        {"empty", writeText("")},
        {"cut at a line boundary", writeText(good.substr(0, good.find('\n', good.size() / 2) + 1))},
        {"the trailer's count wrong", writeText([&] {
             // The body still holds eight cities, so the trailer disagrees with what stands before
             // it.
             std::string changed = good;
             Replace(changed, "\nend\t8\t", "\nend\t7\t");
             return changed;
         }())},
        {"another format", writeText(Resealed(good, [](std::string& b) { Replace(b, "orvadel-cities\t1", "orvadel-cities\t0"); }))},
        {"other sources", writeText(Resealed(good, [](std::string& b) { Replace(b, "Locations.xml=", "Locations.xml=1"); }))},
        {"a NaN latitude", writeText(Resealed(good, [](std::string& b) { Replace(b, "\t51.508056\t", "\tnan\t"); }))},
        {"a latitude of 1e308", writeText(Resealed(good, [](std::string& b) { Replace(b, "\t51.508056\t", "\t1e308\t"); }))},
        {"a comma decimal", writeText(Resealed(good, [](std::string& b) { Replace(b, "\t51.508056\t", "\t51,508056\t"); }))},
        {"an escape in a name", writeText(Resealed(good, [](std::string& b) { Replace(b, "\tLondon\t", "\tLon\x1b[2Jdon\t"); }))},
        {"invalid UTF-8 in a name", writeText(Resealed(good, [](std::string& b) { Replace(b, "\tLondon\t", "\tLond\xffon\t"); }))},
        {"a zone outside tzdata's names", writeText(Resealed(good, [](std::string& b) { Replace(b, "Europe/London", "../../etc/passwd"); }))},
        {"a field too few", writeText(Resealed(good, [](std::string& b) { Replace(b, "\tUnited Kingdom\tEurope/London", "\tEurope/London"); }))},
        {"a changed byte", writeText([&] {
             // 52.508056 is as valid a latitude as the right one, so no check of a field can
             // notice it. The trailer is left as it was, and it is the seal that has to tell.
             std::string changed = good;
             Replace(changed, "51.508056", "52.508056");
             return changed;
         }())},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears what the row before left behind, since mkfifo, mkdir and symlink fail when the
        // name is taken. remove_all is used because the name may belong to a folder.
        fs::remove_all(file);
        fs::remove(other);
        row.make();
        const LoadedCities loaded = LoadCities(fixture.sources(), fixture.cacheFolder());
        EXPECT_FALSE(loaded.fromCache);
        // The answers must come from the sources again and not from the bad cache: the changed
        // latitude or name of some rows would show here.
        const std::optional<Hit> london = ExactHit(FindCities(loaded.table, "London"));
        ASSERT_TRUE(london);
        EXPECT_EQ(london->city->latitude, 51.508056);
        EXPECT_EQ(london->name->shown, "London");
        // Made anew: a regular file again, read back whole.
        struct stat facts {};
        // lstat does not follow links, so a link left in place would be seen as a link and not as
        // the regular file behind it.
        ASSERT_EQ(lstat(file.c_str(), &facts), 0);
        EXPECT_TRUE(S_ISREG(facts.st_mode));
        EXPECT_EQ(facts.st_mode & 0777, 0600u);
        // Building from the same sources gives the same bytes, so the cache can hold nothing that
        // differs from run to run, such as a time or a process ID.
        EXPECT_EQ(ReadBoundedFile(file, kLargestCache), good);
        // Only the link row makes this file, so the other rows skip the check.
        if (fs::exists(other)) {
            EXPECT_EQ(ReadBoundedFile(other, kLargestCache), good) << "a link's target is not written";
        }
    }
}

TEST(CityCache, LeftoversRemovedAndOthersKept) {
    FixtureSources fixture;
    fs::create_directories(fixture.cacheFolder());
    const std::string folder = fixture.cacheFolder() + "/";
    // A PID that no process has: above the kernel's largest.
    const std::vector<std::string> stale = {"cities-2365891-1672816108-00ab.tsv", "cities-2365891-1672816108-00ab.tsv.4242",
                                            "cities.99999999.tmp"};
    // The parent process is sure to be running, so its temporary file counts as one in use.
    // "cities-old" begins like a leftover but lacks the ending.
    const std::vector<std::string> kept = {"cities." + std::to_string(getppid()) + ".tmp", "notes.txt", "cities-old"};
    for (const std::string& name : stale) std::ofstream(folder + name) << "x";
    for (const std::string& name : kept) std::ofstream(folder + name) << "x";
    // Its name fits the pattern of the stale caches, so only its being a folder can save it.
    fs::create_directories(folder + "cities-dir.tsv");
    LoadCities(fixture.sources(), fixture.cacheFolder());
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(folder + name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder + name)) << name << ": a running process's, or not ours";
    EXPECT_TRUE(fs::is_directory(folder + "cities-dir.tsv")) << "never a folder";
    // Beside a warm cache too: another run may have made it whole.
    std::ofstream(folder + "cities.99999998.tmp") << "x";
    ASSERT_TRUE(LoadCities(fixture.sources(), fixture.cacheFolder()).fromCache);
    EXPECT_FALSE(fs::exists(folder + "cities.99999998.tmp"));
    std::vector<std::string> caches;
    // The folder made above ends in .tsv too and is left out by the check for a regular file.
    for (const auto& entry : fs::directory_iterator(fixture.cacheFolder()))
        if (entry.path().extension() == ".tsv" && entry.is_regular_file()) caches.push_back(entry.path().filename());
    EXPECT_EQ(caches, std::vector<std::string>{kCacheName}) << "one cache for every language";
}

// A locale whose decimal separator is a comma, made for the test when the
// system has none, as the window's application switches LC_NUMERIC to the user's.
class CommaLocale {
public:
    CommaLocale() {
        // Asked with null, setlocale only reports the current name. The text belongs to the C
        // library and a later call may overwrite it, so it is copied before the loop changes the
        // locale.
        if (const char* old = std::setlocale(LC_NUMERIC, nullptr)) previous_ = old;
        // Returning here leaves `folder_` empty, which later tells the destructor that there is
        // nothing to delete.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name) && Comma()) return;
        folder_ = fs::temp_directory_path() / ("orvadel-locale-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() + "' 2>/dev/null";
        if (std::system(command.c_str()) == 0) {
            // LOCPATH is where glibc looks for compiled locales, so it has to be set before the
            // next call can find the new one. If localedef fails nothing is thrown, and the test
            // learns of it by asking Comma().
            setenv("LOCPATH", folder_.c_str(), 1);
            std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        }
    }
    // The locale and the environment belong to the whole process, so they are put back even when a
    // failed assertion leaves the test early; otherwise the tests after it would run with a comma.
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, previous_.c_str());
        unsetenv("LOCPATH");
        if (!folder_.empty()) fs::remove_all(folder_);
    }
    static bool Comma() { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; }

private:
    std::string previous_ = "C";
    fs::path folder_;
};

TEST(CityCache, CommaDecimalLocaleRoundTrip) {
    FixtureSources fixture;
    CommaLocale locale;
    ASSERT_TRUE(CommaLocale::Comma()) << "no comma-decimal locale could be made (localedef, package locales)";
    // The first load writes the cache and the second reads it, both under the comma. A reader that
    // followed the locale would stop at the point and take 48.15 for 48.
    const LoadedCities first = LoadCities(fixture.sources(), fixture.cacheFolder());
    const LoadedCities second = LoadCities(fixture.sources(), fixture.cacheFolder());
    ASSERT_FALSE(first.fromCache);
    ASSERT_TRUE(second.fromCache);
    for (const char* name : {"Munich", "Singapore", "Tehran", "London"}) {
        SCOPED_TRACE(name);
        const std::optional<Hit> a = ExactHit(FindCities(first.table, name));
        const std::optional<Hit> b = ExactHit(FindCities(second.table, name));
        ASSERT_TRUE(a.has_value() && b.has_value());
        // Compared exactly and not nearly: the cache must write enough digits to give back the
        // same double.
        EXPECT_EQ(a->city->latitude, b->city->latitude);
        EXPECT_EQ(a->city->longitude, b->city->longitude);
    }
    const std::optional<Hit> munich = ExactHit(FindCities(second.table, "Munich"));
    ASSERT_TRUE(munich);
    // Two loads that were wrong in the same way would still agree with each other, so the values
    // are also held against those of the XML.
    EXPECT_EQ(munich->city->latitude, 48.15);
    EXPECT_EQ(munich->city->longitude, 11.583333);
    // A cache written and read with commas would pass the comparisons above, yet be unreadable
    // under another locale. So the bytes themselves are searched for the decimal point.
    EXPECT_NE(ReadBoundedFile(fixture.cacheFile(), kLargestCache)->find("\t48.15\t11.583333\t"), std::string::npos);
}

// The data installed on this system (scripts/setup.sh): the cities users
// asked for and did not find, read once for every row.
class InstalledCities : public ::testing::Test {
protected:
    // Runs once for the suite, as reading the installed data is the costly part. Default sources
    // mean the system's own data, while the cache goes to a folder of this process, so the user's
    // cache is neither read nor changed.
    static void SetUpTestSuite() {
        folder_ = new std::string(fs::temp_directory_path() / ("orvadel-installed-" + std::to_string(getpid())));
        loaded_ = new LoadedCities(LoadCities(CitySources{}, *folder_));
    }
    static void TearDownTestSuite() {
        // The folder's path is needed to delete its files, so the string itself is freed last.
        fs::remove_all(*folder_);
        delete loaded_;
        delete folder_;
    }
    static std::string* folder_;
    static LoadedCities* loaded_;
};
std::string* InstalledCities::folder_ = nullptr;
LoadedCities* InstalledCities::loaded_ = nullptr;

TEST_F(InstalledCities, MustFind) {
    // The zone tables name only some hundreds of cities, so a count below this shows that a larger
    // source was not read, before any single city is looked for.
    ASSERT_GT(loaded_->table.cities.size(), 24000u);
    struct Row {
        const char* name;
        const char* asked;
        const char* country;
        const char* region;  // of the most populous exact city; nullptr: any
        double latitude, longitude;
    };
    // Akko and Acre expect the same coordinates, as do the three spellings of Munich and the two
    // names of Tehran: each group must lead to one place. The coordinates also tell the Acre of
    // Israel from other places of that name.
    const Row rows[] = {
        {"a city-state", "Singapore", "Singapore", nullptr, 1.29, 103.85},
        {"a capital by population", "Washington", "United States of America", "District of Columbia", 38.9, -77.04},
        {"a local name", "Akko", "Israel", nullptr, 32.93, 35.08},
        {"an English name", "Acre", "Israel", nullptr, 32.93, 35.08},
        {"the local name", "München", "Germany", "Bavaria", 48.14, 11.58},
        {"the English name", "Munich", "Germany", "Bavaria", 48.14, 11.58},
        {"without the accent", "Munchen", "Germany", "Bavaria", 48.14, 11.58},
        {"a renamed capital", "Kyiv", "Ukraine", nullptr, 50.45, 30.52},
        {"a name in German", "Teheran", "Iran", nullptr, 35.69, 51.42},
        {"a name in Persian", "تهران", "Iran", nullptr, 35.69, 51.42},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Hit> hits = FindCities(loaded_->table, row.asked);
        const Hit* best = nullptr;
        // Many places share a name in the full data, so the exact hit with the most people is
        // taken, and of two equal ones the first. The pointer leads into `hits` and is good for
        // this row only.
        for (const Hit& hit : hits)
            if (hit.meeting == Meeting::Exact && (!best || hit.city->population > best->city->population)) best = &hit;
        ASSERT_TRUE(best);
        EXPECT_EQ(best->city->country, row.country);
        if (row.region) {
            EXPECT_EQ(best->city->region, row.region);
        }
        // 0.05 degrees is some 5.5 km of latitude, room enough for sources that place a city's
        // centre differently but too little to accept another town.
        EXPECT_NEAR(best->city->latitude, row.latitude, 0.05);
        EXPECT_NEAR(best->city->longitude, row.longitude, 0.05);
    }
    const std::vector<Hit> typo = FindCities(loaded_->table, "Lndon");
    ASSERT_FALSE(typo.empty());
    EXPECT_LE(typo.size(), kMostNear);
    // A near hit in front means that no exact name or prefix came before it. Several cities are
    // called London and are equally near to the typo, so the first place has to be settled by
    // something other than spelling.
    EXPECT_EQ(typo.front().meeting, Meeting::Near);
    EXPECT_EQ(typo.front().city->name, "London");
    EXPECT_EQ(typo.front().city->country, "United Kingdom") << "the most populous London first";
}

}  // namespace
}  // namespace orvadel::places

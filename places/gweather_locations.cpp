// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/gweather_locations.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "places/bounded_file.h"
#include "places/city_text.h"
#include "places/message_catalogue.h"

namespace orvadel::places {
namespace {

// Turns a Locations.xml document into a flat list of cities in one forward pass, without building
// a tree. ParseLocations keeps a stack of open elements, gathers their text and mostly acts when
// an element closes: names, hints and coordinates go into the record of the enclosing country,
// state or city, and a closing city combines all three. ReadGweatherCities reads the file under a
// size bound, parses it, and then indexes the cities by translation key so that the catalogues can
// add names to them. kDeepest bounds the stack: opening another element inside 32 open ones
// refuses the document.
constexpr std::size_t kDeepest = 32;

// `text` with XML's entities and character references replaced.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        // The semicolon may stand at most 10 characters after the ampersand; in "&#x10FFFF;" it
        // stands 9 after. A bare ampersand with no semicolon that near fails the whole text.
        if (end == std::string_view::npos || end - i > 10) return std::nullopt;
        const std::string_view name = text.substr(i + 1, end - i - 1);
        // Leaves `i` on the semicolon, and the loop's own increment then steps past it.
        i = end;
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            unsigned long point = 0;
            const char* first = name.data() + (hex ? 2 : 1);
            // For an unsigned number from_chars takes no sign and reports overflow as an error.
            // Comparing `end2` with the end of the name refuses trailing characters, as in
            // "&#65x;".
            const auto [end2, error] = std::from_chars(first, name.data() + name.size(), point, hex ? 16 : 10);
            if (error != std::errc{} || end2 != name.data() + name.size() || point == 0 || point > 0x10FFFF ||
                (point >= 0xD800 && point <= 0xDFFF))
                return std::nullopt;
            char bytes[4];
            int n;
            // Encodes the code point as UTF-8 in one to four bytes. U+00E9, for example, takes the
            // second branch: 0xC0 | 3 gives 0xC3, and 0x80 | 0x29 gives 0xA9.
            if (point < 0x80) bytes[0] = static_cast<char>(point), n = 1;
            else if (point < 0x800)
                bytes[0] = static_cast<char>(0xC0 | point >> 6), bytes[1] = static_cast<char>(0x80 | (point & 0x3F)),
                n = 2;
            else if (point < 0x10000)
                bytes[0] = static_cast<char>(0xE0 | point >> 12),
                bytes[1] = static_cast<char>(0x80 | (point >> 6 & 0x3F)),
                bytes[2] = static_cast<char>(0x80 | (point & 0x3F)), n = 3;
            else
                bytes[0] = static_cast<char>(0xF0 | point >> 18),
                bytes[1] = static_cast<char>(0x80 | (point >> 12 & 0x3F)),
                bytes[2] = static_cast<char>(0x80 | (point >> 6 & 0x3F)),
                bytes[3] = static_cast<char>(0x80 | (point & 0x3F)), n = 4;
            out.append(bytes, n);
        } else
            return std::nullopt;
    }
    return out;
}

// The value of attribute `name` in a start tag's attribute text, unescaped.
std::optional<std::string> Attribute(std::string_view attributes, std::string_view name) {
    // Tries each occurrence in turn, since the name may also be part of a longer one. In `
    // valid="a" id="b"` a search for "id" first hits the end of "valid", which is passed over
    // because no blank stands before it.
    for (std::size_t at = 0; (at = attributes.find(name, at)) != std::string_view::npos; at += name.size()) {
        if (at > 0 && attributes[at - 1] != ' ' && attributes[at - 1] != '\t' && attributes[at - 1] != '\n')
            continue;
        std::size_t i = at + name.size();
        while (i < attributes.size() && attributes[i] == ' ') ++i;
        // Refuses a longer name that merely begins with the wanted one, such as "idx" for "id",
        // and goes on searching.
        if (i >= attributes.size() || attributes[i] != '=') continue;
        ++i;
        while (i < attributes.size() && attributes[i] == ' ') ++i;
        if (i >= attributes.size() || (attributes[i] != '"' && attributes[i] != '\'')) return std::nullopt;
        // The closing quote must be of the same kind as the opening one, so the value may contain
        // the other kind.
        const std::size_t end = attributes.find(attributes[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return Unescaped(attributes.substr(i + 1, end - i - 1));
    }
    return std::nullopt;
}

// "27.883333 -0.283333": a latitude and a longitude in range.
bool ReadCoordinates(std::string_view text, double& latitude, double& longitude) {
    const char* p = text.data();
    const char* end = p + text.size();
    const auto skip = [&] {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\t')) ++p;
    };
    skip();
    // from_chars reads a point as the decimal separator in every locale, but does not skip leading
    // blanks, hence the calls of `skip` around it. `latitude` may already be written when the
    // longitude fails, so callers must go by the result alone.
    auto [afterLat, e1] = std::from_chars(p, end, latitude);
    if (e1 != std::errc{}) return false;
    p = afterLat;
    skip();
    auto [afterLon, e2] = std::from_chars(p, end, longitude);
    if (e2 != std::errc{}) return false;
    p = afterLon;
    skip();
    // Requires that nothing but blanks follows the longitude. The finite tests are needed because
    // from_chars also accepts "inf" and "nan".
    return p == end && std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90 &&
           std::fabs(longitude) <= 180;
}

struct Element {
    // A view into the document, which must therefore outlive the stack of open elements.
    std::string_view tag;
    // Owned, because the text can arrive in several pieces, split by comments and child elements.
    // It stays escaped until the element closes.
    std::string text;
    std::string context;  // msgctxt of a translatable name
};

// Serves for both a country and a state; `code` and `zones` are filled for a country only.
struct Area {
    std::string name, hint, code;
    std::vector<std::string> zones;
};

}  // namespace

std::optional<std::vector<GweatherCity>> ParseLocations(std::string_view xml) {
    std::vector<GweatherCity> cities;
    std::vector<Element> open;
    // One record of each kind is enough because cities are finished one at a time. Country and
    // state are cleared when they close, so that a city placed directly under a country after a
    // state does not inherit that state's name or hint.
    Area country, state;
    struct {
        std::string name, key, hint;
        double latitude = 0, longitude = 0;
        bool placed = false;
    } city;
    // Meant for closing tags: the closing element is still on top of the stack, so its parent is
    // the second from the top. The pop must therefore come after all uses of this.
    const auto parentIs = [&](std::string_view tag) { return open.size() >= 2 && open[open.size() - 2].tag == tag; };

    std::size_t at = 0;
    while (at < xml.size()) {
        const std::size_t lt = xml.find('<', at);
        const std::string_view text = xml.substr(at, (lt == std::string_view::npos ? xml.size() : lt) - at);
        // Text before the next tag belongs to the innermost open element; text outside the root is
        // dropped.
        if (!open.empty()) open.back().text.append(text);
        if (lt == std::string_view::npos) break;
        const std::string_view rest = xml.substr(lt);
        std::size_t end;
        if (rest.starts_with("<!--")) {
            // Comments are handled before the general search for '>', since they may contain that
            // character themselves.
            end = xml.find("-->", lt + 4);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + 3;
            continue;
        }
        end = xml.find('>', lt);
        if (end == std::string_view::npos) return std::nullopt;
        at = end + 1;
        if (rest.starts_with("<?") || rest.starts_with("<!")) continue;
        std::string_view tag = xml.substr(lt + 1, end - lt - 1);
        if (tag.starts_with('/')) {
            tag.remove_prefix(1);
            if (open.empty() || open.back().tag != tag) return std::nullopt;
            // Done for every element, used or not, so one unknown entity in any element's text
            // refuses the whole document.
            const std::optional<std::string> value = Unescaped(open.back().text);
            if (!value) return std::nullopt;
            if (tag == "_name") {
                if (parentIs("country")) country.name = *value;
                else if (parentIs("state")) state.name = *value;
                else if (parentIs("city")) {
                    city.name = *value;
                    // The key is built from the name before CleanText touches it, because it has
                    // to equal the catalogue's key byte for byte. With the context "Kent" and the
                    // name "Dover" it is "Kent", the byte 4, then "Dover".
                    city.key = open.back().context.empty() ? *value : open.back().context + '\x04' + *value;
                }
            } else if (tag == "iso-code" && parentIs("country")) {
                country.code = *value;
            } else if (tag == "tz-hint") {
                if (parentIs("country")) country.hint = *value;
                else if (parentIs("state")) state.hint = *value;
                else if (parentIs("city")) city.hint = *value;
            } else if (tag == "coordinates" && parentIs("city")) {
                // When the coordinates cannot be read, `placed` stays false and the city is
                // dropped as it closes.
                city.placed = ReadCoordinates(*value, city.latitude, city.longitude);
            } else if (tag == "city") {
                // The nearest hint that is not empty wins. The country's own list decides only
                // when it holds exactly one zone; with two, the zone stays empty. Hints and zones
                // count only if they stand before the city's closing tag in the document.
                std::string zone = !city.hint.empty()    ? city.hint
                                   : !state.hint.empty() ? state.hint
                                   : !country.hint.empty() ? country.hint
                                   : country.zones.size() == 1 ? country.zones.front()
                                                               : std::string();
                std::optional<std::string> name = CleanText(city.name);
                if (city.placed && name && IsZoneName(zone)) {
                    GweatherCity found;
                    found.city.name = *name;
                    // A state or country name that CleanText refuses costs the city only that
                    // field, whereas a refused city name drops the city.
                    found.city.region = CleanText(state.name).value_or("");
                    found.city.country = CleanText(country.name).value_or("");
                    found.city.countryCode = country.code;
                    found.city.zone = std::move(zone);
                    found.city.latitude = city.latitude;
                    found.city.longitude = city.longitude;
                    AddName(found.city, *name);
                    found.translationKey = city.key;
                    if (!found.city.names.empty()) cities.push_back(std::move(found));
                }
            } else if (tag == "state") {
                state = {};
            } else if (tag == "country") {
                country = {};
            }
            open.pop_back();
            continue;
        }
        const bool empty = tag.ends_with('/');
        if (empty) tag.remove_suffix(1);
        const std::size_t nameEnd = tag.find_first_of(" \t\n\r");
        const std::string_view name = tag.substr(0, nameEnd);
        const std::string_view attributes = nameEnd == std::string_view::npos ? "" : tag.substr(nameEnd);
        if (name.empty()) return std::nullopt;
        // Cleared on opening, so that a city without a hint or coordinates does not take those of
        // the city before it.
        if (name == "city") city = {};
        // Read from the opening tag, so it works for `<timezone id="..."/>` as well. The element
        // is not on the stack yet, so its parent is the top and `parentIs` would look one level
        // too high.
        if (name == "timezone" && !open.empty() && open.back().tag == "timezones" && open.size() >= 2 &&
            open[open.size() - 2].tag == "country")
            if (std::optional<std::string> id = Attribute(attributes, "id")) country.zones.push_back(*id);
        // A self-closed element is never pushed: it gets no closing step and does not count
        // towards kDeepest.
        if (empty) continue;
        if (open.size() == kDeepest) return std::nullopt;
        Element element{name, {}, {}};
        if (name == "_name") element.context = Attribute(attributes, "msgctxt").value_or("");
        open.push_back(std::move(element));
    }
    // An element still open here means the document was cut short. An empty document passes and
    // gives an empty list.
    if (!open.empty()) return std::nullopt;
    return cities;
}

std::vector<City> ReadGweatherCities(const std::string& xmlPath, const std::string& localeDir) {
    const std::optional<std::string> xml = ReadBoundedFile(xmlPath, kLargestLocations);
    if (!xml) return {};
    std::optional<std::vector<GweatherCity>> parsed = ParseLocations(*xml);
    if (!parsed) return {};
    // Several cities can share one key, and each of them gets the translation. The indexes stay
    // valid because `parsed` is neither resized nor reordered while the catalogues are read.
    std::unordered_map<std::string, std::vector<std::size_t>> byKey;
    for (std::size_t i = 0; i < parsed->size(); ++i) byKey[(*parsed)[i].translationKey].push_back(i);
    ReadCatalogues(localeDir, "libgweather-4.0-locations", [&](std::string_view key, std::string_view translation) {
        const auto found = byKey.find(std::string(key));
        if (found == byKey.end()) return;
        for (const std::size_t i : found->second) AddName((*parsed)[i].city, translation);
    });
    std::vector<City> cities;
    cities.reserve(parsed->size());
    // Moves the cities out in document order; the translation keys have served their purpose and
    // are dropped.
    for (GweatherCity& c : *parsed) cities.push_back(std::move(c.city));
    return cities;
}

}  // namespace orvadel::places

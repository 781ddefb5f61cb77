// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/icalendar.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace orvadel {
namespace {

constexpr std::size_t kMaxOctets = 75;  // per physical line, without the CRLF

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string BasicDate(CivilDate date) {  // 20260321
    const auto ymd = date.Ymd();
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", int{ymd.year()}, unsigned{ymd.month()}, unsigned{ymd.day()});
    return text;
}

std::string_view Category(ObservanceKind kind) {
    switch (kind) {
        case ObservanceKind::HolyDay: return "Holy Day";
        case ObservanceKind::Feast: return "Feast";
        case ObservanceKind::AyyamIHa: return "Ayyám-i-Há";
        case ObservanceKind::Fast: return "Fast";
    }
    return "";
}

// 20261213T184502Z: a UTC moment, as DTSTAMP takes it.
std::string BasicUtc(Instant moment) {
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::hh_mm_ss time{moment - day};
    char text[16];
    std::snprintf(text, sizeof text, "T%02d%02d%02dZ", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return BasicDate(CivilDate(day)) + text;
}

std::string Description(const Observance& day, BadiCalendar calendar) {
    const std::string badi = ListedBadiDate(day.badi) + " BE";
    std::string text = day.first == day.last ? badi : badi + " to " + ListedBadiDate(ToBadiDate(day.last, calendar)) + " BE";
    text += " (" + std::string(CalendarKeyword(calendar)) + " calendar). ";
    text += day.first == day.last ? "Begins at sunset on the evening before."
                                  : "Each day begins at sunset on the evening before.";
    if (day.kind == ObservanceKind::HolyDay) text += day.workSuspended ? " Work suspended." : " Work not suspended.";
    if (!day.commemoration.empty()) text += " Commemorated " + std::string(day.commemoration) + ".";
    if (day.provisional) text += " Computed by Orvadel; provisional until officially published.";
    return text;
}

void Line(std::string& file, std::string_view line) { file += FoldContentLine(line); }

void Event(std::string& file, const Observance& day, BadiCalendar calendar, const std::string& stamp) {
    Line(file, "BEGIN:VEVENT");
    Line(file, "UID:" + EventUid(day));
    Line(file, "DTSTAMP:" + stamp);
    Line(file, "DTSTART;VALUE=DATE:" + BasicDate(day.first));
    Line(file, "DTEND;VALUE=DATE:" + BasicDate(day.last.PlusDays(1)));  // the day after, as RFC 5545 counts
    Line(file, "SUMMARY:" + EscapeText(ListedName(day)));
    Line(file, "DESCRIPTION:" + EscapeText(Description(day, calendar)));
    std::string categories = EscapeText("Bahá'í") + "," + EscapeText(Category(day.kind));
    if (!day.alsoFeast.empty()) categories += "," + EscapeText(Category(ObservanceKind::Feast));
    Line(file, "CATEGORIES:" + categories);
    Line(file, "TRANSP:TRANSPARENT");  // a whole day kept, not a busy one
    Line(file, "END:VEVENT");
}

}  // namespace

std::string FoldContentLine(std::string_view line) {
    std::string folded;
    std::size_t room = kMaxOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && IsContinuationByte(line[cut])) --cut;  // keep a character whole
        if (cut == 0) cut = room;  // not UTF-8 at all: cut where the octets say
        folded.append(line.substr(0, cut));
        folded += "\r\n ";
        line.remove_prefix(cut);
        room = kMaxOctets - 1;  // the leading space counts
    }
    folded.append(line);
    folded += "\r\n";
    return folded;
}

std::string EscapeText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == ';' || c == ',') escaped += '\\';
        if (c == '\n') {
            escaped += "\\n";
            continue;
        }
        escaped += c;
    }
    return escaped;
}

std::string EventUid(const Observance& day) {
    std::string slug;
    for (std::size_t i = 0; i < day.name.size(); ++i) {
        const char c = day.name[i];
        if (c >= 'A' && c <= 'Z') slug += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) slug += c;
        else if (c == ' ' || c == '-') slug += '-';
        else if (c == '\xC3' && i + 1 < day.name.size()) {
            // á, í, ú, the only accented letters of the names, lose their accents.
            switch (day.name[++i]) {
                case '\xA1': case '\x81': slug += 'a'; break;
                case '\xAD': case '\x8D': slug += 'i'; break;
                case '\xBA': case '\x9A': slug += 'u'; break;
                default: break;
            }
        }
        // An apostrophe, or any other letter, is left out.
    }
    return std::to_string(day.badi.year) + "-" + slug + "@orvadel.org";
}

std::string ICalendarFile(BadiYear first, BadiYear last, BadiCalendar calendar, Instant exported,
                          std::string_view version) {
    const std::string stamp = BasicUtc(exported);
    std::string file;
    Line(file, "BEGIN:VCALENDAR");
    Line(file, "VERSION:2.0");
    Line(file, "PRODID:-//Orvadel//Orvadel " + std::string(version) + "//EN");
    Line(file, "CALSCALE:GREGORIAN");
    Line(file, "METHOD:PUBLISH");
    Line(file, "X-WR-CALNAME:" + EscapeText("Bahá'í Holy Days and Feasts"));
    for (int year = first; year <= last; ++year) {
        if (year == 0) continue;
        for (const Observance& day : ObservancesOf(static_cast<BadiYear>(year), calendar))
            Event(file, day, calendar, stamp);
    }
    Line(file, "END:VCALENDAR");
    return file;
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "calendar/observances.h"
#include "listings/icalendar.h"

namespace orvadel {
namespace {

struct FoldRow {
    const char* name;
    std::string line;
    std::string folded;
};

void PrintTo(const FoldRow& row, std::ostream* out) { *out << row.name; }

const std::string k74(74, 'x');
const std::string k75(75, 'x');

// "á" is the two octets C3 A1; "Ṭ" the three E1 B9 AC.
const FoldRow kFoldRows[] = {
    {"short line ends in CRLF", "BEGIN:VEVENT", "BEGIN:VEVENT\r\n"},
    {"seventy five octets stay whole", k75, k75 + "\r\n"},
    {"seventy six octets fold after the seventy fifth", k75 + "y", k75 + "\r\n y\r\n"},
    {"a two octet letter across the fold moves down whole", k74 + "á", k74 + "\r\n á\r\n"},
    {"a two octet letter that ends at the fold stays", k74.substr(1) + "áy", k74.substr(1) + "á\r\n y\r\n"},
    {"a three octet letter across the fold moves down whole", k74 + "Ṭ", k74 + "\r\n Ṭ\r\n"},
    {"continuation lines hold seventy four octets after the space", k75 + k74 + "zz",
     k75 + "\r\n " + k74 + "\r\n zz\r\n"},
};

class Folding : public ::testing::TestWithParam<FoldRow> {};

TEST_P(Folding, FoldsAtSeventyFiveOctets) { EXPECT_EQ(FoldContentLine(GetParam().line), GetParam().folded); }

INSTANTIATE_TEST_SUITE_P(Rows, Folding, ::testing::ValuesIn(kFoldRows), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(ICalendarText, EscapesWhatTextValuesMustEscape) {
    EXPECT_EQ(EscapeText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
    EXPECT_EQ(EscapeText("Bahá'u'lláh"), "Bahá'u'lláh");
}

const Observance& Named(const std::vector<Observance>& days, std::string_view name) {
    return *std::find_if(days.begin(), days.end(), [&](const Observance& day) { return day.name == name; });
}

// A UID is the year and the name, the same in either calendar, so that a
// second import updates rather than duplicates.
TEST(ICalendarUid, IsTheYearAndTheNameInAscii) {
    const auto fixed = ObservancesOf(183, BadiCalendar::Fixed);
    const auto equinox = ObservancesOf(183, BadiCalendar::Equinox);
    EXPECT_EQ(EventUid(Named(fixed, "Naw-Rúz")), "183-naw-ruz@orvadel.org");
    EXPECT_EQ(EventUid(Named(fixed, "Birth of Bahá'u'lláh")), "183-birth-of-bahaullah@orvadel.org");
    EXPECT_EQ(EventUid(Named(fixed, "Ascension of 'Abdu'l-Bahá")), "183-ascension-of-abdul-baha@orvadel.org");
    EXPECT_EQ(EventUid(Named(fixed, "Ayyám-i-Há")), "183-ayyam-i-ha@orvadel.org");
    EXPECT_EQ(EventUid(Named(fixed, "Feast of 'Alá")), "183-feast-of-ala@orvadel.org");
    EXPECT_EQ(EventUid(Named(equinox, "Declaration of the Báb")), EventUid(Named(fixed, "Declaration of the Báb")));
    EXPECT_EQ(EventUid(ObservancesOf(-5, BadiCalendar::Fixed).front()), "-5-naw-ruz@orvadel.org");
}

TEST(ICalendarUid, NoTwoEventsOfAYearShareOne) {
    std::set<std::string> uids;
    for (const Observance& day : ObservancesOf(183, BadiCalendar::Equinox)) uids.insert(EventUid(day));
    EXPECT_EQ(uids.size(), ObservancesOf(183, BadiCalendar::Equinox).size());
}

TEST(ICalendarFile, WritesEachDayAsAnAllDayEvent) {
    const Instant exported = std::chrono::sys_days{std::chrono::year{2026} / 12 / 13} + std::chrono::hours{18} +
                             std::chrono::minutes{45} + std::chrono::seconds{2};
    const std::string file = ICalendarFile(183, 183, BadiCalendar::Fixed, exported, "9.8.7");
    EXPECT_EQ(file.substr(0, 88),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvadel//Orvadel 9.8.7//EN\r\nCALSCALE:GREGORIAN\r\n");
    EXPECT_NE(file.find("BEGIN:VEVENT\r\n"
                        "UID:183-ascension-of-bahaullah@orvadel.org\r\n"
                        "DTSTAMP:20261213T184502Z\r\n"
                        "DTSTART;VALUE=DATE:20260529\r\n"
                        "DTEND;VALUE=DATE:20260530\r\n"
                        "SUMMARY:Ascension of Bahá'u'lláh\r\n"
                        "DESCRIPTION:13 'Azamat 183 BE (fixed calendar). Begins at sunset on the eve\r\n"
                        " ning before. Work suspended. Commemorated at 3 a.m.\\, local standard time.\r\n"
                        "CATEGORIES:Bahá'í,Holy Day\r\n"
                        "TRANSP:TRANSPARENT\r\n"
                        "END:VEVENT\r\n"),
              std::string::npos);
    // The Fast ends on 19 'Alá; DTEND is the day after, the next Naw-Rúz.
    EXPECT_NE(file.find("UID:183-the-fast@orvadel.org\r\nDTSTAMP:20261213T184502Z\r\n"
                        "DTSTART;VALUE=DATE:20270302\r\nDTEND;VALUE=DATE:20270321\r\n"),
              std::string::npos);
    EXPECT_EQ(file.substr(file.size() - 15), "END:VCALENDAR\r\n");
}

// The file counts the events it calls provisional: the calendar decides it
// per day, as the lists show it.
std::size_t ProvisionalEvents(const std::string& file) {
    std::size_t count = 0;
    for (std::size_t at = file.find("provisional"); at != std::string::npos; at = file.find("provisional", at + 1))
        ++count;
    return count;
}

TEST(ICalendarFile, ComputedDaysSayTheyAreProvisional) {
    const Instant stamp = std::chrono::sys_days{std::chrono::year{2026} / 12 / 13};
    EXPECT_EQ(ProvisionalEvents(ICalendarFile(300, 300, BadiCalendar::Equinox, stamp, "1")), 31u);
    EXPECT_EQ(ProvisionalEvents(ICalendarFile(183, 183, BadiCalendar::Equinox, stamp, "1")), 0u);
    // 221 BE ends on the computed Naw-Rúz of 2065: Ayyám-i-Há, the Feast of 'Alá and the Fast.
    const std::string last = ICalendarFile(221, 221, BadiCalendar::Equinox, stamp, "1");
    EXPECT_EQ(ProvisionalEvents(last), 3u);
    const std::size_t ala = last.find("UID:221-feast-of-ala@");
    ASSERT_NE(ala, std::string::npos);
    EXPECT_LT(last.find("provisional", ala), last.find("END:VEVENT", ala));
    EXPECT_EQ(ProvisionalEvents(ICalendarFile(221, 221, BadiCalendar::Fixed, stamp, "1")), 0u);
}

// One event for the day that is both, under the UID Naw-Rúz always had, so
// that a second import updates the Naw-Rúz it brought before.
TEST(ICalendarFile, NawRuzAndTheFeastOfBahaAreOneEvent) {
    const std::string file =
        ICalendarFile(183, 183, BadiCalendar::Fixed, std::chrono::sys_days{std::chrono::year{2026} / 12 / 13}, "1");
    EXPECT_NE(file.find("UID:183-naw-ruz@orvadel.org\r\nDTSTAMP:20261213T000000Z\r\n"
                        "DTSTART;VALUE=DATE:20260321\r\nDTEND;VALUE=DATE:20260322\r\n"
                        "SUMMARY:Naw-Rúz and the Feast of Bahá\r\n"),
              std::string::npos);
    EXPECT_NE(file.find("CATEGORIES:Bahá'í,Holy Day,Feast\r\n"), std::string::npos);
    EXPECT_EQ(file.find("feast-of-baha"), std::string::npos);
    EXPECT_EQ(file.find("Ayyám-I-Há"), std::string::npos) << "one spelling in the descriptions";
    EXPECT_NE(file.find("DESCRIPTION:1 Ayyám-i-Há 183 BE to 4 Ayyám-i-Há 183 BE"), std::string::npos);
}

TEST(ICalendarFile, RefusesAYearTheCalendarDoesNotReach) {
    EXPECT_THROW(ICalendarFile(508, 509, BadiCalendar::Equinox, std::chrono::sys_days{std::chrono::year{2026} / 12 / 13}, "1"),
                 std::out_of_range);
}

}  // namespace
}  // namespace orvadel

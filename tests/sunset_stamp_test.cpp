// SPDX-License-Identifier: GPL-3.0-or-later
// The day that begins at sunset, from the settings and the command line to
// the text: where the place comes from, what a damaged place says, and which
// date each part of the stamp gives.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cctype>

#include "system/tzdata_places.h"
#include "cli/main_routine.h"
#include "cli/options.h"
#include "compose/sunset_start.h"
#include "tests/doubles/fake_place_finder.h"
#include "tests/doubles/fake_entry.h"
#include "tests/doubles/fake_host.h"

namespace orvadel {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using testing::FakeHost;
using testing::RecordingOutput;
using testing::RecordingPreferences;

// ----- tzdata's zone tables

constexpr char kZone1970[] =
    "# tzdb timezone descriptions\n"
    "#codes\tcoordinates\tTZ\tcomments\n"
    "GB,GG,IM,JE\t+513030-0000731\tEurope/London\n"
    "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\n"
    "XX\t+51-001\tBroken/Coordinates\n";
constexpr char kZoneTab[] =
    "IS\t+6409-02151\tAtlantic/Reykjavik\n"
    "GB\t+5130-00007\tEurope/London\n";

TEST(ZoneTable, ReadsBothFormsOfCoordinates) {
    const auto london = PlaceInZoneTable(QString::fromLatin1(kZone1970), QStringLiteral("Europe/London"));
    ASSERT_TRUE(london.has_value());
    EXPECT_NEAR(london->latitude, 51.0 + 30.0 / 60 + 30.0 / 3600, 1e-9);
    EXPECT_NEAR(london->longitude, -(7.0 / 60 + 31.0 / 3600), 1e-9);
    const auto sydney = PlaceInZoneTable(QString::fromLatin1(kZone1970), QStringLiteral("Australia/Sydney"));
    ASSERT_TRUE(sydney.has_value());
    EXPECT_NEAR(sydney->latitude, -(33.0 + 52.0 / 60), 1e-9);
    EXPECT_NEAR(sydney->longitude, 151.0 + 13.0 / 60, 1e-9);
}

TEST(ZoneTable, HasNoPlaceForAnUnlistedZoneOrBrokenCoordinates) {
    EXPECT_FALSE(PlaceInZoneTable(QString::fromLatin1(kZone1970), QStringLiteral("UTC")));
    EXPECT_FALSE(PlaceInZoneTable(QString::fromLatin1(kZone1970), QStringLiteral("Broken/Coordinates")));
    EXPECT_FALSE(PlaceInZoneTable(QString::fromLatin1(kZone1970), QStringLiteral("Europe")));
}

void WriteFile(const QString& path, const char* text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(TzdataPlaces, TriesZone1970FirstThenZoneTab) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path path = folder.path().toStdString();
    EXPECT_FALSE(TzdataPlaceOf(QStringLiteral("Europe/London"), path));  // no tables at all
    WriteFile(folder.filePath(QStringLiteral("zone1970.tab")), kZone1970);
    WriteFile(folder.filePath(QStringLiteral("zone.tab")), kZoneTab);
    // zone1970.tab's seconds win over zone.tab's minutes for London...
    EXPECT_NEAR(TzdataPlaceOf(QStringLiteral("Europe/London"), path)->latitude, 51.508333, 1e-6);
    // ...and zone.tab has the zones that zone1970.tab leaves out.
    EXPECT_NEAR(TzdataPlaceOf(QStringLiteral("Atlantic/Reykjavik"), path)->longitude, -21.85, 1e-9);
    EXPECT_FALSE(TzdataPlaceOf(QStringLiteral("Etc/UTC"), path));
}

// ----- the settings

struct LoadRow {
    const char* name;
    QMap<QString, QString> stored;
    SunsetStart expected;
    QStringList warnings;  // with "FILE" for the store's location
};

class SunsetSettings : public ::testing::TestWithParam<LoadRow> {};

TEST_P(SunsetSettings, LoadAsStoredOrSayWhatIsDamaged) {
    const LoadRow& row = GetParam();
    FakeHost fake(CivilDate::FromYmd(2026, 12, 11));
    fake.store.values = row.stored;
    SunsetStart sunset;
    QStringList expected;
    for (const QString& line : row.warnings) expected << QString(line).replace("FILE", fake.store.Location());
    EXPECT_EQ(LoadSunsetStart(fake.store, sunset), expected);
    EXPECT_EQ(sunset, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SunsetSettings,
    ::testing::Values(
        LoadRow{"Nothing", {}, SunsetStart{}, {}},
        LoadRow{"OnWithPlace",
                {{"Day Starts At Sunset", "True"}, {"Latitude", "51.5"}, {"Longitude", "-0.1253"}},
                SunsetStart{true, 51.5, -0.1253, {}},
                {}},
        LoadRow{"OnFromTheTimeZone",
                {{"Day Starts At Sunset", "true"}, {"Latitude", ""}, {"Longitude", " "}},
                SunsetStart{true, std::nullopt, std::nullopt, {}},
                {}},
        LoadRow{"DamagedFlag",
                {{"Day Starts At Sunset", "at dusk"}},
                SunsetStart{},
                {"setting \"Day Starts At Sunset\" in FILE is \"at dusk\", which is neither True, False nor "
                 "a number; using False"}},
        LoadRow{"LatitudeBeyondThePole",
                {{"Day Starts At Sunset", "1"}, {"Latitude", "91"}, {"Longitude", "10"}},
                SunsetStart{true, std::nullopt, std::nullopt, {}},
                {"setting \"Latitude\" in FILE is \"91\", which is not a number of degrees from -90 to 90; "
                 "using the time zone's place"}},
        LoadRow{"LongitudeInDegreesAndMinutes",
                {{"Day Starts At Sunset", "True"}, {"Latitude", "51.5"}, {"Longitude", "0°07′W"}},
                SunsetStart{true, std::nullopt, std::nullopt, {}},
                {"setting \"Longitude\" in FILE is \"0°07′W\", which is not a number of degrees from -180 to "
                 "180; using the time zone's place"}},
        LoadRow{"HalfAPlace",
                {{"Day Starts At Sunset", "True"}, {"Latitude", "51.5"}},
                SunsetStart{true, std::nullopt, std::nullopt, {}},
                {"setting \"Longitude\" in FILE is \"\", which is not a number of degrees from -180 to 180; "
                 "using the time zone's place"}},
        LoadRow{"CityChosenByName",
                {{"Place", " Mumbai, Maharashtra, India "}, {"Latitude", "19.0728"}, {"Longitude", "72.8826"}},
                SunsetStart{false, 19.0728, 72.8826, "Mumbai, Maharashtra, India"},
                {}},
        // The name belongs to the coordinates: alone it names no place.
        LoadRow{"CityWithoutCoordinates",
                {{"Day Starts At Sunset", "True"}, {"Place", "Mumbai, Maharashtra, India"}},
                SunsetStart{true, std::nullopt, std::nullopt, {}},
                {}},
        // A damaged place spoils nothing while the day begins at midnight.
        LoadRow{"DamagedPlaceWhileOff",
                {{"Day Starts At Sunset", "False"}, {"Latitude", "north"}, {"Longitude", "1"}},
                SunsetStart{false, std::nullopt, std::nullopt, {}},
                {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SunsetSettings, WrittenAndReadBackAlike) {
    FakeHost fake(CivilDate::FromYmd(2026, 12, 11));
    for (const SunsetStart& sunset : {SunsetStart{true, 19.0728, 72.8826, "Mumbai, Maharashtra, India"},
                                      SunsetStart{true, -33.8667, 151.2167, {}}, SunsetStart{false, {}, {}, {}}}) {
        WriteSunsetStart(fake.store, sunset);
        ASSERT_EQ(fake.store.Commit(), std::nullopt);
        SunsetStart read;
        EXPECT_TRUE(LoadSunsetStart(fake.store, read, PlaceWarnings::Always).isEmpty());
        EXPECT_EQ(read, sunset);
    }
    EXPECT_EQ(fake.store.values["Latitude"], "");
}

TEST(DayPlace, IsDescribedWithItsZoneAndHemispheres) {
    EXPECT_EQ(DescribeDayPlace({astro::Place{51.508333, -0.125278}, "Europe/London", {}}),
              QString::fromUtf8("Europe/London, 51.51° N 0.13° W"));
    EXPECT_EQ(DescribeDayPlace({astro::Place{-33.8667, 151.2167}, {}, {}}), QString::fromUtf8("33.87° S 151.22° E"));
    EXPECT_EQ(DescribeDayPlace({astro::Place{19.0728, 72.8826}, {}, "Mumbai, Maharashtra, India"}),
              QString::fromUtf8("Mumbai, Maharashtra, India, 19.07° N 72.88° E"));
}

// ----- the command line, on a clock in London on 11 December 2026, when
// PyEphem sets the Sun at 15:51:21 GMT and 11 December is 19 Qawl 183.

constexpr astro::Place kLondon{51.508333, -0.125278};
const Instant kLondonSunset{seconds{1797004282}};
const Instant kUtcDay{std::chrono::sys_days{std::chrono::year{2026} / 12 / 11}};

struct RunRow {
    const char* name;
    QList<QByteArray> arguments;
    QMap<QString, QString> stored;
    std::optional<Instant> now;
    QString zone = QStringLiteral("Europe/London");
    std::optional<astro::Place> zonePlace = kLondon;
    QByteArray output = {};
    QStringList warnings = {};
};

class SunsetRun : public ::testing::TestWithParam<RunRow> {};

TEST_P(SunsetRun, GivesTheDayThatHasBegun) {
    const RunRow& row = GetParam();
    FakeHost fake(CivilDate::FromYmd(2026, 12, 11));
    fake.store.values = row.stored;
    fake.clock.now = row.now;
    fake.clock.zone = row.zone;
    fake.clock.zonePlace = row.zonePlace;
    RecordingOutput output;
    RecordingPreferences preferences;
    testing::RecordingFailureReport failures;
    QStringList expected;
    for (const QString& line : row.warnings) expected << QString(line).replace("FILE", fake.store.Location());

    testing::FakePlaceFinder places;

    EXPECT_EQ(RunCommandLine(row.arguments, fake.host, EntryHost{output, preferences, failures, &places}), 0);
    EXPECT_EQ(QString::fromUtf8(output.written), QString::fromUtf8(row.output));
    EXPECT_EQ(fake.messages.warnings, expected);
}

const QMap<QString, QString> kOn{{"Day Starts At Sunset", "True"}};
const QMap<QString, QString> kOnDual{{"Day Starts At Sunset", "True"}, {"Dual Dates", "True"}};
const QMap<QString, QString> kOnInSydney{
    {"Day Starts At Sunset", "True"}, {"Latitude", "-33.8667"}, {"Longitude", "151.2167"}};

INSTANTIATE_TEST_SUITE_P(
    Rows, SunsetRun,
    ::testing::Values(
        RunRow{"OnAMinuteBeforeSunset", {"--print"}, kOn, kLondonSunset - minutes{1}, {}, kLondon, "19 Qawl 183 BE\n"},
        RunRow{"OnAMinuteAfterSunset", {"--print"}, kOn, kLondonSunset + minutes{1}, {}, kLondon,
               "1 Masá'il 183 BE\n"},
        // The clock's "now" is 20:00, but the setting is off: the civil day, as ever.
        RunRow{"OffAfterSunset", {"--print"}, {}, kLondonSunset + hours{4}, {}, kLondon, "19 Qawl 183 BE\n"},
        RunRow{"NoSunsetAfterSunset", {"--print", "--no-sunset"}, kOn, kLondonSunset + hours{4}, {}, kLondon,
               "19 Qawl 183 BE\n"},
        RunRow{"SunsetForOneRun", {"--print", "--sunset", "--at", "2026-12-11 20:00"}, {}, {}, {}, kLondon,
               "1 Masá'il 183 BE\n"},
        RunRow{"AtBeforeSunset", {"--print", "--sunset", "--at", "2026-12-11 15:50"}, {}, {}, {}, kLondon,
               "19 Qawl 183 BE\n"},
        RunRow{"AtWithoutSunsetIsItsCivilDate", {"--print", "--at", "2026-12-11 23:00"}, {}, {}, {}, kLondon,
               "19 Qawl 183 BE\n"},
        // --date keeps its meaning: the daytime of the date.
        RunRow{"DateIsItsDaytime", {"--print", "--date", "2026-12-11"}, kOn, kLondonSunset + hours{4}, {},
               kLondon, "19 Qawl 183 BE\n"},
        // The Gregorian part stays the civil date of the moment.
        RunRow{"DualDateAfterSunset", {"--print"}, kOnDual, kLondonSunset + minutes{1}, {}, kLondon,
               "short 2026-12-11, 1 Masá'il 183 BE\n"},
        // The keys win over the zone: at 09:51 GMT the Sun has set in Sydney
        // (about 09:00 GMT) but not in London.
        RunRow{"KeysOverrideTheZone", {"--print"}, kOnInSydney, kLondonSunset - hours{6}, {}, kLondon,
               "1 Masá'il 183 BE\n"},
        RunRow{"ZoneWithoutAPlaceBeforeSix", {"--print"}, kOn, kUtcDay + hours{17} + minutes{59},
               "UTC", std::nullopt, "19 Qawl 183 BE\n",
               {"the time zone \"UTC\" has no place in tzdata's zone tables, so the Badí' day begins at 18:00; "
                "set \"Latitude\" and \"Longitude\" in FILE to begin it at sunset"}},
        RunRow{"ZoneWithoutAPlaceAfterSix", {"--print"}, kOn, kUtcDay + hours{18} + minutes{1},
               "UTC", std::nullopt, "1 Masá'il 183 BE\n",
               {"the time zone \"UTC\" has no place in tzdata's zone tables, so the Badí' day begins at 18:00; "
                "set \"Latitude\" and \"Longitude\" in FILE to begin it at sunset"}},
        // --place reads --at on the city's clocks and sets the day by its sunset
        // (Mumbai, 11 December: about 18:02 IST), whatever the zone and keys say.
        RunRow{"PlaceBeforeItsSunset", {"--print", "--place", "Mumbai", "--sunset", "--at", "2026-12-11 17:55"},
               kOnInSydney, {}, {}, kLondon, "19 Qawl 183 BE\n"},
        RunRow{"PlaceAfterItsSunset", {"--print", "--place", "Mumbai", "--sunset", "--at", "2026-12-11 18:10"},
               {}, {}, {}, kLondon, "1 Masá'il 183 BE\n"},
        // 20:00 GMT is 01:30 on the 12th in Mumbai: the city's date, without the sunset.
        RunRow{"PlaceKeepsItsOwnDate", {"--print", "--place", "Mumbai"}, {}, kUtcDay + hours{20}, {}, kLondon,
               "1 Masá'il 183 BE\n"},
        RunRow{"PlaceSunsetByTheSetting", {"--print", "--place", "mumbai, india"}, kOn,
               kLondonSunset - hours{2}, {}, kLondon, "1 Masá'il 183 BE\n"},
        RunRow{"DamagedLatitudeUsesTheZone", {"--print"},
               {{"Day Starts At Sunset", "True"}, {"Latitude", "x"}, {"Longitude", "151"}},
               kLondonSunset + minutes{1}, {}, kLondon, "1 Masá'il 183 BE\n",
               {"setting \"Latitude\" in FILE is \"x\", which is not a number of degrees from -90 to 90; "
                "using the time zone's place"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadRow {
    const char* name;
    QList<QByteArray> arguments;
    QString problem;
};

class SunsetOptions : public ::testing::TestWithParam<BadRow> {};

TEST_P(SunsetOptions, RefuseWhatCannotBeMeant) {
    const OptionRequest request = ReadOptions(GetParam().arguments);
    EXPECT_EQ(request.action, OptionRequest::Action::BadValue);
    EXPECT_EQ(request.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SunsetOptions,
    ::testing::Values(
        BadRow{"BothSwitches", {"--print", "--sunset", "--no-sunset"},
               "--sunset and --no-sunset cannot be used together"},
        BadRow{"DateAndAt", {"--print", "--date", "2026-12-11", "--at", "2026-12-11 20:00"},
               "--date and --at cannot be used together"},
        BadRow{"AtWithoutTime", {"--print", "--at", "2026-12-11"},
               "--at: \"2026-12-11\" is not a local time of the form 'YYYY-MM-DD HH:MM'"},
        BadRow{"AtPastMidnight", {"--print", "--at", "2026-12-11 24:00"},
               "--at: \"2026-12-11 24:00\" is not a time of day"},
        BadRow{"AtNoSuchDay", {"--print", "--at", "2026-02-30 10:00"}, "--at: \"2026-02-30\" is not a day of the calendar"},
        BadRow{"SunsetWithConversion", {"--to-gregorian", "183-1-1", "--sunset"},
               "--sunset cannot be used with --to-gregorian"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SunsetOptions, AtIsALocalTime) {
    const OptionRequest request = ReadOptions({"--print", "--at", "2026-06-22 00:03", "--sunset"});
    ASSERT_EQ(request.action, OptionRequest::Action::Print);
    ASSERT_TRUE(request.stamp.at.has_value());
    EXPECT_EQ(request.stamp.at->date, CivilDate::FromYmd(2026, 6, 22));
    EXPECT_EQ(request.stamp.at->minuteOfDay, 3);
    EXPECT_EQ(request.stamp.sunset, true);
}

}  // namespace
}  // namespace orvadel

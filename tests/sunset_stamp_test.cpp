// SPDX-License-Identifier: GPL-3.0-or-later
// The day that begins at sunset, from the settings and the command line to
// the text: where the place comes from, what a damaged place says, and which
// date each part of the stamp gives.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cctype>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include "system/system_clock.h"
#include "system/zone_clock.h"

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
// Coordinates here stop at minutes, and Reykjavik is listed here but not in kZone1970, so a test
// can tell from the result which table answered. In kZone1970 the Broken row's longitude has
// degrees but no minutes.
constexpr char kZoneTab[] =
    "IS\t+6409-02151\tAtlantic/Reykjavik\n"
    "GB\t+5130-00007\tEurope/London\n";

// A coordinate is read by its digit count: "+5130" is degrees and minutes, "+513030" adds seconds.
// The sign belongs to the whole value, so "-0000731" is -(7/60 + 31/3600), about -0.1253. Taking
// the sign from the degrees alone would lose it, because they are zero, and "-3352" would become
// -32.13 if the minutes were added to -33.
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
    // "Europe" is only the start of a listed name, so the zone column has to match as a whole.
    EXPECT_FALSE(PlaceInZoneTable(QString::fromLatin1(kZone1970), QStringLiteral("Europe")));
}

// The zone of a place stored before its zone was: the principal city nearest to it.
struct NearestRow {
    // GoogleTest builds the test's name from this, so it may hold only letters, digits and
    // underscores and has to be unique within the suite.
    const char* name;
    astro::Place where;
    // Empty would mean that the table offers no zone; the rows below each expect one.
    std::optional<QString> zone;
};

class NearestZone : public ::testing::TestWithParam<NearestRow> {};

// Both tables are joined, so London appears twice with slightly different coordinates and
// Reykjavik becomes available. The row with broken coordinates has to be skipped without ending
// the search.
TEST_P(NearestZone, IsTheZoneOfTheNearestCity) {
    const QString table = QString::fromLatin1(kZone1970) + QString::fromLatin1(kZoneTab);
    EXPECT_EQ(NearestZoneInTable(table, GetParam().where), GetParam().zone);
}

// None of these cities is in the tables, so no row can pass by matching a name: Canberra, for
// example, gets Sydney's zone because Sydney is the closest of the listed cities.
INSTANTIATE_TEST_SUITE_P(
    Rows, NearestZone,
    ::testing::Values(NearestRow{"Oxford", {51.75, -1.26}, "Europe/London"},
                      NearestRow{"Canberra", {-35.28, 149.13}, "Australia/Sydney"},
                      NearestRow{"Akureyri", {65.68, -18.09}, "Atlantic/Reykjavik"},
                      // Across the antimeridian, Fiji is nearer Sydney than any other row.
                      NearestRow{"Suva", {-18.14, 178.44}, "Australia/Sydney"}),
    [](const auto& info) { return std::string(info.param.name); });

// With nothing usable to compare there is no nearest city, and the answer is empty rather than
// some default zone. A row whose coordinates cannot be read counts as no row.
TEST(NearestZone, ATableWithoutRowsHasNone) {
    EXPECT_FALSE(NearestZoneInTable(QStringLiteral("#codes\tcoordinates\tTZ\n"), {51.5, 0}));
    EXPECT_FALSE(NearestZoneInTable(QStringLiteral("XX\t+51-001\tBroken/Coordinates\n"), {51.5, 0}));
}

// A failed ASSERT leaves only this helper, not the test that called it, so the test goes on and
// then fails on the missing content. The file is closed, and so flushed, when the QFile goes out
// of scope, which lets the code under test read it straight after the call.
void WriteFile(const QString& path, const char* text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The folder is passed in, so the lookup reads the tables written here and not those of the
// system. A missing table is no error; it just has no rows to give.
TEST(TzdataPlaces, TriesZone1970FirstThenZoneTab) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path path = folder.path().toStdString();
    // This has to come before the files are written: it shows that an empty folder gives no place.
    EXPECT_FALSE(TzdataPlaceOf(QStringLiteral("Europe/London"), path));  // no tables at all
    WriteFile(folder.filePath(QStringLiteral("zone1970.tab")), kZone1970);
    WriteFile(folder.filePath(QStringLiteral("zone.tab")), kZoneTab);
    // zone1970.tab's seconds win over zone.tab's minutes for London...
    EXPECT_NEAR(TzdataPlaceOf(QStringLiteral("Europe/London"), path)->latitude, 51.508333, 1e-6);
    // ...and zone.tab has the zones that zone1970.tab leaves out.
    EXPECT_NEAR(TzdataPlaceOf(QStringLiteral("Atlantic/Reykjavik"), path)->longitude, -21.85, 1e-9);
    // Both tables now exist and neither lists this zone, so the search ends empty-handed after
    // trying the second.
    EXPECT_FALSE(TzdataPlaceOf(QStringLiteral("Etc/UTC"), path));
}

// Coordinates off the globe give no place, as broken ones do.
TEST(ZoneTable, HasNoPlaceForCoordinatesOutOfRange) {
    // Each of the first four rows breaks one limit: 91°30′ north, 181° west, 60 minutes and 60
    // seconds. The last row sits exactly on the limits, 90 and 180, which are still allowed.
    const QString table = QString::fromLatin1(
        "XX\t+9130-00007\tPast/North\n"
        "XX\t+5130-18100\tPast/East\n"
        "XX\t+5160-00007\tSixty/Minutes\n"
        "XX\t+513060-0000731\tSixty/Seconds\n"
        "XX\t+9000+18000\tEdge/OfTheGlobe\n");
    for (const char* zone : {"Past/North", "Past/East", "Sixty/Minutes", "Sixty/Seconds"})
        EXPECT_FALSE(PlaceInZoneTable(table, QString::fromLatin1(zone))) << zone;
    const auto edge = PlaceInZoneTable(table, QStringLiteral("Edge/OfTheGlobe"));
    ASSERT_TRUE(edge.has_value());
    // Exact comparison is fine here, since 90 and 180 come from whole degrees with no fraction to
    // round.
    EXPECT_EQ(edge->latitude, 90.0);
    EXPECT_EQ(edge->longitude, 180.0);
}

// A name that tzdata keeps as a link has the place of the zone it links to;
// tzdata.zi says so, or else a symbolic link in the folder.
struct LinkRow {
    // Forms part of the test's name, which is why it has no slash, unlike the zones themselves.
    const char* name;
    const char* zone;
    // Equal to zone where there is nothing to follow: for a zone that is no link, for an unknown
    // name and for a loop.
    const char* canonical;
};

class TzdataLinks : public ::testing::TestWithParam<LinkRow> {};

// A folder is built with both kinds of link, and each row then asks for a name and for its place.
// In tzdata.zi an L line gives the target first and the alias second, so "L Europe/Kyiv
// Europe/Kiev" makes Kiev the alias.
TEST_P(TzdataLinks, LeadToTheCanonicalZoneAndItsPlace) {
    const LinkRow& row = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path path = folder.path().toStdString();
    WriteFile(folder.filePath(QStringLiteral("zone1970.tab")),
              "UA\t+5026+03031\tEurope/Kyiv\tmost of Ukraine\n"
              "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n");
    WriteFile(folder.filePath(QStringLiteral("zone.tab")), "NO\t+5955+01045\tEurope/Oslo\n");
    // Oslo is a zone of its own in Debian's tzdata, a link to Berlin in
    // the upstream default: as a name with its own row it keeps its row.
    WriteFile(folder.filePath(QStringLiteral("tzdata.zi")),
              "# version 2025b\nZ Europe/Kyiv 2:2:4 - LMT 1880\nL Europe/Kyiv Europe/Kiev\n"
              "L Europe/Berlin Europe/Oslo\nL America/New_York US/Eastern\nL US/Eastern Hop/Twice\n"
              "L Loop/A Loop/B\nL Loop/B Loop/A\n");
    // The symbolic link below needs its parent folder to exist, and its target needs the Europe
    // folder.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Links/Only")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Europe")));
    // The link has to lead to a file that exists. "TZif" is the mark with which compiled zone
    // files begin.
    WriteFile(folder.filePath(QStringLiteral("Europe/Kyiv")), "TZif");
    // The target is relative to the folder that holds the link: two steps up from Links/Only lead
    // back to the temporary folder. This name has no line in tzdata.zi, so only the symbolic link
    // can resolve it.
    ASSERT_TRUE(QFile::link(QStringLiteral("../../Europe/Kyiv"), folder.filePath(QStringLiteral("Links/Only/Kiev"))));

    EXPECT_EQ(CanonicalZone(QString::fromLatin1(row.zone), path), QString::fromLatin1(row.canonical));
    const auto place = TzdataPlaceOf(QString::fromLatin1(row.zone), path);
    const auto expected = TzdataPlaceOf(QString::fromLatin1(row.canonical), path);
    // Looking up the canonical name gives the expected place, so no coordinates are repeated here.
    // For the loop and the unknown zone both lookups are empty, and the check of the canonical
    // name is what counts.
    ASSERT_EQ(place.has_value(), expected.has_value());
    if (place) {
        EXPECT_EQ(place->latitude, expected->latitude);
    }
}

// Hop/Twice leads to US/Eastern and from there to America/New_York, so one step is not enough.
// Loop/A and Loop/B point at each other: the walk has to stop, and it gives back the name it was
// asked for.
INSTANTIATE_TEST_SUITE_P(
    Rows, TzdataLinks,
    ::testing::Values(LinkRow{"KievIsKyiv", "Europe/Kiev", "Europe/Kyiv"},
                      LinkRow{"UsEastern", "US/Eastern", "America/New_York"},
                      LinkRow{"ALinkToALink", "Hop/Twice", "America/New_York"},
                      LinkRow{"ASymbolicLinkOnly", "Links/Only/Kiev", "Europe/Kyiv"},
                      LinkRow{"ALoopEnds", "Loop/A", "Loop/A"},
                      LinkRow{"NotALink", "Europe/Kyiv", "Europe/Kyiv"},
                      LinkRow{"NoSuchZone", "Nowhere/Atall", "Nowhere/Atall"}),
    [](const auto& info) { return std::string(info.param.name); });

// The zone's own row comes before its link. Oslo is listed in zone.tab at 59.92° north, though
// tzdata.zi makes it a link to Berlin at 52.5°; following the link first would give Berlin's
// sunset.
TEST(TzdataLinks, AZoneWithARowOfItsOwnKeepsIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WriteFile(folder.filePath(QStringLiteral("zone1970.tab")), "DE\t+5230+01322\tEurope/Berlin\n");
    WriteFile(folder.filePath(QStringLiteral("zone.tab")), "NO\t+5955+01045\tEurope/Oslo\n");
    WriteFile(folder.filePath(QStringLiteral("tzdata.zi")), "L Europe/Berlin Europe/Oslo\n");
    const auto oslo = TzdataPlaceOf(QStringLiteral("Europe/Oslo"), folder.path().toStdString());
    ASSERT_TRUE(oslo.has_value());
    EXPECT_NEAR(oslo->latitude, 59.0 + 55.0 / 60, 1e-9);
}

// A FIFO as a zone table gives nothing, at once; a hang is ended by the test
// opening the FIFO's other end when the generous bound has passed.
TEST(TzdataPlaces, AFifoAsAZoneTableIsPassedOverWithoutWaiting) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fifo = folder.filePath(QStringLiteral("zone1970.tab"));
    // Opening a FIFO for reading normally blocks until some process opens it for writing, and no
    // one does so here.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    WriteFile(folder.filePath(QStringLiteral("zone.tab")), kZoneTab);
    // The lookup runs on a thread of its own so that the test can time it. Without
    // std::launch::async it could be deferred, and wait_for would then report deferred instead of
    // waiting.
    auto lookup = std::async(std::launch::async, [&] {
        return TzdataPlaceOf(QStringLiteral("Europe/London"), folder.path().toStdString());
    });
    const bool ended = lookup.wait_for(std::chrono::seconds{5}) == std::future_status::ready;
    if (!ended) {
        // With O_NONBLOCK this open succeeds only if a reader is already there, and otherwise
        // fails at once instead of blocking the test too. Opening and closing the end releases the
        // stuck reader, so that lookup.get() below can return.
        const int writer = open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
    }
    EXPECT_TRUE(ended) << "the lookup waited on the FIFO";
    const auto place = lookup.get();
    ASSERT_TRUE(place.has_value());
    // The value tells the tables apart: zone.tab's +5130 gives 51.5, while the seconds in
    // kZone1970 would give 51.5083.
    EXPECT_NEAR(place->latitude, 51.5, 1e-9);  // zone.tab's row
}

// The zone the C library reads, named as tzdata names it, for every form of
// $TZ that glibc takes; the system's tzdata supplies the zone files.
struct ZoneNameRow {
    const char* name;
    // A null pointer and an empty string are different cases: unset means the system's local time,
    // empty means UTC.
    const char* tz;  // nullptr: unset
    const char* expected;
};

class LocalZone : public ::testing::TestWithParam<ZoneNameRow> {};

// The local time link and the folders are arguments, so neither the machine's own /etc/localtime
// nor its $TZ affects the result.
TEST_P(LocalZone, IsNamedAsTheCLibraryReadsIt) {
    const ZoneNameRow& row = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A /etc/localtime that links, through a link of tzdata's, to a zone.
    const QString localtime = folder.filePath(QStringLiteral("localtime"));
    // US/Eastern is itself a link in tzdata. The expected name is the one that localtime points
    // to, so links must not be followed all the way to America/New_York at this stage.
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/zoneinfo/US/Eastern"), localtime));
    EXPECT_EQ(LocalZoneName(row.tz, "/usr/share/zoneinfo", localtime.toStdString(), "/nonexistent"),
              QString::fromLatin1(row.expected));
}

// A leading colon, the zoneinfo folder and its posix subfolder are stripped to leave the bare zone
// name. A POSIX rule such as "GMT+8" names no file and is kept as written, and so is a path
// outside the zoneinfo folder.
INSTANTIATE_TEST_SUITE_P(
    Rows, LocalZone,
    ::testing::Values(ZoneNameRow{"Unset", nullptr, "US/Eastern"},
                      ZoneNameRow{"Empty", "", "UTC"},
                      ZoneNameRow{"AreaCity", "America/Los_Angeles", "America/Los_Angeles"},
                      ZoneNameRow{"Colon", ":America/Los_Angeles", "America/Los_Angeles"},
                      ZoneNameRow{"Path", "/usr/share/zoneinfo/America/Los_Angeles", "America/Los_Angeles"},
                      ZoneNameRow{"ColonPath", ":/usr/share/zoneinfo/Europe/Kiev", "Europe/Kiev"},
                      ZoneNameRow{"PosixFolder", "/usr/share/zoneinfo/posix/Asia/Tehran", "Asia/Tehran"},
                      ZoneNameRow{"PosixRule", "GMT+8", "GMT+8"},
                      ZoneNameRow{"PosixRuleWithSummer", "XST5XDT,M3.2.0,M11.1.0", "XST5XDT,M3.2.0,M11.1.0"},
                      ZoneNameRow{"NotAZoneFile", "/etc/passwd", "/etc/passwd"}),
    [](const auto& info) { return std::string(info.param.name); });

// ----- the system clock: offsets as date(1) gives them

struct OffsetRow {
    const char* name;
    const char* tz;
    long long unixSeconds;
    // Positive to the east of Greenwich, so Los Angeles in winter is -28800.
    long long offsetSeconds;
};

class SystemClockOffsets : public ::testing::TestWithParam<OffsetRow> {};

// $TZ belongs to the whole process, so it is set just for the one reading and put back before the
// check; later tests then see the zone they started with.
TEST_P(SystemClockOffsets, AreTheCLibrarys) {
    const OffsetRow& row = GetParam();
    const QByteArray saved = qgetenv("TZ");
    // qgetenv gives an empty array both for an unset variable and for an empty one. The difference
    // matters when restoring, because an empty $TZ means UTC and an unset one means local time.
    const bool had = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", row.tz);
    const SystemClock clock;
    const auto offset = clock.UtcOffsetAt(Instant{seconds{row.unixSeconds}});
    if (had) qputenv("TZ", saved); else qunsetenv("TZ");
    EXPECT_EQ(offset.count(), row.offsetSeconds);
}

// 2026-12-14 17:30 PST is 1797298200; 2026-09-06 04:30 UTC is 1788669000.
INSTANTIATE_TEST_SUITE_P(
    Rows, SystemClockOffsets,
    ::testing::Values(OffsetRow{"AreaCity", "America/Los_Angeles", 1797298200, -8 * 3600},
                      OffsetRow{"Path", "/usr/share/zoneinfo/America/Los_Angeles", 1797298200, -8 * 3600},
                      OffsetRow{"GmtPlusEightIsWestOfGreenwich", "GMT+8", 1797298200, -8 * 3600},
                      OffsetRow{"UtcPlusThreeIsWestOfGreenwich", "UTC+3", 1797298200, -3 * 3600},
                      OffsetRow{"Est5EdtInWinter", "EST5EDT", 1797298200, -5 * 3600},
                      OffsetRow{"SantiagoAfterItsGap", "America/Santiago", 1788669000, -3 * 3600},
                      OffsetRow{"SantiagoBeforeItsGap", "America/Santiago", 1788669000 - 3600, -4 * 3600},
                      // Before zones, London kept its mean time: −0:01:15.
                      OffsetRow{"LondonIn1844", "Europe/London", -3969236668, -75}),
    [](const auto& info) { return std::string(info.param.name); });

// ----- standard time, from the zone's own flags, read alike through the C
// library ($TZ) and through Qt (a run at a chosen city)

struct StandardRow {
    const char* name;
    const char* zone;
    std::chrono::sys_days day;  // read at 12:00 UT
    // Checked as well as the standard time, so that a change in the installed zone data shows up
    // as a wrong clock and not as a fault in the reckoning of standard time.
    int clockMinutes;           // the clock then, to show the row is the case it names
    int standardMinutes;
};

class StandardTime : public ::testing::TestWithParam<StandardRow> {};

// The same instant is put to both clocks, and both have to agree on the clock time and on the
// standard time. All four readings are taken before $TZ is restored, and only then compared.
TEST_P(StandardTime, IsTheZonesOwnWhateverTheSeason) {
    const StandardRow& row = GetParam();
    const Instant noon = Instant{row.day} + hours{12};
    const QByteArray saved = qgetenv("TZ");
    const bool had = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", row.zone);
    const SystemClock system;
    const auto clock = system.UtcOffsetAt(noon);
    const auto standard = system.StandardOffsetAt(noon);
    // $TZ is moved to UTC before the ZoneClock is asked, so its answers have to come from the zone
    // named in its constructor. Otherwise it could pass by reading the C library's local zone.
    qputenv("TZ", "UTC");
    const ZoneClock zone(system, QString::fromLatin1(row.zone), astro::Place{0, 0});
    const auto qtClock = zone.UtcOffsetAt(noon);
    const auto qtStandard = zone.StandardOffsetAt(noon);
    if (had) qputenv("TZ", saved); else qunsetenv("TZ");
    EXPECT_EQ(clock, minutes{row.clockMinutes});
    EXPECT_EQ(standard, minutes{row.standardMinutes}) << "through the C library";
    EXPECT_EQ(qtClock, minutes{row.clockMinutes});
    EXPECT_EQ(qtStandard, minutes{row.standardMinutes}) << "through Qt";
}

using std::chrono::year;
// These rows rule out simple shortcuts. The smaller offset of the year fails for Casablanca, which
// stands at 0 on 1 January 2031 while its standard is 60. Always taking off an hour of summer time
// fails for London in 1943, at 120 with a standard of 0. One value for a whole zone fails for
// Volgograd, which goes from 180 to 240.
INSTANTIATE_TEST_SUITE_P(
    Rows, StandardTime,
    ::testing::Values(
        // Morocco keeps +01 and puts its clocks back for Ramadan, which in
        // 2030 and 2031 covers the first of January.
        StandardRow{"CasablancaInMay2030", "Africa/Casablanca", year{2030} / 5 / 28, 60, 60},
        StandardRow{"CasablancaInMay2031", "Africa/Casablanca", year{2031} / 5 / 29, 60, 60},
        StandardRow{"CasablancaInRamadan2031", "Africa/Casablanca", year{2031} / 1 / 1, 0, 60},
        StandardRow{"ElAaiunInMay2030", "Africa/El_Aaiun", year{2030} / 5 / 28, 60, 60},
        // Ireland's law calls its summer time standard; its winter is taken as standard, as now.
        StandardRow{"DublinInSummer", "Europe/Dublin", year{2026} / 5 / 29, 60, 0},
        StandardRow{"DublinInWinter", "Europe/Dublin", year{2026} / 11 / 28, 0, 0},
        StandardRow{"LondonInSummer", "Europe/London", year{2026} / 5 / 29, 60, 0},
        // Six years without going back to Greenwich.
        StandardRow{"LondonInTheWar", "Europe/London", year{1943} / 5 / 29, 120, 0},
        StandardRow{"SydneyInItsSummer", "Australia/Sydney", year{2026} / 11 / 28, 660, 600},
        StandardRow{"TokyoWithoutSummerTime", "Asia/Tokyo", year{2026} / 5 / 29, 540, 540},
        // Volgograd's standard went from +03 to +04 on 28 October 2018.
        StandardRow{"VolgogradBeforeItsChange", "Europe/Volgograd", year{2018} / 5 / 29, 180, 180},
        StandardRow{"VolgogradAfterItsChange", "Europe/Volgograd", year{2018} / 11 / 28, 240, 240}),
    [](const auto& info) { return std::string(info.param.name); });

// ----- the settings

struct LoadRow {
    const char* name;
    QMap<QString, QString> stored;
    SunsetStart expected;
    // The rows are written before any store exists, so the test puts the real location in place of
    // FILE.
    QStringList warnings;  // with "FILE" for the store's location
};

class SunsetSettings : public ::testing::TestWithParam<LoadRow> {};

// One load is judged by two results, the place that was accepted and the complete list of
// warnings, so a value that is dropped without a word fails as surely as a wrong one.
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

// Latitude and longitude stand or fall together: with latitude 91 the good longitude 10 is dropped
// as well, since half a place has no sunset. Both blank means the time zone's place and brings no
// warning, while only one blank is reported with an empty value. The limits are 90 degrees for
// latitude and 180 for longitude, and the name is trimmed.
INSTANTIATE_TEST_SUITE_P(
    Rows, SunsetSettings,
    ::testing::Values(
        LoadRow{"Nothing", {}, SunsetStart{}, {}},
        LoadRow{"OnWithPlace",
                {{"Day Starts At Sunset", "True"}, {"Latitude", "51.5"}, {"Longitude", "-0.1253"}},
                SunsetStart{true, 51.5, -0.1253, {}, {}},
                {}},
        LoadRow{"OnFromTheTimeZone",
                {{"Day Starts At Sunset", "true"}, {"Latitude", ""}, {"Longitude", " "}},
                SunsetStart{true, std::nullopt, std::nullopt, {}, {}},
                {}},
        LoadRow{"DamagedFlag",
                {{"Day Starts At Sunset", "at dusk"}},
                SunsetStart{},
                {"setting \"Day Starts At Sunset\" in FILE is \"at dusk\", which is neither True, False nor "
                 "a number; using False"}},
        LoadRow{"LatitudeBeyondThePole",
                {{"Day Starts At Sunset", "1"}, {"Latitude", "91"}, {"Longitude", "10"}},
                SunsetStart{true, std::nullopt, std::nullopt, {}, {}},
                {"setting \"Latitude\" in FILE is \"91\", which is not a number of degrees from -90 to 90; "
                 "using the time zone's place"}},
        LoadRow{"LongitudeInDegreesAndMinutes",
                {{"Day Starts At Sunset", "True"}, {"Latitude", "51.5"}, {"Longitude", "0°07′W"}},
                SunsetStart{true, std::nullopt, std::nullopt, {}, {}},
                {"setting \"Longitude\" in FILE is \"0°07′W\", which is not a number of degrees from -180 to "
                 "180; using the time zone's place"}},
        LoadRow{"HalfAPlace",
                {{"Day Starts At Sunset", "True"}, {"Latitude", "51.5"}},
                SunsetStart{true, std::nullopt, std::nullopt, {}, {}},
                {"setting \"Longitude\" in FILE is \"\", which is not a number of degrees from -180 to 180; "
                 "using the time zone's place"}},
        LoadRow{"CityChosenByName",
                {{"Place", " Mumbai, Maharashtra, India "}, {"Latitude", "19.0728"}, {"Longitude", "72.8826"}},
                SunsetStart{false, 19.0728, 72.8826, "Mumbai, Maharashtra, India", {}},
                {}},
        // The name belongs to the coordinates: alone it names no place.
        LoadRow{"CityWithoutCoordinates",
                {{"Day Starts At Sunset", "True"}, {"Place", "Mumbai, Maharashtra, India"}},
                SunsetStart{true, std::nullopt, std::nullopt, {}, {}},
                {}},
        // A damaged place spoils nothing while the day begins at midnight.
        LoadRow{"DamagedPlaceWhileOff",
                {{"Day Starts At Sunset", "False"}, {"Latitude", "north"}, {"Longitude", "1"}},
                SunsetStart{false, std::nullopt, std::nullopt, {}, {}},
                {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The three cases share one store, and their order matters: the second has no name or zone and the
// third no place at all, so whatever an earlier case wrote has to be cleared by the next write or
// it would be read back.
TEST(SunsetSettings, WrittenAndReadBackAlike) {
    FakeHost fake(CivilDate::FromYmd(2026, 12, 11));
    for (const SunsetStart& sunset : {SunsetStart{true, 19.0728, 72.8826, "Mumbai, Maharashtra, India", "Asia/Kolkata"},
                                      SunsetStart{true, -33.8667, 151.2167, {}, {}}, SunsetStart{false, {}, {}, {}, {}}}) {
        WriteSunsetStart(fake.store, sunset);
        // Commit returns nullopt on success, as SaveSettings does. ASSERT stops the test here,
        // since reading back after a failed commit would prove nothing.
        ASSERT_EQ(fake.store.Commit(), std::nullopt);
        SunsetStart read;
        // With the default argument a damaged place is passed over while the flag is off, as the
        // row DamagedPlaceWhileOff shows, and the third case here is off.
        EXPECT_TRUE(LoadSunsetStart(fake.store, read, PlaceWarnings::Always).isEmpty());
        EXPECT_EQ(read, sunset);
    }
    EXPECT_EQ(fake.store.values["Latitude"], "");
}

// Signs become hemisphere letters and the degrees are rounded to two places, so -0.125278 is shown
// as 0.13° W. The zone or the city's name goes in front with a comma, and with neither the
// coordinates stand alone.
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
// The rows step a minute to either side of this moment, so the program's own reckoning may differ
// from it by some seconds without changing a result.
const Instant kLondonSunset{seconds{1797004282}};
// Midnight in Universal Time, to which the rows add hours. London's clocks agree with it in
// December.
const Instant kUtcDay{std::chrono::sys_days{std::chrono::year{2026} / 12 / 11}};

struct RunRow {
    const char* name;
    QList<QByteArray> arguments;
    QMap<QString, QString> stored;
    // Left empty in rows whose --at gives the moment, so that those rows do not lean on the
    // clock's present time.
    std::optional<Instant> now;
    // The default holds only for a row that ends before this field. A {} written in this position
    // gives an empty name, not London.
    QString zone = QStringLiteral("Europe/London");
    // No value stands for a zone that tzdata's tables do not place, such as UTC; the day then
    // begins at 18:00, with a warning.
    std::optional<astro::Place> zonePlace = kLondon;
    QByteArray output = {};
    QStringList warnings = {};
    // Given where the clock's offset matters to the row: for the change of clocks in Santiago and
    // for a clock that already keeps Indian time.
    UtcOffsetAt offsets = {};
};

class SunsetRun : public ::testing::TestWithParam<RunRow> {};

// The whole run is tested, from raw arguments to written bytes: options are read, settings loaded,
// the place and its sunset found and the text printed. Warnings go to the messages and not into
// the output, so a script that reads the output still gets just the date.
TEST_P(SunsetRun, GivesTheDayThatHasBegun) {
    const RunRow& row = GetParam();
    FakeHost fake(CivilDate::FromYmd(2026, 12, 11));
    fake.store.values = row.stored;
    fake.clock.now = row.now;
    fake.clock.zone = row.zone;
    fake.clock.zonePlace = row.zonePlace;
    fake.clock.offsets = row.offsets;
    RecordingOutput output;
    RecordingPreferences preferences;
    testing::RecordingFailureReport failures;
    QStringList expected;
    for (const QString& line : row.warnings) expected << QString(line).replace("FILE", fake.store.Location());

    testing::FakePlaceFinder places;

    // Status 0 is expected in every row, also in those that warn, because falling back to 18:00 or
    // to the zone's place still gives a date.
    EXPECT_EQ(RunCommandLine(row.arguments, fake.host, EntryHost{output, preferences, failures, &places}), 0);
    // Comparing as QString makes a mismatch print readable letters in place of escaped UTF-8
    // bytes.
    EXPECT_EQ(QString::fromUtf8(output.written), QString::fromUtf8(row.output));
    EXPECT_EQ(fake.messages.warnings, expected);
}

const QMap<QString, QString> kOn{{"Day Starts At Sunset", "True"}};
constexpr astro::Place kSantiago{-33.45, -70.6667};
// Midnight at four hours behind Greenwich is 04:00 UT, the moment at which the clocks jump to
// 01:00.
const Instant kSantiagoMidnight{std::chrono::sys_days{std::chrono::year{2026} / 9 / 6} + hours{4}};
// The offset is -4 hours before the change and -3 from that moment on, so local times from 00:00
// to 00:59 on 6 September do not exist. A wrong choice of offset for 00:30 would land at 23:30 on
// the 5th and lose a day.
const UtcOffsetAt kSantiagoSpring = [](Instant moment) {
    return moment < kSantiagoMidnight ? seconds{hours{-4}} : seconds{hours{-3}};
};
const QMap<QString, QString> kOnDual{{"Day Starts At Sunset", "True"}, {"Dual Dates", "True"}};
// Has no sunset flag, so the rows that use it turn the sunset on with --sunset. The stored zone is
// what makes --at mean Mumbai's clock.
const QMap<QString, QString> kMumbaiStored{{"Place", "Mumbai, Maharashtra, India"}, {"Latitude", "19.0728"},
                                           {"Longitude", "72.8826"}, {"Time Zone", "Asia/Kolkata"}};
// The same place without its name, to show that coordinates and zone are enough.
const QMap<QString, QString> kMumbaiOnDual{{"Day Starts At Sunset", "True"}, {"Dual Dates", "True"},
                                           {"Latitude", "19.0728"}, {"Longitude", "72.8826"},
                                           {"Time Zone", "Asia/Kolkata"}};
// Coordinates without a stored zone, as settings saved before zones were kept have them.
const QMap<QString, QString> kOnInSydney{
    {"Day Starts At Sunset", "True"}, {"Latitude", "-33.8667"}, {"Longitude", "151.2167"}};

// 11 December is the last day of Qawl, so crossing the sunset changes both the day and the month,
// and the two answers cannot be confused. In PlaceSunsetByTheSetting the moment is 13:51 GMT,
// which is 19:21 in Mumbai and past its sunset at about 18:02, though London's is two hours away.
// In StoredWithoutZoneKeepsANearClock longitude 72.88 puts the sun 4 h 52 min ahead of Greenwich,
// within 38 minutes of the clock's 5 h 30 min.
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
        // Santiago puts its clocks forward at midnight: 00:30 is the same
        // moment as 01:30, still 6 September (and before the sunset).
        RunRow{"AtInAGapAtMidnightKeepsItsDate", {"--print", "--at", "2026-09-06 00:30"}, {}, {},
               "America/Santiago", std::nullopt, "18 Asmá' 183 BE\n", {}, kSantiagoSpring},
        RunRow{"AtInAGapAtMidnightDualDates", {"--print", "--at", "2026-09-06 00:30"}, kOnDual, {},
               "America/Santiago", kSantiago, "short 2026-9-6, 18 Asmá' 183 BE\n", {}, kSantiagoSpring},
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
        // A stored place is read on its own clock as --place is: 17:55 in
        // Mumbai is before its sunset, though 17:55 in London is after it.
        RunRow{"StoredPlaceBeforeItsSunsetOnItsClock", {"--print", "--sunset", "--at", "2026-12-11 17:55"},
               kMumbaiStored, {}, {}, kLondon, "19 Qawl 183 BE\n"},
        RunRow{"StoredPlaceAfterItsSunsetOnItsClock", {"--print", "--sunset", "--at", "2026-12-11 18:10"},
               kMumbaiStored, {}, {}, kLondon, "1 Masá'il 183 BE\n"},
        // 20:00 GMT is 01:30 on the 12th in Mumbai: the civil date is the city's.
        RunRow{"StoredPlaceKeepsItsOwnDateAtSunset", {"--print"}, kMumbaiOnDual, kUtcDay + hours{20}, {}, kLondon,
               "short 2026-12-12, 1 Masá'il 183 BE\n"},
        // Stored before zones were: the clock's own zone is near Mumbai's sun time.
        RunRow{"StoredWithoutZoneKeepsANearClock", {"--print", "--sunset", "--at", "2026-12-11 17:55"},
               {{"Latitude", "19.0728"}, {"Longitude", "72.8826"}}, {}, "Asia/Kolkata", std::nullopt,
               "19 Qawl 183 BE\n", {}, [](Instant) { return seconds{hours{5} + minutes{30}}; }},
        RunRow{"DamagedLatitudeUsesTheZone", {"--print"},
               {{"Day Starts At Sunset", "True"}, {"Latitude", "x"}, {"Longitude", "151"}},
               kLondonSunset + minutes{1}, {}, kLondon, "1 Masá'il 183 BE\n",
               {"setting \"Latitude\" in FILE is \"x\", which is not a number of degrees from -90 to 90; "
                "using the time zone's place"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadRow {
    const char* name;
    QList<QByteArray> arguments;
    // The exact text shown to the user, compared whole, so rewording a message means changing its
    // row here.
    QString problem;
};

class SunsetOptions : public ::testing::TestWithParam<BadRow> {};

// Contradictions and bad values are caught while the options are read, before any clock, store or
// clipboard comes into it.
TEST_P(SunsetOptions, RefuseWhatCannotBeMeant) {
    const OptionRequest request = ReadOptions(GetParam().arguments);
    EXPECT_EQ(request.action, OptionRequest::Action::BadValue);
    EXPECT_EQ(request.problem, GetParam().problem);
}

// The messages separate three faults of --at: text of the wrong form, a time that fits the form
// but does not exist, and a date that does not exist. "24:00" is refused rather than taken as
// midnight of the next day, and for 30 February only the date is quoted, since the time is sound.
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

// The time is kept as a civil date and a minute of the day, without an offset, because the zone in
// which it is read depends on --place and on the settings.
TEST(SunsetOptions, AtIsALocalTime) {
    const OptionRequest request = ReadOptions({"--print", "--at", "2026-06-22 00:03", "--sunset"});
    ASSERT_EQ(request.action, OptionRequest::Action::Print);
    // The ASSERT guards the lines below, which reach through request.stamp.at.
    ASSERT_TRUE(request.stamp.at.has_value());
    EXPECT_EQ(request.stamp.at->date, CivilDate::FromYmd(2026, 6, 22));
    // 00:03 is minute 3, so the day's first minute counts as 0 and 23:59 is 1439.
    EXPECT_EQ(request.stamp.at->minuteOfDay, 3);
    // The switch overrides the stored setting for this run only; with neither --sunset nor
    // --no-sunset the stored flag decides, as the rows of SunsetRun show.
    EXPECT_EQ(request.stamp.sunset, true);
}

}  // namespace
}  // namespace orvadel

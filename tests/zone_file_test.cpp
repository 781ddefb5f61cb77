// SPDX-License-Identifier: GPL-3.0-or-later
// The zone file the C library would read, checked before it reads it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "system/zone_file_check.h"

namespace orvadel {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened comes back as empty bytes, just as an empty file does, so callers
// cannot tell the two apart.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kLondon = FileBytes(QStringLiteral("/usr/share/zoneinfo/Europe/London"));

// TZif keeps its numbers with the high byte first, whatever the machine's own order. The shift
// walks 24, 16, 8, 0, so 300 (0x12C) becomes 00 00 01 2C. It has to be signed: the loop ends when
// it reaches -8.
QByteArray BigEndian(std::uint32_t value) {
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

// A version 1 file of one change of the clocks to one local time type:
// `index` is the type the change names, `abbreviation` where its name begins.
QByteArray VersionOne(unsigned char index, unsigned char abbreviation) {
    // Magic, then a zero version byte and fifteen reserved bytes: 20 in all, which is where the
    // six counts begin.
    QByteArray file = QByteArray("TZif") + QByteArray(16, '\0');
    // In the header's order: UT flags, standard time flags, leap seconds, changes, types,
    // abbreviation characters. These must agree with the bytes appended below, which make the file
    // 44 + 4 + 1 + 6 + 4 = 59 bytes long.
    for (const std::uint32_t count : {0u, 0u, 0u, 1u, 1u, 4u}) file += BigEndian(count);  // isut .. chars
    file += BigEndian(0);                 // the change, at 1970
    file += static_cast<char>(index);     // to this type
    // One six-byte type record: offset from UTC (four bytes), daylight saving flag, and index into
    // the abbreviation characters.
    file += BigEndian(0) + QByteArray(1, '\0') + QByteArray(1, static_cast<char>(abbreviation));
    // The explicit length 4 takes in the terminating NUL, which the count of characters includes.
    file += QByteArray("UTC", 4);
    return file;
}

// Where London's 64-bit header begins: after its header and 32-bit block.
qsizetype SecondHeader(const QByteArray& file) {
    const auto count = [&](int index) {
        std::uint32_t value = 0;
        // Without the cast a byte of 0x80 or more could be sign-extended and spoil the higher bits
        // of the sum.
        for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(file[20 + 4 * index + i]);
        return static_cast<qsizetype>(value);
    };
    // Each count is weighted by the size of its records in a 32-bit block: a change takes 4 bytes
    // of time and 1 of type, a type 6, a leap second 8, characters and flags 1 each. For the file
    // VersionOne makes this gives 44 + 5 + 6 + 4 = 59, its whole length.
    return 44 + count(3) * 5 + count(4) * 6 + count(5) + count(2) * 8 + count(1) + count(0);
}

// Zeroes the type count, the fifth of the second header's counts, in a copy of the file. The
// length and the whole first block stay as they were, so only a check that reads on into the
// 64-bit part can refuse the result.
QByteArray WithoutTypes(QByteArray file) {
    const qsizetype at = SecondHeader(file);
    file.replace(at + 20 + 4 * 4, 4, BigEndian(0));
    return file;
}

struct DamageRow {
    const char* name;
    QByteArray bytes;
    std::optional<QString> damage;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's own namespace.
// A failure then shows the row's name instead of a dump of its contents.
void PrintTo(const DamageRow& row, std::ostream* out) { *out << row.name; }

class ZoneFileBytes : public ::testing::TestWithParam<DamageRow> {};

TEST_P(ZoneFileBytes, AreSoundOrSayWhatIsWrong) {
    ASSERT_GT(kLondon.size(), 1000) << "tzdata's Europe/London";
    EXPECT_EQ(ZoneFileDamage(GetParam().bytes), GetParam().damage);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ZoneFileBytes,
    ::testing::Values(
        DamageRow{"tzdata_s_London", kLondon, std::nullopt},
        DamageRow{"a_sound_file_of_version_1", VersionOne(0, 0), std::nullopt},
        DamageRow{"TZif_and_zeros", QByteArray("TZif") + QByteArray(40, '\0'), "it holds no local time types"},
        DamageRow{"TZif_alone", "TZif", "it is cut short"},
        DamageRow{"empty", "", "it is cut short"},
        DamageRow{"cut_in_its_first_block", kLondon.left(100), "it is cut short"},
        DamageRow{"cut_before_its_second_header", kLondon.left(SecondHeader(kLondon) + 10), "it is cut short"},
        DamageRow{"cut_in_its_second_block", kLondon.left(kLondon.size() - 200), "it is cut short"},
        DamageRow{"without_its_footer", kLondon.left(kLondon.lastIndexOf('\n', kLondon.size() - 2)),
                  "it is cut short"},
        DamageRow{"a_second_block_of_no_types", WithoutTypes(kLondon), "it holds no local time types"},
        DamageRow{"a_text_file", "# zones\n", "it is not a TZif file"},
        DamageRow{"a_change_to_a_type_not_held", VersionOne(5, 0),
                  "a change of the clocks names a local time type it does not hold"},
        DamageRow{"an_abbreviation_not_held", VersionOne(0, 9),
                  "a local time type names an abbreviation it does not hold"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the check refuses, none of tzdata's own zones.
TEST(ZoneFileBytes, EveryZoneOfTheSystemIsSound) {
    std::size_t zones = 0;
    std::error_code error;
    // With the error code a folder that cannot be opened gives an empty walk instead of an
    // exception; the count after the loop keeps such a walk from passing.
    for (const auto& entry : fs::recursive_directory_iterator("/usr/share/zoneinfo", error)) {
        if (!entry.is_regular_file()) continue;
        const QByteArray bytes = FileBytes(QString::fromStdString(entry.path().string()));
        if (!bytes.startsWith("TZif")) continue;  // the tables, tzdata.zi, leap-seconds.list
        ++zones;
        EXPECT_EQ(ZoneFileDamage(bytes), std::nullopt) << entry.path();
    }
    EXPECT_GT(zones, 300u);
}

struct FileRow {
    const char* name;
    // Unset and empty are different cases: the first leads to the local time file, the second to
    // Universal.
    std::optional<std::string> tz;  // nullopt: unset
    std::optional<std::string> file;  // under the folder, or absolute; nullopt: none read
};

void PrintTo(const FileRow& row, std::ostream* out) { *out << row.name; }

class ZoneFileOfTz : public ::testing::TestWithParam<FileRow> {};

TEST_P(ZoneFileOfTz, IsTheOneGlibcReads) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const fs::path base = folder.path().toStdString();
    fs::create_directories(base / "Europe");
    // Empty files are enough, since this test asks only which path is chosen. EST5EDT is left out
    // on purpose, so that its row finds no file.
    for (const char* name : {"Europe/London", "Universal", "localtime"}) QFile(QString::fromStdString((base / name).string())).open(QIODevice::WriteOnly);
    const auto file = ZoneFileOf(GetParam().tz ? GetParam().tz->c_str() : nullptr, base, base / "localtime");
    if (!GetParam().file) {
        EXPECT_EQ(file, std::nullopt);
        return;
    }
    const fs::path expected = GetParam().file->starts_with('/') ? fs::path(*GetParam().file) : base / *GetParam().file;
    EXPECT_EQ(file, std::optional<fs::path>(expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, ZoneFileOfTz,
                         ::testing::Values(FileRow{"unset_the_local_time_file", std::nullopt, "localtime"},
                                           FileRow{"empty_Universal", "", "Universal"},
                                           FileRow{"a_name_under_the_folder", "Europe/London", "Europe/London"},
                                           FileRow{"a_colon_before_the_name", ":Europe/London", "Europe/London"},
                                           FileRow{"a_colon_alone_reads_nothing", ":", std::nullopt},
                                           FileRow{"a_rule_with_no_file", "EST5EDT", std::nullopt},
                                           FileRow{"an_absolute_path", "/usr/share/zoneinfo/Europe/London",
                                                   "/usr/share/zoneinfo/Europe/London"}),
                         [](const auto& info) { return std::string(info.param.name); });

// $TZ and $TZDIR as they were, whatever the test did to them.
class Environment {
public:
    // The values are copied into strings because a later setenv may invalidate the pointer getenv
    // returned.
    Environment() : tz_(Get("TZ")), tzdir_(Get("TZDIR")) {}
    ~Environment() {
        Put("TZ", tz_);
        Put("TZDIR", tzdir_);
        // The C library keeps the zone it last loaded, so restoring the variables alone would
        // leave later tests on the old one. Declared first in a test, this object is destroyed
        // last, after the temporary folder is gone.
        tzset();
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Put(const char* name, const std::optional<std::string>& value) {
        // A variable that was unset must be unset again, as an empty TZ has a meaning of its own.
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    std::optional<std::string> tz_, tzdir_;
};

TEST(LocalTime, ADamagedZoneIsReplacedByUtcBeforeTheCLibraryReadsIt) {
    const Environment restored;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir(folder.path()).mkpath(QStringLiteral("Bad"));
    QFile zeros(folder.filePath(QStringLiteral("Bad/Zeros")));
    ASSERT_TRUE(zeros.open(QIODevice::WriteOnly));
    zeros.write(QByteArray("TZif") + QByteArray(40, '\0'));
    zeros.close();
    // TZDIR makes the relative name Bad/Zeros resolve inside the temporary folder.
    setenv("TZDIR", folder.path().toLocal8Bit().constData(), 1);
    setenv("TZ", "Bad/Zeros", 1);

    EXPECT_EQ(KeepLocalTimeSafe(), QStringLiteral("the time zone file %1/Bad/Zeros is damaged (it holds no local time "
                                                  "types); the dates and hours are reckoned in UTC")
                                       .arg(folder.path()));
    // The folder has no UTC of its own: the rule that needs no file.
    EXPECT_STREQ(std::getenv("TZ"), "UTC0");
    const std::time_t moment = 1'000'000'000;
    std::tm local{};
    // localtime_r need not look at TZ again by itself, so the offset also shows that
    // KeepLocalTimeSafe made the C library take up the new zone.
    ASSERT_NE(localtime_r(&moment, &local), nullptr);
    EXPECT_EQ(local.tm_gmtoff, 0);
    EXPECT_EQ(KeepLocalTimeSafe(), std::nullopt) << "UTC once placed is sound";
}

TEST(LocalTime, ASoundZoneIsLeftAsItIs) {
    const Environment restored;
    unsetenv("TZDIR");
    setenv("TZ", "Europe/London", 1);
    EXPECT_EQ(KeepLocalTimeSafe(), std::nullopt);
    EXPECT_STREQ(std::getenv("TZ"), "Europe/London");
}

// The offset local time keeps at `moment`, as the C library reads it.
long LocalOffset(std::time_t moment) {
    std::tm local{};
    // -1 second cannot be mistaken for the offsets the tests expect, 0 and 3600, so a failed
    // conversion fails the comparison.
    return localtime_r(&moment, &local) ? local.tm_gmtoff : -1;
}

// A zone file replaced under a running program, by a rename as timedatectl
// and package upgrades do: damaged, then repaired. Each check starts from the
// zone the process began with, so UTC stands in only while the damage lasts.
TEST(LocalTime, AZoneFileReplacedWhileRunningIsCheckedAgainAndFollowedOnceRepaired) {
    const Environment restored;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString zone = folder.filePath(QStringLiteral("localtime"));
    const auto replace = [&](const QByteArray& bytes) {
        QFile next(zone + QStringLiteral(".new"));
        ASSERT_TRUE(next.open(QIODevice::WriteOnly));
        next.write(bytes);
        // Closing flushes the bytes before the rename puts the file in place. Both names lie in
        // one folder, so the rename swaps the file in a single step and no reader finds it half
        // written.
        next.close();
        ASSERT_EQ(std::rename(next.fileName().toLocal8Bit().constData(), zone.toLocal8Bit().constData()), 0);
    };
    ASSERT_FALSE(kLondon.isEmpty());
    replace(kLondon);
    unsetenv("TZDIR");
    setenv("TZ", zone.toLocal8Bit().constData(), 1);
    const std::time_t summer = 1'780'000'000;  // June 2026: London an hour ahead
    const QString damaged = QStringLiteral("the time zone file %1 is damaged (it holds no local time types); the dates "
                                           "and hours are reckoned in UTC")
                                .arg(zone);

    // TZ must be set before the guard is made, since the guard takes its starting zone from it.
    LocalTimeGuard guard;
    EXPECT_STREQ(guard.StartingTz(), zone.toLocal8Bit().constData());
    EXPECT_EQ(guard.Check(), std::nullopt);
    EXPECT_EQ(LocalOffset(summer), 3600);

    replace(QByteArray("TZif") + QByteArray(40, '\0'));
    EXPECT_EQ(guard.Check(), damaged);
    EXPECT_STREQ(std::getenv("TZ"), "UTC");
    EXPECT_EQ(LocalOffset(summer), 0);
    // No message can mean a sound zone or damage already reported, so TZ is checked as well to
    // tell which.
    EXPECT_EQ(guard.Check(), std::nullopt) << "the same damage is said once";
    EXPECT_STREQ(std::getenv("TZ"), "UTC") << "and UTC still stands in";

    replace(kLondon);
    // TZ says UTC by now, so the guard can only return to the file through the starting zone it
    // remembers. The repair itself brings no message.
    EXPECT_EQ(guard.Check(), std::nullopt);
    EXPECT_STREQ(std::getenv("TZ"), zone.toLocal8Bit().constData());
    EXPECT_EQ(LocalOffset(summer), 3600) << "the repaired file is followed again";

    // The same bytes and the same message as the first time: the repair in between must have
    // cleared what the guard remembered as already said.
    replace(QByteArray("TZif") + QByteArray(40, '\0'));
    EXPECT_EQ(guard.Check(), damaged) << "damaged anew after a repair: said again";
}

}  // namespace
}  // namespace orvadel

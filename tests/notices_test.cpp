// SPDX-License-Identifier: GPL-3.0-or-later
// The indicator's notices: what the plan gives at a place and when, that its
// hours are the listings' own, and the keeper that gives each once and only
// while its day runs, over a record kept in a real file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <cstdio>
#include <memory>

#include "compose/compose.h"
#include "desktop/program_notice_sender.h"
#include "interfaces/notify_program.h"
#include "listings/fast_listing.h"
#include "listings/observance_listing.h"
#include "notices/notice_keeper.h"
#include "notices/notice_plan.h"
#include "notices/notice_plan_source.h"
#include "notices/notice_record.h"
#include "tests/doubles/fake_host.h"
#include "tests/doubles/recording_notice_sender.h"

namespace orvadel {
namespace {

using std::chrono::seconds;
using testing::MemoryStore;
using testing::RecordingMessages;
using testing::RecordingNoticeSender;

// Checks notices from the plan to their delivery. Plans made for fixed places are asked which
// notices fall in a span of time, and the answers are held against written rows or against the
// printed listings. A keeper is then ticked at chosen instants, with a double taking what it sends
// and a record file in a temporary folder remembering what was given. After that the sender that
// starts a program is run against a small shell script, and last come the settings. Times are
// written on a place's own clock, and At and Local turn them into instants and back.
UtcOffsetAt ZoneOffsets(const char* zone) {
    // The zone is looked up once and copied into the returned function, which therefore stays
    // usable after this call has ended.
    const QTimeZone tz(zone);
    return [tz](Instant moment) {
        return seconds{tz.offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment.time_since_epoch().count(), Qt::UTC))};
    };
}

// Leaves summer time out, where ZoneOffsets counts it in: for Jerusalem in May this gives two
// hours and the other three. Hours worded in standard time need it.
StandardOffsetAt ZoneStandard(const char* zone) {
    const QTimeZone tz(zone);
    return [tz](Instant moment) {
        return seconds{
            tz.standardTimeOffset(QDateTime::fromSecsSinceEpoch(moment.time_since_epoch().count(), Qt::UTC))};
    };
}

// The rows below hold pointers to these places, so they live as long as the program.
const ListingPlace kHaifa{astro::Place{32.82, 34.99}, "Haifa", "Asia/Jerusalem", ZoneOffsets("Asia/Jerusalem"),
                          ZoneStandard("Asia/Jerusalem")};
// In the polar day from 18 May to 24 July 2026.
const ListingPlace kTromso{astro::Place{69.6492, 18.9553}, "Tromsø", "Europe/Oslo", ZoneOffsets("Europe/Oslo"),
                           ZoneStandard("Europe/Oslo")};
// Without coordinates there is no sunset to reckon, but the zone still gives the clock on which
// 18:00 is told.
const ListingPlace kNowhere{std::nullopt, "no known place", "Europe/London", ZoneOffsets("Europe/London"),
                            ZoneStandard("Europe/London")};

// "2026-05-23 19:38" on the place's clock.
Instant At(const char* local, const ListingPlace& place) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    // Five numbers have to be read; a mistyped time is reported here with its text and not as a
    // puzzling difference later.
    EXPECT_EQ(std::sscanf(local, "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute), 5) << local;
    const auto date = std::chrono::year{year} / month / day;
    // A wall-clock time, not yet tied to any zone; the place's offset makes an instant of it
    // below. 19:38 in Haifa in May, three hours ahead of UTC, becomes 16:38 UTC.
    const std::chrono::local_seconds clock{std::chrono::local_days{date}.time_since_epoch() + std::chrono::hours{hour} +
                                           std::chrono::minutes{minute}};
    return InstantOfLocal(clock, place.offset);
}

std::string Local(Instant moment, const ListingPlace& place) {
    const auto local = LocalMinute(moment, place.offset);
    // Cuts the time of day off the local time, so the date is the one on the place's calendar and
    // not the one in UTC.
    const auto day = std::chrono::floor<std::chrono::days>(local);
    // Only the type changes here: the local day is passed on as a system day with the same count,
    // and nothing is shifted.
    return IsoDate(std::chrono::sys_days{day.time_since_epoch()}).toStdString() + " " +
           ClockTime(moment, place.offset).toStdString();
}

// The calendar is fixed to the equinox one for all plans made here, so the listings compared with
// them have to be asked for with the same.
NoticePlan PlanAt(const ListingPlace& place, NoticeLead lead, bool fast = false) {
    return NoticePlan{NoticeSettings{lead, fast}, BadiCalendar::Equinox, place};
}

// "2026-05-23 19:38 Declaration of the Báb | …", the body as given when due.
std::vector<std::string> Planned(const NoticePlan& plan, Instant from, Instant to) {
    std::vector<std::string> lines;
    // The body is made as though the notice were given at the very moment it is due. Given later,
    // a notice ahead would word its remaining time differently, which the keeper's rows check.
    for (const PlannedNotice& notice : NoticesBetween(plan, from, to))
        lines.push_back(Local(notice.at, plan.place) + " " + notice.summary.toStdString() + " | " +
                        NoticeBody(notice, plan, notice.at).toStdString());
    return lines;
}

struct PlanRow {
    const char* name;
    // A pointer to one of the places above, whose clock the times of the row are written on.
    const ListingPlace* place;
    NoticeLead lead;
    const char* from;  // on the place's clock
    const char* to;
    // The complete answer in order of time; an empty list means that nothing may be due in the
    // span.
    std::vector<std::string> expected;
};

void PrintTo(const PlanRow& row, std::ostream* out) { *out << row.name; }

class NoticePlanRows : public ::testing::TestWithParam<PlanRow> {};

TEST_P(NoticePlanRows, GiveTheDaysStartAtThePlace) {
    const PlanRow& row = GetParam();
    // Whole lists are compared, so a notice too many fails as surely as one missing.
    EXPECT_EQ(Planned(PlanAt(*row.place, row.lead), At(row.from, *row.place), At(row.to, *row.place)), row.expected);
}

// Two hours after the sunset at 19:38 is 21:38, still on the evening of Saturday the 23rd, though
// the day itself is dated the 24th.
const std::string kDeclarationAtHaifa =
    "Declaration of the Báb | Declaration of the Báb begins at 19:38\n"
    "commemorated about 21:38 Sat (2 h 00 min after sunset)";

// A lead adds a notice and does not replace the one at the start: 15 minutes before 19:38 is
// 19:23, an hour before is 18:38, and a day before is the 22nd at the hour of the start. Where the
// Sun does not set, or no place is known, the start is 18:00 and the body says which of the two it
// is.
INSTANTIATE_TEST_SUITE_P(
    Notices, NoticePlanRows,
    ::testing::Values(
        PlanRow{"AtItsStartInHaifa", &kHaifa, NoticeLead::AtStart, "2026-05-23 00:00", "2026-05-24 12:00",
                {"2026-05-23 19:38 " + kDeclarationAtHaifa}},
        PlanRow{"Off", &kHaifa, NoticeLead::Off, "2026-05-01 00:00", "2026-06-01 00:00", {}},
        PlanRow{"FifteenMinutesAhead", &kHaifa, NoticeLead::Minutes15, "2026-05-23 00:00", "2026-05-24 12:00",
                {"2026-05-23 19:23 Declaration of the Báb | Declaration of the Báb begins at 19:38, in 15 min",
                 "2026-05-23 19:38 " + kDeclarationAtHaifa}},
        PlanRow{"AnHourAhead", &kHaifa, NoticeLead::Hour1, "2026-05-23 00:00", "2026-05-24 12:00",
                {"2026-05-23 18:38 Declaration of the Báb | Declaration of the Báb begins at 19:38, in 1 h",
                 "2026-05-23 19:38 " + kDeclarationAtHaifa}},
        PlanRow{"ADayAhead", &kHaifa, NoticeLead::Day1, "2026-05-22 00:00", "2026-05-24 12:00",
                {"2026-05-22 19:38 Declaration of the Báb | Declaration of the Báb begins tomorrow at 19:38",
                 "2026-05-23 19:38 " + kDeclarationAtHaifa}},
        // Both ends of the span: a notice due at `to` is the next span's.
        PlanRow{"TheSpanHoldsItsStartNotItsEnd", &kHaifa, NoticeLead::AtStart, "2026-05-23 19:38",
                "2026-05-23 19:38", {}},
        PlanRow{"NoPlaceKnown", &kNowhere, NoticeLead::AtStart, "2026-05-23 00:00", "2026-05-24 12:00",
                {"2026-05-23 18:00 Declaration of the Báb | Declaration of the Báb begins at 18:00 (by the clock: "
                 "no place is known)"}},
        PlanRow{"NoSunsetInThePolarDay", &kTromso, NoticeLead::AtStart, "2026-05-23 00:00", "2026-05-24 12:00",
                {"2026-05-23 18:00 Declaration of the Báb | Declaration of the Báb begins at 18:00 (by the clock: "
                 "the Sun does not rise or set there that day)\n"
                 "commemorated about 20:00 Sat (2 h 00 min after 18:00, the Sun not setting)"}},
        PlanRow{"AFeast", &kHaifa, NoticeLead::AtStart, "2026-04-08 00:00", "2026-04-09 12:00",
                {"2026-04-08 19:05 Feast of Jalál | Feast of Jalál begins at 19:05"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The line of `listing` for `date`, which names the day.
QString ListingLine(const QByteArray& listing, const QString& date) {
    // The date has to open the line, so a line that merely mentions it further on is passed over.
    // The first match wins, and no match gives an empty string.
    for (const QString& line : QString::fromUtf8(listing).split('\n'))
        if (line.startsWith(date)) return line;
    return {};
}

// Every Holy Day's and Feast's notice of a year, at a place with summer time
// and at one without a sunset for weeks, tells the hour its listing prints.
TEST(NoticePlan, EveryStartIsTheHourTheListingsPrint) {
    // Haifa has summer time and a sunset all year; Tromsø has weeks without one, which brings the
    // 18:00 rule into the same comparison.
    for (const ListingPlace* place : {&kHaifa, &kTromso}) {
        SCOPED_TRACE(place->name.toStdString());
        const NoticePlan plan = PlanAt(*place, NoticeLead::AtStart);
        const QByteArray holyDays = HolyDayListing(183, BadiCalendar::Equinox, *place);
        const QByteArray feasts = FeastListing(183, BadiCalendar::Equinox, *place);
        // The span opens before the evening on which year 183 begins and closes before the evening
        // of the next Naw-Rúz, so each start of the year falls in it once.
        const auto notices = NoticesBetween(plan, At("2026-03-19 00:00", *place), At("2027-03-19 00:00", *place));
        // 29 in all. The count also guards the loop below, which would pass without a single check
        // on an empty list.
        EXPECT_EQ(notices.size(), 11u + 18u) << "eleven Holy Days, Naw-Rúz among them, and eighteen more Feasts";
        for (const PlannedNotice& notice : notices) {
            const QString date = IsoDate(notice.day.Days());
            SCOPED_TRACE(date.toStdString());
            // Holy Days are looked up first and the Feasts only when that listing has no line for
            // the date.
            QString line = ListingLine(holyDays, date);
            if (line.isEmpty()) line = ListingLine(feasts, date);
            // Skips the weekday after "begins" and captures the hour alone.
            const QRegularExpressionMatch begins = QRegularExpression(" begins \\w+ (\\d\\d:\\d\\d)").match(line);
            // An unmatched line would give an empty capture, and the checks below would then say
            // little, so the test stops with the line.
            ASSERT_TRUE(begins.hasMatch()) << line.toStdString();
            EXPECT_TRUE(notice.body.contains(" begins at " + begins.captured(1))) << notice.body.toStdString();
            // The body's words and the instant at which the notice falls due are separate values;
            // both have to agree with the listing.
            EXPECT_EQ(ClockTime(notice.at, place->offset), begins.captured(1));
            // Holds both ways: a day marked without a sunset must be told by the clock, and a day
            // with one must not.
            EXPECT_EQ(line.contains("(no sunset)"), notice.body.contains("by the clock")) << line.toStdString();
        }
    }
}

// The Fast's hours, each day at sunrise and at sunset, are the --fast listing's.
TEST(NoticePlan, TheFastsSunriseAndSunsetAreTheListingsHours) {
    for (const ListingPlace* place : {&kHaifa, &kNowhere}) {
        SCOPED_TRACE(place->name.toStdString());
        // With the lead off there are no notices of day starts, so what remains is the Fast's
        // alone.
        const NoticePlan plan = PlanAt(*place, NoticeLead::Off, true);
        const QByteArray listing = FastListing(183, BadiCalendar::Equinox, *place);
        const auto notices = NoticesBetween(plan, At("2027-03-01 00:00", *place), At("2027-03-21 00:00", *place));
        // Two for each of 19 days. The assertion also makes the number even, so that i + 1 in the
        // loop stays in range.
        ASSERT_EQ(notices.size(), 2u * 19u);
        for (std::size_t i = 0; i < notices.size(); i += 2) {
            const QString date = IsoDate(notices[i].day.Days());
            // Runs of spaces count as one break, so the padding between the listing's columns
            // leaves no empty entries.
            const QStringList columns = ListingLine(listing, date).split(' ', Qt::SkipEmptyParts);
            // … sunrise, sunset, "11 h 31 min".
            ASSERT_GE(columns.size(), 8) << date.toStdString();
            // Counted from the end, where the length of the day takes four words: "11", "h", "31",
            // "min". Sunset is then the fifth from the end and sunrise the sixth. A star attached
            // to an hour is taken off, since the notice's clock time has none.
            const QString sunrise = QString(columns[columns.size() - 6]).remove('*');
            const QString sunset = QString(columns[columns.size() - 5]).remove('*');
            EXPECT_EQ(notices[i].kind, NoticeKind::Sunrise);
            EXPECT_EQ(notices[i + 1].kind, NoticeKind::Sunset);
            EXPECT_EQ(ClockTime(notices[i].at, place->offset), sunrise);
            EXPECT_EQ(ClockTime(notices[i + 1].at, place->offset), sunset);
            EXPECT_TRUE(notices[i].body.startsWith("Sunrise at " + sunrise + ": ")) << notices[i].body.toStdString();
            EXPECT_TRUE(notices[i + 1].body.startsWith("Sunset at " + sunset + ": "));
            // Expected exactly where the place has no coordinates, so Haifa must be without these
            // words.
            EXPECT_EQ(notices[i].body.contains("no place is known"), !place->where);
            // Two notices a day, so i / 2 + 1 is the day: 0 gives day 1, and 36, the last pair,
            // gives day 19.
            EXPECT_EQ(notices[i].summary, QString("The Fast, day %1 of 19").arg(i / 2 + 1));
        }
    }
    EXPECT_TRUE(NoticesBetween(PlanAt(kHaifa, NoticeLead::Off, false), At("2027-03-01 00:00", kHaifa),
                               At("2027-03-21 00:00", kHaifa))
                    .empty())
        << "the Fast's notices are off unless chosen";
}

TEST(NoticePlan, TheNextNoticeIsTheFirstAfterTheInstant) {
    const NoticePlan plan = PlanAt(kHaifa, NoticeLead::AtStart);
    // Asked at the very minute the Declaration's notice is due, so the answer shows that the
    // instant itself is excluded.
    const auto next = NextNoticeAfter(plan, At("2026-05-23 19:38", kHaifa));
    ASSERT_TRUE(next);
    EXPECT_EQ(Local(next->at, kHaifa), "2026-05-28 19:41") << "Ascension of Bahá'u'lláh, not the one due at the instant";
    // Past the equinox calendar's last year nothing is due, and nothing hangs.
    EXPECT_FALSE(NextNoticeAfter(plan, At("2352-06-01 00:00", kHaifa)));
    // With the lead off and the Fast's notices not chosen there is nothing to find, even in the
    // middle of the calendar.
    EXPECT_FALSE(NextNoticeAfter(PlanAt(kHaifa, NoticeLead::Off), At("2026-05-23 00:00", kHaifa)));
}

// The plan a run makes of the settings: the stored place on its own clock,
// the lead and the Fast's notices, and without any place, 18:00 and why.
TEST(NoticePlanSource, ReadsTheStoredPlaceAndSaysWhenThereIsNone) {
    testing::FixedClock clock(CivilDate::FromYmd(2026, 5, 23));
    // The machine's zone differs from the stored one, so a plan that took the wrong clock would
    // show it in its hours.
    clock.zone = "Etc/UTC";
    MemoryStore store;
    store.values = {{"Place", "Haifa, Haifa District, Israel"}, {"Latitude", "32.82"}, {"Longitude", "34.99"},
                    {"Time Zone", "Asia/Jerusalem"}, {"Notice", "1 hour"}, {"Fast Notices", "True"}};
    const NoticePlanRead read = ReadNoticePlan(store, clock, "/usr/share/zoneinfo");
    EXPECT_EQ(read.warnings, QStringList{});
    // The extra brackets keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(read.plan.notices, (NoticeSettings{NoticeLead::Hour1, true}));
    EXPECT_EQ(read.plan.place.zone, "Asia/Jerusalem");
    // The notice an hour ahead falls at 18:38, before this span, so the start alone is expected.
    EXPECT_EQ(Planned(read.plan, At("2026-05-23 19:00", kHaifa), At("2026-05-23 20:00", kHaifa)),
              std::vector<std::string>{"2026-05-23 19:38 " + kDeclarationAtHaifa});

    // The same store, emptied: the place, the lead and the Fast's notices all go back to what a
    // new home has.
    store.values = {};
    const NoticePlanRead none = ReadNoticePlan(store, clock, "/usr/share/zoneinfo");
    EXPECT_FALSE(none.plan.place.where);
    // Exactly one warning, and an assertion, since its text is indexed on the next line.
    ASSERT_EQ(none.warnings.size(), 1);
    EXPECT_TRUE(none.warnings[0].contains("begins at 18:00")) << none.warnings[0].toStdString();
}

// A real record file in a private state folder.
class Keeper : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(state_.isValid());
        // NoticeRecordPath, called by the tests later, has to lead into the private folder, so
        // this is set before any record is made. Each test sets it anew to its own folder.
        qputenv("XDG_STATE_HOME", state_.path().toUtf8());
    }
    // Written out here and not asked of NoticeRecordPath, so the tests also fix where the file
    // lies.
    QString Path() const { return state_.path() + "/orvadel/notices-given"; }
    // Makes the folder first, since QFile does not create missing ones.
    void WriteRecord(const QByteArray& contents) const {
        QDir().mkpath(state_.path() + "/orvadel");
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QByteArray Record() const {
        QFile file(Path());
        // A missing file reads as "(none)", which no record begins with, so it cannot be taken for
        // an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    // Removed with all it holds when the test ends, so no test sees the record of another.
    QTemporaryDir state_;
    // Part of the fixture, so what was sent and said outlives the keepers that a test makes and
    // drops, and adds up across them.
    RecordingNoticeSender sender;
    RecordingMessages messages;
};

// One keeper, woken at each instant in turn, as the indicator wakes it.
struct WakeRow {
    const char* name;
    NoticeLead lead;
    std::vector<const char*> wakes;  // Haifa's clock
    // The number sent counts as well, so an empty list means that nothing may be given.
    std::vector<std::string> sent;   // "summary | body", in order
    // Each wake by a new keeper over the same file, as after a restart.
    bool newKeeperEachWake = false;
};

void PrintTo(const WakeRow& row, std::ostream* out) { *out << row.name; }

// The notices are due at 17:08 and 18:08. The wakes one minute after each would show a notice
// given twice.
const std::vector<const char*> kBirthOfTheBabWithIlm{"2023-10-15 12:00", "2023-10-15 17:08", "2023-10-15 17:09",
                                                     "2023-10-15 18:08", "2023-10-15 18:09"};
// Both days begin at the same sunset, so their keys must differ by more than the date, or one
// would hide the other. At each hour the Holy Day comes before the Feast.
const std::vector<std::string> kBothOnce{
    "Birth of the Báb | Birth of the Báb begins at 18:08, in 1 h", "Feast of 'Ilm | Feast of 'Ilm begins at 18:08, in 1 h",
    "Birth of the Báb | Birth of the Báb begins at 18:08", "Feast of 'Ilm | Feast of 'Ilm begins at 18:08"};

// Takes the private folder and the doubles from Keeper and adds the row.
class KeeperWakes : public Keeper, public ::testing::WithParamInterface<WakeRow> {};

TEST_P(KeeperWakes, GiveEachNoticeOnceWhileItsDayRuns) {
    const WakeRow& row = GetParam();
    auto record = std::make_unique<NoticeRecord>(NoticeRecordPath());
    auto keeper = std::make_unique<NoticeKeeper>(sender, *record, messages);
    keeper->SetPlan(PlanAt(kHaifa, row.lead));
    for (const char* wake : row.wakes) {
        // With the flag set even the first keeper is replaced before it ticks, so what was given
        // can be known from the file alone.
        if (row.newKeeperEachWake) {
            // The keeper goes before the record it was built on, so it never stands over a record
            // already destroyed.
            keeper.reset();
            record = std::make_unique<NoticeRecord>(NoticeRecordPath());
            keeper = std::make_unique<NoticeKeeper>(sender, *record, messages);
            keeper->SetPlan(PlanAt(kHaifa, row.lead));
        }
        // Ticks come in order of time, as the rows list them; the first is usually before anything
        // is due.
        keeper->Tick(At(wake, kHaifa));
    }
    EXPECT_EQ(sender.sent.size(), row.sent.size()) << sender.sent.join("\n").toStdString();
    // Bounded by the shorter list: the size check above does not stop the test, and a difference
    // in number must not lead to reading past the end.
    for (std::size_t i = 0; i < std::min<std::size_t>(sender.sent.size(), row.sent.size()); ++i)
        EXPECT_EQ(sender.sent[static_cast<qsizetype>(i)].toStdString(), row.sent[i]);
    // Writing and reading the record has to stay silent in these rows, the ones with restarts
    // included.
    EXPECT_EQ(messages.warnings, QStringList{});
}

// A day runs from one sunset to the next, here from 19:38 on the 23rd to the evening of the 24th.
// Waking at 09:15 on the 24th is therefore in time for the start, while waking at 21:00 is too
// late and gives nothing. A notice ahead ends sooner, at the start it announces: woken at 19:30 it
// says "in 8 min", and woken at 20:00 it is left out.
INSTANTIATE_TEST_SUITE_P(
    Notices, KeeperWakes,
    ::testing::Values(
        WakeRow{"OnTimeAndNeverAgain", NoticeLead::AtStart,
                {"2026-05-23 19:00", "2026-05-23 19:38", "2026-05-23 19:39", "2026-05-24 08:00"},
                {kDeclarationAtHaifa}},
        WakeRow{"MissedWhileAsleepGivenOnceOnWaking", NoticeLead::AtStart,
                {"2026-05-23 12:00", "2026-05-24 09:15", "2026-05-24 09:16"}, {kDeclarationAtHaifa}},
        WakeRow{"DroppedOnceItsDayHasEnded", NoticeLead::AtStart, {"2026-05-23 12:00", "2026-05-24 21:00"}, {}},
        // Woken inside the hour ahead: how soon, as it is given; then the start itself.
        WakeRow{"AheadGivenLateSaysHowSoon", NoticeLead::Hour1, {"2026-05-23 12:00", "2026-05-23 19:30", "2026-05-23 19:38"},
                {"Declaration of the Báb | Declaration of the Báb begins at 19:38, in 8 min", kDeclarationAtHaifa}},
        // Woken after the start, the one ahead has lapsed: only the start is told.
        WakeRow{"AheadLapsesAtTheStart", NoticeLead::Hour1, {"2026-05-23 12:00", "2026-05-23 20:00"},
                {kDeclarationAtHaifa}},
        // A year on, while the next year's Declaration runs: that one alone,
        // none of the thirty days of the year between.
        WakeRow{"AClockJumpedAYearBringsOnlyTheDayThatRuns", NoticeLead::AtStart,
                {"2026-05-23 12:00", "2027-05-23 21:00"},
                {"Declaration of the Báb | Declaration of the Báb begins at 19:37\n"
                 "commemorated about 21:37 Sun (2 h 00 min after sunset)"}},
        // The Birth of the Báb falls on the first of 'Ilm: a Holy Day and a
        // Feast begin at the same sunset, each told once, ahead and at its start.
        WakeRow{"AHolyDayAndAFeastBeginningTogether", NoticeLead::Hour1, kBirthOfTheBabWithIlm, kBothOnce},
        WakeRow{"AHolyDayAndAFeastBeginningTogetherAcrossRestarts", NoticeLead::Hour1, kBirthOfTheBabWithIlm,
                kBothOnce, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keeper, TellsWhenToWakeNext) {
    NoticeRecord record(NoticeRecordPath());
    NoticeKeeper keeper(sender, record, messages);
    keeper.SetPlan(PlanAt(kHaifa, NoticeLead::Minutes15));
    // Nothing is due at noon. The answer is the notice ahead, 15 minutes before 19:38.
    const auto first = keeper.Tick(At("2026-05-23 12:00", kHaifa));
    ASSERT_TRUE(first);
    EXPECT_EQ(Local(*first, kHaifa), "2026-05-23 19:23");
    // Ticked at exactly the instant it asked for: the notice due then is given, and the next wake
    // is the start and not the same minute again.
    const auto second = keeper.Tick(*first);
    ASSERT_TRUE(second);
    EXPECT_EQ(Local(*second, kHaifa), "2026-05-23 19:38");
    // The notice ahead and no more; the start has been announced as the next wake but not reached.
    EXPECT_EQ(sender.sent.size(), 1);
}

// The indicator restarted, or a second login: a new keeper over the same
// file gives nothing the first gave, and the file keeps only running days.
TEST_F(Keeper, TwoKeepersSharingTheRecordNeverGiveANoticeTwice) {
    {
        NoticeRecord record(NoticeRecordPath());
        NoticeKeeper first(sender, record, messages);
        first.SetPlan(PlanAt(kHaifa, NoticeLead::AtStart));
        // Inside its own block, so that the first keeper and its record are gone before the second
        // opens the file.
        first.Tick(At("2026-05-23 20:00", kHaifa));
    }
    ASSERT_EQ(sender.sent.size(), 1);
    // The entry has the date of the day, the 24th, although the day began and was told on the
    // evening of the 23rd.
    EXPECT_TRUE(Record().startsWith("orvadel notices given 1\nbegins 2026-05-24 ")) << Record().toStdString();
    // A second recorder, so that what the second keeper sends is not mixed with the first one's
    // notice.
    RecordingNoticeSender again;
    NoticeRecord record(NoticeRecordPath());
    NoticeKeeper second(again, record, messages);
    second.SetPlan(PlanAt(kHaifa, NoticeLead::AtStart));
    second.Tick(At("2026-05-23 20:05", kHaifa));
    EXPECT_EQ(again.sent, QStringList{});
    // The next day's notice prunes the entry of the day that has ended.
    second.Tick(At("2026-05-28 19:45", kHaifa));
    ASSERT_EQ(again.sent.size(), 1);
    EXPECT_TRUE(again.sent[0].startsWith("Ascension of Bahá'u'lláh |"));
    // The Declaration's day ended on the evening of the 24th, so its entry has no more use on the
    // 28th.
    EXPECT_FALSE(Record().contains("2026-05-24")) << Record().toStdString();
    EXPECT_EQ(messages.warnings, QStringList{});
}

struct DamageRow {
    const char* name;
    // A byte array and not a C string, because one row holds a zero byte.
    QByteArray contents;  // written as the record
    const char* why;      // in the line that refuses it
};

void PrintTo(const DamageRow& row, std::ostream* out) { *out << row.name; }

class DamagedRecords : public Keeper, public ::testing::WithParamInterface<DamageRow> {};

// Refused whole with one line, taken as empty (the day's notice is given),
// and written whole again in good order.
TEST_P(DamagedRecords, AreRefusedWithOneLineAndTakenAsEmpty) {
    const DamageRow& row = GetParam();
    // Written before the record is made, so the damage is there whenever the record first reads
    // its file.
    WriteRecord(row.contents);
    NoticeRecord record(NoticeRecordPath());
    NoticeKeeper keeper(sender, record, messages);
    keeper.SetPlan(PlanAt(kHaifa, NoticeLead::AtStart));
    // 22 minutes after the start, so a notice is due and the keeper has to consult the record and
    // then write it.
    keeper.Tick(At("2026-05-23 20:00", kHaifa));
    ASSERT_EQ(messages.warnings.size(), 1);
    EXPECT_TRUE(messages.warnings[0].contains(Path())) << messages.warnings[0].toStdString();
    EXPECT_TRUE(messages.warnings[0].contains(row.why)) << messages.warnings[0].toStdString();
    // Damage must cost no notice: with the record taken as empty, the day counts as not yet told.
    EXPECT_EQ(sender.sent.size(), 1);
    EXPECT_TRUE(Record().startsWith("orvadel notices given 1\nbegins 2026-05-24 ")) << Record().toStdString();
    // Reads the file that the first tick wrote. A second warning would mean it had not been
    // replaced whole.
    keeper.Tick(At("2026-05-23 20:01", kHaifa));
    EXPECT_EQ(messages.warnings.size(), 1) << "the file is sound again";
}

INSTANTIATE_TEST_SUITE_P(
    Notices, DamagedRecords,
    ::testing::Values(
        DamageRow{"NoHeader", "begins 2026-05-24 1779638400\n", "does not begin with"},
        DamageRow{"AnUnendedLine", "orvadel notices given 1\nbegins 2026-05-24 1779638400", "does not begin with"},
        DamageRow{"ADateThatIsNone", "orvadel notices given 1\nbegins 2026-02-30 1779638400\n", "line 2"},
        DamageRow{"AnUnknownKind", "orvadel notices given 1\nending 2026-05-24 1779638400\n", "line 2"},
        DamageRow{"ALeadNotOffered", "orvadel notices given 1\nahead 2026-05-24 30 1779638400\n", "line 2"},
        DamageRow{"ANegativeInstant", "orvadel notices given 1\nbegins 2026-05-24 -5\n", "line 2"},
        DamageRow{"AnInstantPastTheYear9999", "orvadel notices given 1\nbegins 2026-05-24 999999999999\n", "line 2"},
        DamageRow{"ANumberWithALetter", "orvadel notices given 1\nbegins 2026-05-24 17796384OO\n", "line 2"},
        DamageRow{"ADayNamedInCapitals",
                  "orvadel notices given 1\nbegins 2026-05-24 183-Declaration-of-the-Bab@orvadel.org 1779638400\n",
                  "line 2"},
        DamageRow{"ADayNamedWithoutItsYear",
                  "orvadel notices given 1\nahead 2026-05-24 60 declaration-of-the-bab@orvadel.org 1779638400\n",
                  "line 2"},
        DamageRow{"ADayNamedOutsideOrvadel",
                  "orvadel notices given 1\nbegins 2026-05-24 183-declaration-of-the-bab@example.org 1779638400\n",
                  "line 2"},
        DamageRow{"AFastHourNamingADay",
                  "orvadel notices given 1\nsunrise 2026-03-02 183-the-fast@orvadel.org 1779638400\n", "line 2"},
        DamageRow{"TheSameEntryTwice",
                  "orvadel notices given 1\nbegins 2026-05-24 1779638400\nbegins 2026-05-24 1779638400\n", "line 3"},
        DamageRow{"Binary", QByteArray("orvadel notices given 1\n\0\xff\n", 27), "line 2"},
        DamageRow{"TooLarge", "orvadel notices given 1\n" + QByteArray(70000, '#') + "\n", "larger than 64 KiB"}),
    [](const auto& info) { return std::string(info.param.name); });

// A record written while the keys named only the date: read without
// complaint, though none of its entries matches a key made now, so the day
// running as the new version first starts is told once more.
TEST_F(Keeper, ARecordOfDatesAloneIsReadAndMatchesNoKey) {
    WriteRecord("orvadel notices given 1\nbegins 2026-05-24 1779638400\nahead 2026-05-24 60 1779638400\n");
    NoticeRecord record(NoticeRecordPath());
    NoticeKeeper keeper(sender, record, messages);
    keeper.SetPlan(PlanAt(kHaifa, NoticeLead::AtStart));
    keeper.Tick(At("2026-05-23 20:00", kHaifa));
    // Another tick a minute later: the entry written by the first must now match, so the notice is
    // not given again.
    keeper.Tick(At("2026-05-23 20:01", kHaifa));
    EXPECT_EQ(messages.warnings, QStringList{});
    EXPECT_EQ(sender.sent, QStringList{QString::fromStdString(kDeclarationAtHaifa)});
    // The new entry names the day itself between the date and the instant, which the entries
    // written above do not.
    EXPECT_TRUE(Record().contains("\nbegins 2026-05-24 183-declaration-of-the-bab@orvadel.org ")) << Record().toStdString();
}

TEST_F(Keeper, ARecordThatIsNotARegularFileIsRefused) {
    QDir().mkpath(state_.path() + "/orvadel");
    QFile target(state_.path() + "/elsewhere");
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    // A sound record that holds the very entry asked for below. If the link were followed, Given
    // would answer true.
    target.write("orvadel notices given 1\nbegins 2026-05-24 183-declaration-of-the-bab@orvadel.org 1779638400\n");
    target.close();
    struct Case {
        const char* name;
        // Makes the obstacle at the record's path; it is run after the path has been cleared of
        // the one before.
        std::function<void()> make;
        const char* why;
    };
    // The link's reason is the system's text for ELOOP, the error for opening a link that may not
    // be followed. The FIFO has no writer, so a plain blocking open for reading would wait there
    // without end.
    const Case cases[] = {
        {"a link", [&] { ASSERT_EQ(symlink(target.fileName().toUtf8().constData(), Path().toUtf8().constData()), 0); },
         "Too many levels of symbolic links"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(Path().toUtf8().constData(), 0600), 0); }, "not a regular file"},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(Path())); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away a link or a FIFO, and of the link only the link itself, never its target. The
        // folder is left to rmdir on the next line; whichever call does not apply just fails.
        QFile::remove(Path());
        QDir().rmdir(Path());
        c.make();
        // A new record for each case, so a problem already told in one does not silence the next.
        NoticeRecord record(NoticeRecordPath());
        const auto problem = record.Reload();
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains(c.why)) << problem->toStdString();
        EXPECT_FALSE(record.Given("begins 2026-05-24 183-declaration-of-the-bab@orvadel.org"))
            << "what a link leads to is not read";
        // The obstacle is still there, but a problem that has not changed is returned the first
        // time only.
        EXPECT_FALSE(record.Reload()) << "said once";
    }
}

TEST_F(Keeper, ARecordThatCannotBeWrittenIsSaidOnceAndTheNoticeStillGivenOnce) {
    // A file where the folder should be.
    QFile blocker(state_.path() + "/orvadel");
    // A regular file stands where the record's folder belongs, so the folder cannot be made and
    // the path cannot be opened.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    NoticeRecord record(NoticeRecordPath());
    NoticeKeeper keeper(sender, record, messages);
    keeper.SetPlan(PlanAt(kHaifa, NoticeLead::Hour1));
    // Two minutes after the notice ahead was due at 18:38, and an hour later two minutes after the
    // start at 19:38. The third tick comes when both are given and must add nothing, though no
    // file could remember them.
    keeper.Tick(At("2026-05-23 18:40", kHaifa));
    keeper.Tick(At("2026-05-23 19:40", kHaifa));
    keeper.Tick(At("2026-05-23 19:41", kHaifa));
    EXPECT_EQ(sender.sent.size(), 2) << sender.sent.join("\n").toStdString();
    // Each problem once: the file cannot be read, nor written.
    ASSERT_EQ(messages.warnings.size(), 2) << messages.warnings.join("\n").toStdString();
    // The reading problem comes first, since the record is consulted before a notice is given and
    // written after it.
    EXPECT_TRUE(messages.warnings[0].contains("is refused (Not a directory)")) << messages.warnings[0].toStdString();
    EXPECT_TRUE(messages.warnings[1].startsWith("cannot write the record of notices given, " + Path()));
}

// The real sender, starting a stand-in orvadel-notify from a folder of its own.
class Sender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // The sender looks for the notifier beside the running program, so the process double says
        // that the program lies in this folder.
        process.directory = folder_.path().toStdString();
    }
    // A notifier that writes its arguments down, waits for "go" when asked to,
    // and ends with `status`.
    void Notifier(int status, bool waitForGo = false) const {
        const QString script = folder_.path() + "/orvadel-notify";
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The script finds its own folder from $0 and writes "asked" there: the summary, a line
        // break, the body, a line break. Quoting keeps the spaces and the line break inside the
        // body whole.
        QByteArray text = "#!/bin/sh\nprintf '%s\\n%s\\n' \"$1\" \"$2\" > \"$(dirname \"$0\")/asked\"\n";
        // Looks for the file "go" twenty times a second, which lets the test decide when the
        // notifier ends.
        if (waitForGo) text += "while [ ! -e \"$(dirname \"$0\")/go\" ]; do sleep 0.05; done\n";
        text += "exit " + QByteArray::number(status) + "\n";
        file.write(text);
        // Closed before it is run: the text has to be on disk, and Linux refuses to run a file
        // that is still open for writing.
        file.close();
        // The shell has to read the script as well as the system has to start it, so the owner
        // gets both rights.
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    QByteArray Asked() const {
        QFile file(folder_.path() + "/asked");
        // Empty also while the shell has made the file but not yet filled it, so waiting for a
        // text that is not empty is enough.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
    testing::FixedProcessFacts process;
    RecordingMessages messages;
};

struct SenderRow {
    const char* name;
    // Zero means that the notice was shown; the other numbers stand for a notifier that ran and
    // failed.
    std::optional<int> status;  // nullopt: no notifier beside the program
    bool toStderr;
};

void PrintTo(const SenderRow& row, std::ostream* out) { *out << row.name; }

class SenderRows : public Sender, public ::testing::WithParamInterface<SenderRow> {};

TEST_P(SenderRows, GiveTheNoticeToTheNotifierOrElseToStderr) {
    const SenderRow& row = GetParam();
    // Without a status no script is written, and the sender finds nothing to start.
    if (row.status) Notifier(*row.status);
    ProgramNoticeSender sender(process, messages);
    sender.Send("Declaration of the Báb", "Declaration of the Báb begins at 19:38\ncommemorated about 21:38");
    // Send does not wait for the program, so the event loop has to run until its end is noticed.
    // 20 seconds is the limit for a slow machine, not the usual wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.Running() == 0; }, 20000));
    if (row.status) {
        EXPECT_EQ(Asked(), "Declaration of the Báb\nDeclaration of the Báb begins at 19:38\ncommemorated about 21:38\n");
    }
    // The fallback is one line: summary and body joined by a colon, and the line break in the body
    // turned into "; ".
    const QStringList line{"Declaration of the Báb: Declaration of the Báb begins at 19:38; commemorated about 21:38"};
    EXPECT_EQ(messages.warnings, row.toStderr ? line : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Notices, SenderRows,
                         ::testing::Values(SenderRow{"Shown", 0, false}, SenderRow{"NoNotificationService", 3, true},
                                           SenderRow{"TheNotifierFailing", 1, true},
                                           SenderRow{"NoNotifier", std::nullopt, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The indicator's loop goes on while the notification service takes its time.
TEST_F(Sender, ReturnsWhileTheNotifierRuns) {
    // Ends with the status for a notice that was not shown, but not before "go" exists, so the
    // fallback line must wait as well.
    Notifier(kNotNotified, true);
    ProgramNoticeSender sender(process, messages);
    sender.Send("Feast of Jalál", "Feast of Jalál begins at 19:05");
    // Still running straight after Send, which shows that the call came back before the program
    // ended.
    EXPECT_EQ(sender.Running(), 1);
    // Waits for the script to be under way. The check after it then shows silence during the run
    // and not before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Asked().isEmpty(); }, 20000));
    EXPECT_EQ(messages.warnings, QStringList{});
    // Creating the file is the whole signal; the script never reads it.
    QFile go(folder_.path() + "/go");
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.Running() == 0; }, 20000));
    // The end of the program is what brings the line: the status is known only then.
    EXPECT_EQ(messages.warnings, QStringList{"Feast of Jalál: Feast of Jalál begins at 19:05"});
}

struct LoadRow {
    const char* name;
    QMap<QString, QString> stored;
    NoticeSettings expected;
    int warnings;
};

void PrintTo(const LoadRow& row, std::ostream* out) { *out << row.name; }

class NoticeSettingsRows : public ::testing::TestWithParam<LoadRow> {};

TEST_P(NoticeSettingsRows, AreReadWithTheirDefaultsAndNothingStoredIsRewritten) {
    const LoadRow& row = GetParam();
    MemoryStore store;
    store.values = row.stored;
    // Neither value is the default, so a setting that the load left untouched would show in the
    // comparison.
    NoticeSettings notices{NoticeLead::Day1, true};
    const QStringList warnings = LoadNoticeSettings(store, notices);
    EXPECT_EQ(notices, row.expected);
    EXPECT_EQ(warnings.size(), row.warnings) << warnings.join("\n").toStdString();
    // The user has to learn where the damaged value stands, so each warning names the store.
    for (const QString& warning : warnings) EXPECT_TRUE(warning.contains(store.Location())) << warning.toStdString();
    // Reading must not repair: a damaged value stays as it is in the store, with nothing queued
    // and nothing committed.
    EXPECT_TRUE(store.pending.isEmpty());
    EXPECT_EQ(store.commits, 0);
}

// Capitals and spaces around a value do not matter, so " At Start " and "15 MINUTES" are both
// understood. A value that is not understood falls back to its default with one warning, and the
// two settings are judged apart, so damage in both gives two.
INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeSettingsRows,
    ::testing::Values(LoadRow{"NoneStored", {}, {NoticeLead::AtStart, false}, 0},
                      LoadRow{"Off", {{"Notice", "off"}}, {NoticeLead::Off, false}, 0},
                      LoadRow{"AtStart", {{"Notice", " At Start "}}, {NoticeLead::AtStart, false}, 0},
                      LoadRow{"FifteenMinutes", {{"Notice", "15 MINUTES"}}, {NoticeLead::Minutes15, false}, 0},
                      LoadRow{"AnHour", {{"Notice", "1 Hour"}, {"Fast Notices", "True"}}, {NoticeLead::Hour1, true}, 0},
                      LoadRow{"ADay", {{"Notice", "1 day"}, {"Fast Notices", "0"}}, {NoticeLead::Day1, false}, 0},
                      LoadRow{"UnknownLead", {{"Notice", "2 hours"}}, {NoticeLead::AtStart, false}, 1},
                      LoadRow{"BothDamaged", {{"Notice", ""}, {"Fast Notices", "sometimes"}}, {NoticeLead::AtStart, false}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoticeSettings, AreWrittenOnlyWhereStoredOrChosen) {
    MemoryStore store;
    // Defaults over an empty store: nothing is written.
    WriteNoticeSettings(store, NoticeSettings{});
    EXPECT_TRUE(store.pending.isEmpty()) << "a home that never chose follows the default";
    WriteNoticeSettings(store, NoticeSettings{NoticeLead::Minutes15, true});
    // The words written are in one fixed form, with capitals, whatever form the reader would
    // accept.
    EXPECT_EQ(store.pending, (QMap<QString, QString>{{"Notice", "15 Minutes"}, {"Fast Notices", "True"}}));
    // Puts the choices into the store, which is what makes the next write different from the
    // first.
    store.Commit();
    WriteNoticeSettings(store, NoticeSettings{});
    // The same defaults as at the start, but now written out, because leaving them away would keep
    // the old choice in force.
    EXPECT_EQ(store.pending, (QMap<QString, QString>{{"Notice", "At Start"}, {"Fast Notices", "False"}}));
}

}  // namespace
}  // namespace orvadel

// A main of its own, since the tests of the sender need an application object with an event loop
// to start a program and to notice its end.
int main(int argc, char** argv) {
    // Made before any test runs and destroyed after the last. The core application is enough, as
    // no test here opens a window.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Gives a status other than zero when a test has failed, which is how the caller learns of it.
    return RUN_ALL_TESTS();
}

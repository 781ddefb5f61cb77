// SPDX-License-Identifier: GPL-3.0-or-later
// The program's side of the place module: this build's orvadel-places.so
// opened as the program opens it, over the data installed on this system,
// with how each city matched carried through to FoundPlace.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "desktop/module_place_finder.h"
#include "tests/doubles/fixed_process_facts.h"

namespace orvadel {
namespace {

// Opens the real place module through ModulePlaceFinder and checks what its answers look like as
// FoundPlace entries. The suite first points XDG_CACHE_HOME at a temporary directory, which has to
// happen before a finder is made, and removes that directory at the end. The test then sends each
// spelling through Find, which gives either a list of places or a text, and looks for the expected
// city in the list.
class ModulePlaceFinderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test runs going on at the same time out of each other's directory.
        cache_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                           ("orvadel-finder-test-" + std::to_string(getpid())));
        setenv("XDG_CACHE_HOME", cache_->c_str(), 1);
    }
    static void TearDownTestSuite() {
        // remove_all accepts a path that doesn't exist, so this holds even if nothing was written
        // there.
        std::filesystem::remove_all(*cache_);
        delete cache_;
    }
    static std::filesystem::path* cache_;
};
std::filesystem::path* ModulePlaceFinderTest::cache_ = nullptr;

TEST_F(ModulePlaceFinderTest, HowEachCityMatched) {
    const testing::FixedProcessFacts folder(ORVADEL_PLACES_MODULE_DIR);
    ModulePlaceFinder finder(folder);
    struct Row {
        const char* name;
        const char* asked;
        const char* city;
        const char* country;
        PlaceMatch match;
        const char* matched;
        const char* zone;
    };
    const Row rows[] = {
        {"a translation", "München", "Munich", "Germany", PlaceMatch::Exact, "München", "Europe/Berlin"},
        {"another script", "تهران", "Tehran", "Iran", PlaceMatch::Exact, "تهران", "Asia/Tehran"},
        {"a name only translations know", "Akko", "Acre", "Israel", PlaceMatch::Exact, "Akko", "Asia/Jerusalem"},
        {"a city of GNOME's locations", "Singapore", "Singapore", "Singapore", PlaceMatch::Exact, "Singapore",
         "Asia/Singapore"},
        {"a word's beginning", "Mumba", "Mumbai", "India", PlaceMatch::Prefix, "Mumbai", "Asia/Kolkata"},
        {"a typo", "Lndon", "London", "United Kingdom", PlaceMatch::Near, "London", "Europe/London"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto looked = finder.Find(QString::fromUtf8(row.asked));
        // The message is evaluated only on failure, so std::get<QString> isn't reached while the
        // variant holds the list.
        ASSERT_TRUE(std::holds_alternative<QList<FoundPlace>>(looked)) << std::get<QString>(looked).toStdString();
        const QList<FoundPlace>& found = std::get<QList<FoundPlace>>(looked);
        // Searched by name and country together, because cities share names, and at any position,
        // so the order of the results isn't tested here.
        const auto city = std::find_if(found.begin(), found.end(), [&](const FoundPlace& p) {
            return p.name == QString::fromUtf8(row.city) && p.country == QString::fromUtf8(row.country);
        });
        ASSERT_NE(city, found.end());
        EXPECT_EQ(city->match, row.match);
        EXPECT_EQ(city->matched, QString::fromUtf8(row.matched));
        EXPECT_EQ(city->zone, QString::fromUtf8(row.zone));
    }
    // Near spellings come only when nothing matches, and few.
    auto typo = std::get<QList<FoundPlace>>(finder.Find(QStringLiteral("Lndon")));
    EXPECT_LE(typo.size(), 5);
    // all_of is true for an empty list, but the typo row above has already required London among
    // the answers to this same spelling.
    EXPECT_TRUE(std::all_of(typo.begin(), typo.end(), [](const FoundPlace& p) { return p.match == PlaceMatch::Near; }));
    auto exact = std::get<QList<FoundPlace>>(finder.Find(QStringLiteral("London")));
    EXPECT_TRUE(std::none_of(exact.begin(), exact.end(), [](const FoundPlace& p) { return p.match == PlaceMatch::Near; }));
}

}  // namespace
}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the environment asks for, where its translation is found,
// and what a translation then says.
#include <gtest/gtest.h>

#include <QMap>

#include "system/translation.h"

namespace orvadel {
namespace {

// Table-driven tests check three steps in turn: choosing languages from environment variables,
// listing the folders to search, and translating a text. WantedLanguages receives a lookup
// function, so its rows do not depend on the variables of the process running the tests.
// UseTranslation instead changes state that TranslationLanguage and Translate read afterwards, so
// it has to be called first, and TranslateTest resets it after each row.
struct EnvironmentRow {
    const char* name;
    QMap<QByteArray, QByteArray> environment;
    QStringList wanted;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside EnvironmentRow;
// without it a failing row would be printed as raw bytes.
void PrintTo(const EnvironmentRow& row, std::ostream* out) { *out << row.name; }

// Order and duplicates count. In the last row de_AT yields de_AT and de, de_CH then adds only
// itself because de is already listed, and LANG adds only de_DE. An empty list means the
// untranslated English text.
const EnvironmentRow kEnvironments[] = {
    {"nothing set", {}, {}},
    {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
    {"the modifier and the encoding dropped", {{"LANG", "fr_BE.ISO-8859-1@euro"}}, {"fr_BE", "fr"}},
    {"a language without territory", {{"LANG", "fa"}}, {"fa"}},
    {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "ar_EG.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"ar_EG", "ar"}},
    {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "ar_EG.UTF-8"}}, {"es_ES", "es"}},
    {"an empty LC_ALL is not set", {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
    {"LANGUAGE first, then the locale",
     {{"LANGUAGE", "fa:ar_EG"}, {"LANG", "de_DE.UTF-8"}}, {"fa", "ar_EG", "ar", "de_DE", "de"}},
    {"LANGUAGE is not heeded in the C locale", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, {}},
    {"nor in POSIX", {{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, {}},
    {"nor in C.UTF-8", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, {}},
    {"a C locale beats a translated LANG", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, {}},
    {"English ends the list", {{"LANGUAGE", "fr:en:de"}, {"LANG", "de_DE.UTF-8"}}, {"fr"}},
    {"an English locale", {{"LANG", "en_GB.UTF-8"}}, {}},
    {"each language once", {{"LANGUAGE", "de_AT:de_CH"}, {"LANG", "de_DE.UTF-8"}},
     {"de_AT", "de", "de_CH", "de_DE"}},
};

class WantedLanguagesTest : public ::testing::TestWithParam<EnvironmentRow> {};

TEST_P(WantedLanguagesTest, FollowsGettextsOrder) {
    const EnvironmentRow& row = GetParam();
    // Answers as getenv does: null for an absent variable, a pointer to an empty string for one
    // set to nothing. The row with an empty LC_ALL needs that difference. The pointer stays valid
    // because the row outlives the call.
    const auto lookup = [&](const char* name) -> const char* {
        const auto found = row.environment.constFind(QByteArray(name));
        return found == row.environment.constEnd() ? nullptr : found->constData();
    };
    EXPECT_EQ(WantedLanguages(lookup), row.wanted);
}

INSTANTIATE_TEST_SUITE_P(Environments, WantedLanguagesTest, ::testing::ValuesIn(kEnvironments));

TEST(TranslationFolders, BesideTheProgramThenTheInstalledShare) {
    EXPECT_EQ(TranslationFolders("/usr/libexec/orvadel"),
              (QStringList{"/usr/libexec/orvadel/translations", "/usr/share/orvadel/translations"}));
    // An empty program folder yields no folders at all, not even the installed share.
    EXPECT_EQ(TranslationFolders(std::filesystem::path()), QStringList());
}

struct TranslationRow {
    const char* name;
    const char* language;
    const char* context;
    const char* source;
    const char* said;
};

void PrintTo(const TranslationRow& row, std::ostream* out) { *out << row.name; }

// The last row repeats a source text that German does translate under Messages, so it passes only
// if the context is part of the key.
const TranslationRow kTranslations[] = {
    {"English is the source", "", "frmConfig", "Set Date Preferences", "Set Date Preferences"},
    {"German window", "de", "frmConfig", "Set Date Preferences", "Datumseinstellungen"},
    {"French window", "fr", "frmConfig", "&Default", "Par &défaut"},
    {"German message", "de", "Messages", "unknown error", "unbekannter Fehler"},
    {"a text without a translation stays", "de", "Messages", "no such text", "no such text"},
    {"the context counts", "de", "Options", "unknown error", "unknown error"},
};

class TranslateTest : public ::testing::TestWithParam<TranslationRow> {
protected:
    // The language in use outlives a single test, so it is put back to English even when an
    // expectation failed.
    void TearDown() override { UseTranslation(QString(), {}); }
};

TEST_P(TranslateTest, SaysTheTextInTheLanguageInUse) {
    const TranslationRow& row = GetParam();
    const QString language = QString::fromLatin1(row.language);
    // The first folder does not exist, so a translation is found only if the search goes on to the
    // second. The empty language must return false.
    EXPECT_EQ(UseTranslation(language, {"/nonexistent", ORVADEL_TRANSLATIONS_DIR}), !language.isEmpty());
    EXPECT_EQ(TranslationLanguage(), language);
    EXPECT_EQ(Translate(row.context, row.source), QString::fromUtf8(row.said));
}

INSTANTIATE_TEST_SUITE_P(Texts, TranslateTest, ::testing::ValuesIn(kTranslations));

TEST(UseTranslation, ALanguageWithoutAFileIsEnglish) {
    EXPECT_FALSE(UseTranslation(QStringLiteral("ja"), {ORVADEL_TRANSLATIONS_DIR}));
    // The failed call itself must leave English in use, as this test has no fixture to reset it.
    // Qt treats null and empty strings as equal here.
    EXPECT_EQ(TranslationLanguage(), QString());
    EXPECT_EQ(Translate("frmConfig", "Set Date Preferences"), QStringLiteral("Set Date Preferences"));
}

}  // namespace
}  // namespace orvadel

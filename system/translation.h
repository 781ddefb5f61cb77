// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own words in the user's language: captions, messages, --help.
//
// What is stamped is never translated: the calendar's names and the pattern
// tokens are the calendar's own, and the Gregorian part follows QLocale.
//
// The stamp runs without a QCoreApplication, and QCoreApplication::translate
// answers with the source text when there is none; so every translated text
// of the program goes through Translate below, which asks a QTranslator of
// its own. The translation is looked for at the first call, so that a
// successful stamp, which prints nothing, never reads a .qm file.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

namespace orvadel {

// One environment variable, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The languages wanted, most wanted first, chosen as gettext chooses them:
// the locale of messages is LC_ALL, else LC_MESSAGES, else LANG; in the C or
// POSIX locale (or with none set) nothing is translated and LANGUAGE is not
// heeded; otherwise LANGUAGE, a colon-separated list, comes before the
// locale's own language. Each entry is the language with its territory
// ("de_AT") followed by the language alone ("de"); the encoding and the
// modifier are dropped. English is the program's own language: the list
// ends at the first English entry, which stands for "no translation".
QStringList WantedLanguages(const EnvironmentLookup& environment);

// Where the .qm files may lie: "translations" beside the program (a build
// tree), then the installed folder share/orvadel/translations.
QStringList TranslationFolders(const std::filesystem::path& programDirectory);

// Replaces the translation in use with that of `language` ("de", "fa"), found
// in the first of `folders` that holds orvadel_<language>.qm; an empty or
// English language, or one without a file, means the English source texts.
// Returns whether a translation was loaded.
bool UseTranslation(const QString& language, const QStringList& folders);

// `source` of `context` in the language in use, or `source` itself. At the
// first call with no language chosen yet, chooses one from the environment.
QString Translate(const char* context, const char* source);

// The language of the translation in use ("de"), or empty for English.
QString TranslationLanguage();

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/translation.h"

#include <QDir>
#include <QFile>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>

#include "system/linux_process_facts.h"

namespace orvadel {
namespace {

// Picks a language from the environment, loads its .qm file and looks texts up in it. The result
// sits in one process-wide slot: an empty optional means nothing is chosen yet, a filled one
// without a translator means English. UseTranslation, Translate and TranslationLanguage take the
// lock before they reach the slot; Load and Chosen take none themselves, and the mutex is not
// recursive.
struct LoadedTranslation {
    QString language;  // empty: English, no translator
    std::unique_ptr<QTranslator> translator;
};

// Chosen once per process unless UseTranslation replaces it. A worker thread
// may report a problem while the main thread does, so the first choice, and
// any later one, is made under a lock.
std::optional<LoadedTranslation>& Current() {
    static std::optional<LoadedTranslation> current;
    return current;
}

std::mutex& CurrentLock() {
    static std::mutex lock;
    return lock;
}

QString Text(const char* value) { return value ? QString::fromLocal8Bit(value) : QString(); }

// "de_AT.UTF-8@euro" to "de_AT".
QString WithoutEncodingAndModifier(QString name) {
    for (const QChar cut : {QLatin1Char('@'), QLatin1Char('.')}) {
        const qsizetype at = name.indexOf(cut);
        if (at >= 0) name.truncate(at);
    }
    return name;
}

// WantedLanguages passes the raw locale here before its encoding is cut, hence the "C." prefix,
// which catches "C.UTF-8".
bool IsUntranslated(const QString& locale) {
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C."));
}

bool IsEnglish(const QString& language) {
    // The underscore keeps other codes that begin with "en", such as "enm", from passing as
    // English.
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

bool Load(const QString& language, const QStringList& folders) {
    auto& current = Current();
    // Drops the former translation first, so that each return of false below leaves English in
    // use.
    current.emplace();
    if (language.isEmpty() || IsEnglish(language)) return false;
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        // The exact file: QTranslator would otherwise try shorter names of its own.
        const QString file = QDir(folder).filePath(QStringLiteral("orvadel_%1.qm").arg(language));
        // A file that exists but does not load is passed over, and the next folder is tried.
        if (QFile::exists(file) && translator->load(file)) {
            current->language = language;
            current->translator = std::move(translator);
            return true;
        }
    }
    return false;
}

// The caller holds the lock.
const LoadedTranslation& Chosen() {
    auto& current = Current();
    if (!current) {
        const QStringList folders = TranslationFolders(LinuxProcessFacts().ProgramDirectory());
        // With no language wanted the loop never calls Load; this fills the slot, so the return is
        // valid and later calls do not search again.
        current.emplace();
        for (const QString& language : WantedLanguages([](const char* name) { return std::getenv(name); }))
            if (Load(language, folders)) break;
    }
    return *current;
}

}  // namespace

QStringList WantedLanguages(const EnvironmentLookup& environment) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Text(environment(name));
        if (!locale.isEmpty()) break;
    }
    if (IsUntranslated(locale)) return {};

    QStringList entries = Text(environment("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    entries << locale;
    QStringList wanted;
    for (const QString& entry : entries) {
        const QString name = WithoutEncodingAndModifier(entry);
        if (IsUntranslated(name)) continue;
        // "de:en:fr" gives only "de": French ranks below English, which needs no file.
        if (IsEnglish(name)) break;
        // LANGUAGE "de_AT:fr" with LANG "de_DE.UTF-8" gives de_AT, de, fr, de_DE; the second "de"
        // is dropped as a duplicate.
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        for (const QString& candidate : {name, language})
            if (!candidate.isEmpty() && !wanted.contains(candidate)) wanted << candidate;
    }
    return wanted;
}

QStringList TranslationFolders(const std::filesystem::path& programDirectory) {
    // With the program's folder unknown there is nowhere to look, so Chosen settles on English.
    if (programDirectory.empty()) return {};
    const QDir folder(QString::fromStdString(programDirectory.string()));
    return {folder.filePath(QStringLiteral("translations")),
            QDir::cleanPath(folder.filePath(QStringLiteral(ORVADEL_INSTALLED_TRANSLATIONS)))};
}

bool UseTranslation(const QString& language, const QStringList& folders) {
    const std::lock_guard<std::mutex> held(CurrentLock());
    return Load(language, folders);
}

QString Translate(const char* context, const char* source) {
    const std::lock_guard<std::mutex> held(CurrentLock());
    const LoadedTranslation& chosen = Chosen();
    if (chosen.translator) {
        const QString translated = chosen.translator->translate(context, source);
        // QTranslator answers with an empty string for a text it lacks, so a partial translation
        // shows the source there.
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(source);
}

QString TranslationLanguage() {
    const std::lock_guard<std::mutex> held(CurrentLock());
    return Chosen().language;
}

}  // namespace orvadel

/*
 * Keeps text settings in one QSettings group and turns failures into sentences for the user. Both
 * constructors open the group, so Read and Write take bare keys. Write reports nothing itself: a
 * caller learns whether the values reached the file from Commit, which syncs before it looks at
 * the status. ReadProblem looks at the same status without syncing, and both turn to the file
 * system for the cause.
 */
#include "host/qt_settings_store.h"

#include <QFileInfo>
#include <QStringList>

namespace orvadel {
namespace {

const QString kSection = QStringLiteral("Preferences");

// QSettings cannot tell why a write failed; the file system usually can.
QString ExplainWriteFailure(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // Tested first, because a folder also exists and would otherwise be reported as a read-only
    // file or a full disk.
    if (file.isDir()) return QStringLiteral("a folder stands where the file should be");
    // With /a/b a regular file, the path /a/b/x.conf gives "/a/b is a file, not a folder".
    if (folder.exists() && !folder.isDir())
        return QStringLiteral("%1 is a file, not a folder").arg(folder.filePath());
    if (file.exists() && !file.isWritable()) return QStringLiteral("the file is read-only");
    if (folder.exists() && !folder.isWritable())
        return QStringLiteral("the folder %1 is read-only").arg(folder.filePath());
    return QStringLiteral("the file could not be written (is the disk full?)");
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvadel"),
                QStringLiteral("Orvadel")) {
    settings_.beginGroup(kSection);
}

QtSettingsStore::QtSettingsStore(const QString& file) : settings_(file, QSettings::IniFormat) {
    settings_.beginGroup(kSection);
}

std::optional<QString> QtSettingsStore::ReadProblem() const {
    if (settings_.status() == QSettings::NoError) return std::nullopt;
    const QFileInfo file(settings_.fileName());
    if (file.isDir()) return QStringLiteral("a folder stands where the file should be");
    if (file.exists() && !file.isReadable()) return QStringLiteral("the file cannot be read");
    return QStringLiteral("the file is not a valid settings file");
}

std::optional<QString> QtSettingsStore::Read(const QString& key) {
    const QVariant value = settings_.value(key);
    // An absent key gives an invalid QVariant, so nullopt stays distinct from a stored empty text.
    if (!value.isValid()) return std::nullopt;
    // A hand-edited value with an unquoted comma reads back as a list; the
    // user meant one text, so put it back together rather than lose it.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void QtSettingsStore::Write(const QString& key, const QString& value) {
    settings_.setValue(key, value);
}

std::optional<QString> QtSettingsStore::Commit() {
    settings_.sync();
    switch (settings_.status()) {
        case QSettings::NoError: return std::nullopt;
        case QSettings::FormatError:
            return QStringLiteral("the file is not a valid settings file; repair or remove it");
        // Leaves the switch for the file system checks below, since the status alone names no
        // cause.
        case QSettings::AccessError: break;
    }
    return ExplainWriteFailure(settings_.fileName());
}

QString QtSettingsStore::Location() const { return settings_.fileName(); }

}  // namespace orvadel

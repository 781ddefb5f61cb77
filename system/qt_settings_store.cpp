// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/qt_settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFileInfo>
#include <QLockFile>
#include <QStringList>
#include <cerrno>
#include <utility>

#include "system/bounded_read.h"
#include "system/config_folder.h"
#include "system/translation.h"

namespace orvadel {
namespace {

const QString kSection = QStringLiteral("Preferences");
// The settings of this program take a few hundred bytes, a megabyte with the
// longest prefix anyone pastes; a file far larger is not one it wrote, and
// QSettings would hold many times its size in memory while it parses it.
constexpr qsizetype kLargestSettingsFile = 4 * 1024 * 1024;
// Translated when they are said, not at start: a stamp that says nothing
// loads no translation.
QString TooLarge() { return Translate("Settings", "it is larger than 4 MiB, far more than settings take"); }
QString NoHome() {
    return Translate("Settings", "no home folder is known (HOME is not set and the password database names none)");
}

QString UserSettingsFile() {
    const QString folder = UserConfigFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Orvadel/Orvadel.conf");
}

// Why the thing at `path` is not a settings file, or nullopt when it is a
// regular file or nothing at all. stat() reads no contents, so a FIFO or a
// device is found out without waiting on it.
std::optional<QString> NotARegularFile(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;  // missing: defaults
    if (S_ISREG(info.st_mode)) return std::nullopt;
    if (S_ISDIR(info.st_mode)) return Translate("Settings", "a folder stands where the file should be");
    if (S_ISFIFO(info.st_mode)) return Translate("Settings", "it is a FIFO, not a regular file");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return Translate("Settings", "it is a device, not a regular file");
    if (S_ISSOCK(info.st_mode)) return Translate("Settings", "it is a socket, not a regular file");
    return Translate("Settings", "it is not a regular file");
}

// QSettings turns a value written as @Variant(...) back into whatever Qt type
// its bytes name, with sizes taken from the file, so a damaged or hostile file
// can make it allocate gigabytes. This program only writes text, which
// QSettings never stores in that form (a text that begins with @ is written
// as @@), so such a line is not ours.
bool HoldsSerializedValue(const QByteArray& contents) {
    for (const QByteArray& line : contents.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        QByteArray value = line.mid(equals + 1).trimmed();
        if (value.startsWith('"')) value.remove(0, 1);
        if (value.startsWith("@Variant(")) return true;
    }
    return false;
}

// Why the contents at `path` are not to be handed to QSettings, or nullopt.
// QSettings reads a file whole into memory with a blocking read, so a huge
// file costs gigabytes and a file that stat() calls regular but that only
// delivers when it has something (/proc/kmsg) holds the program for ever.
// The file is read here first, without waiting and with a bound.
std::optional<QString> UnusableContents(const QString& path) {
    // O_NONBLOCK also keeps open() itself from waiting, should a FIFO have
    // taken the file's place since it was looked at.
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;  // missing or unreadable: QSettings reports that itself
    struct stat info {};
    std::optional<QString> problem;
    if (fstat(fd, &info) != 0) {
        // Left to QSettings, which reports what it cannot read.
    } else if (!S_ISREG(info.st_mode)) {
        problem = Translate("Settings", "it is not a regular file");
    } else if (info.st_size > kLargestSettingsFile) {
        problem = TooLarge();
    } else {
        const BoundedRead read = ReadWithoutWaiting(fd, kLargestSettingsFile);
        switch (read.outcome) {
            case BoundedRead::Outcome::Whole:
                if (HoldsSerializedValue(read.bytes))
                    problem =
                        Translate("Settings", "it holds a serialized Qt value (@Variant), which Orvadel never writes");
                break;
            case BoundedRead::Outcome::TooLarge: problem = TooLarge(); break;
            case BoundedRead::Outcome::WouldWait:
                problem = Translate("Settings", "reading it would wait for more: it is not an ordinary file");
                break;
            case BoundedRead::Outcome::Failed: break;  // QSettings reports that itself
        }
    }
    close(fd);
    return problem;
}

// Which file stands at a path: QSettings writes through a temporary file that
// it renames over the old one, so a write that happened leaves a new file.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};

    bool operator==(const FileIdentity& o) const {
        return exists == o.exists && device == o.device && inode == o.inode &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

FileIdentity Identify(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return {true, info.st_dev, info.st_ino, info.st_mtim};
}

// True when the file system that holds `folder` is mounted read-only, where
// no permission bit could help.
bool OnReadOnlyFileSystem(const QString& folder) {
    struct statvfs info {};
    return statvfs(QFile::encodeName(folder).constData(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

// QSettings writes only while it holds `path`.lock, and waits for that lock
// until the lock file is 30 seconds old, even when the program that holds it
// is alive: a Save that seems to hang. The same lock is tried here first, for
// a short while, so that Save can say who is in the way. It is let go again
// at once: QSettings takes it for itself.
std::optional<QString> LockHeldElsewhere(const QString& path) {
    constexpr int kPatienceMs = 2000;
    QLockFile probe(path + QStringLiteral(".lock"));
    if (probe.tryLock(kPatienceMs)) return std::nullopt;
    // Any other failure (a read-only folder) QSettings meets and reports itself.
    if (probe.error() != QLockFile::LockFailedError) return std::nullopt;
    return Translate("Settings",
                     "another program holds the settings: their lock file %1 was still taken after 2 seconds")
        .arg(probe.fileName());
}

// QSettings cannot tell why a write failed; the file system usually can.
QString ExplainWriteFailure(const QString& path) {
    const QFileInfo link(path);
    // QSettings writes through a symbolic link to the file it names.
    const QFileInfo file(link.isSymLink() ? link.symLinkTarget() : path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir()) return Translate("Settings", "a folder stands where the file should be");
    if (folder.exists() && !folder.isDir())
        return Translate("Settings", "%1 is a file, not a folder").arg(folder.filePath());
    if (!folder.exists()) {
        if (link.isSymLink())
            return Translate("Settings", "the file is a symbolic link to %1, whose folder %2 does not exist")
                .arg(file.filePath(), folder.filePath());
        return Translate("Settings", "the folder %1 does not exist and could not be made").arg(folder.filePath());
    }
    if (OnReadOnlyFileSystem(folder.filePath()))
        return Translate("Settings", "the file system that holds %1 is read-only").arg(folder.filePath());
    if (file.exists() && !file.isWritable()) return Translate("Settings", "the file is read-only");
    if (!folder.isWritable()) return Translate("Settings", "the folder %1 is read-only").arg(folder.filePath());
    return Translate("Settings", "the file could not be written (is the disk full?)");
}

}  // namespace

QtSettingsStore::QtSettingsStore() : path_(UserSettingsFile()) {}

QtSettingsStore::QtSettingsStore(const QString& file) : path_(file) {}

QSettings* QtSettingsStore::Open() const {
    if (opened_) return settings_ ? &*settings_ : nullptr;
    opened_ = true;
    if (path_.isEmpty()) {
        readProblem_ = NoHome();
        return nullptr;
    }
    if (const auto kind = NotARegularFile(path_)) {
        readProblem_ = kind;
        return nullptr;
    }
    if (const auto problem = UnusableContents(path_)) {
        readProblem_ = problem;
        return nullptr;
    }
    settings_.emplace(path_, QSettings::IniFormat);
    settings_->beginGroup(kSection);
    // QSettings parses sections on demand and keeps the first error it meets;
    // parse them all now, so that the status speaks for the whole file.
    settings_->allKeys();
    switch (settings_->status()) {
        case QSettings::NoError: break;
        case QSettings::FormatError:
            // A bad line is skipped and the lines around it are still read.
            readDamage_ = Translate("Settings", "some lines are not valid");
            break;
        case QSettings::AccessError:
            readProblem_ = Translate("Settings", "the file cannot be read");
            break;
    }
    return &*settings_;
}

std::optional<QString> QtSettingsStore::ReadProblem() const {
    Open();
    return readProblem_;
}

std::optional<QString> QtSettingsStore::ReadDamage() const {
    Open();
    return readDamage_;
}

std::optional<QString> QtSettingsStore::Read(const QString& key) {
    QSettings* settings = Open();
    if (!settings) return std::nullopt;
    const QVariant value = settings->value(key);
    if (!value.isValid()) return std::nullopt;
    // A hand-edited value with an unquoted comma reads back as a list; the
    // user meant one text, so put it back together rather than lose it.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void QtSettingsStore::Write(const QString& key, const QString& value) { pending_.emplace_back(key, value); }

std::optional<QString> QtSettingsStore::Commit() {
    // A value set in QSettings is written by QSettings itself from the event
    // loop if not here, so none is set until the write is to happen.
    const auto pending = std::exchange(pending_, {});
    QSettings* settings = Open();
    if (!settings) return readProblem_;
    // Something else may have taken the file's place since it was read.
    if (const auto kind = NotARegularFile(path_)) return kind;
    // QSettings reads the file again before it writes when it has changed.
    if (const auto problem = UnusableContents(path_)) return problem;
    if (const auto problem = LockHeldElsewhere(path_)) return problem;
    for (const auto& [key, value] : pending) settings->setValue(key, value);
    const FileIdentity before = Identify(path_);
    settings->sync();
    switch (settings->status()) {
        case QSettings::NoError: return std::nullopt;
        case QSettings::AccessError: return ExplainWriteFailure(path_);
        case QSettings::FormatError: break;
    }
    // The status is sticky: once a damaged file has been read it stays
    // FormatError, and a later failed write does not replace it. Whether this
    // write happened shows in the file itself.
    if (!(Identify(path_) == before)) return std::nullopt;
    return ExplainWriteFailure(path_);
}

QString QtSettingsStore::Location() const {
    return path_.isEmpty() ? QStringLiteral("~/.config/Orvadel/Orvadel.conf") : path_;
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/autostart_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "system/bounded_read.h"
#include "system/config_folder.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// An entry is a dozen lines; a file far larger is not one this program wrote.
constexpr qsizetype kLargestEntry = 64 * 1024;

// The entry's contents, or nullopt when it is missing or cannot be trusted
// to be an entry at all (a link, a FIFO, a device, too large, unreadable).
std::optional<QByteArray> EntryContents(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<QByteArray> contents;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestEntry) {
        BoundedRead read = ReadWithoutWaiting(fd, kLargestEntry);
        if (read.outcome == BoundedRead::Outcome::Whole) contents = std::move(read.bytes);
    }
    close(fd);
    return contents;
}

// The value of `key` in the [Desktop Entry] group, trimmed; empty when absent.
QByteArray ValueOf(const QByteArray& contents, const QByteArray& key) {
    bool inMainGroup = false;
    for (QByteArray line : contents.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup || line.startsWith('#')) continue;
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && line.left(equals).trimmed() == key) return line.mid(equals + 1).trimmed();
    }
    return {};
}

QString Why(const QString& path, int error) {
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

QString AutostartEntryPath() {
    const QString folder = UserConfigFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/autostart/orvadel-indicator.desktop");
}

QByteArray AutostartEntryText() {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Orvadel Indicator\n"
           "Comment=Today's Badí' date in the panel\n"
           "Exec=orvadel --indicator\n"
           "Icon=org.orvadel.Orvadel\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool StartsWithDesktop() {
    const QString path = AutostartEntryPath();
    if (path.isEmpty()) return false;
    const auto contents = EntryContents(path);
    if (!contents) return false;
    return ValueOf(*contents, "Hidden") != "true" && ValueOf(*contents, "X-GNOME-Autostart-enabled") != "false";
}

std::optional<QString> SetStartsWithDesktop(bool start) {
    const QString path = AutostartEntryPath();
    if (path.isEmpty())
        return Translate("Autostart", "no home folder is known, so there is no autostart folder to write to");
    if (!start) {
        // unlink() removes a link itself, never what it points to.
        if (unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT) return std::nullopt;
        return Why(path, errno);
    }
    const QString folder = path.left(path.lastIndexOf(u'/'));
    if (!QDir().mkpath(folder)) return Why(folder, errno ? errno : EACCES);
    // QSaveFile writes beside the file and renames over it, but follows a
    // link to write beside its target: a link, a FIFO or anything else that
    // is not a plain file in the entry's place goes first, and only it.
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    if (lstat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode) && unlink(name.constData()) != 0)
        return Why(path, errno);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(AutostartEntryText()) < 0 || !file.commit())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return std::nullopt;
}

}  // namespace orvadel

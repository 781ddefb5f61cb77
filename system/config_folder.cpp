// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/config_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <QFile>
#include <vector>

namespace orvadel {

// Both lookups take the environment first and yield an absolute path or an empty string;
// UserConfigFolder turns to HomeFolder only when its own variable fails.
QString HomeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (home.startsWith(u'/')) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() gives -1 when the system names no limit.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error: the call returns 0 and leaves `found` null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    const QString fromDatabase = QFile::decodeName(found->pw_dir);
    return fromDatabase.startsWith(u'/') ? fromDatabase : QString();
}

QString UserConfigFolder() {
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset or empty variable fails this test too.
    if (folder.startsWith(u'/')) return folder;
    const QString home = HomeFolder();
    return home.isEmpty() ? QString() : home + QStringLiteral("/.config");
}

}  // namespace orvadel

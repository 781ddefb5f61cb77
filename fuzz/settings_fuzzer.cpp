// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the settings file: reading never crashes and every setting
// ends up with a value, its stored one or its default.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "system/qt_settings_store.h"
#include "compose/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    static int round = 0;
    // A new file each round: QSettings caches files it has read by name.
    const QString path = folder.path() + QStringLiteral("/%1.conf").arg(++round);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    {
        orvadel::QtSettingsStore store(path);
        orvadel::Settings settings;
        settings.pattern = QStringLiteral("left over");
        const QStringList warnings = LoadSettings(store, settings, orvadel::GregorianFlags::Always);
        // Four flags can each be damaged, and the file can be unreadable.
        if (warnings.size() > 5) std::abort();
        const auto stored = store.Read(orvadel::keys::Pattern);
        if (settings.pattern != stored.value_or(QStringLiteral("d mmma y BE"))) std::abort();
        for (const QString& key : {orvadel::keys::DualDates, orvadel::keys::Voice}) {
            const auto text = store.Read(key);
            if (text && orvadel::ParseFlag(*text).has_value() == false) {
                bool reported = false;
                for (const QString& w : warnings) reported = reported || w.contains('"' + key + '"');
                if (!reported) std::abort();
            }
        }
    }
    QFile::remove(path);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store on Linux: an INI file written by QSettings, at
// $XDG_CONFIG_HOME/Orvadel/Orvadel.conf (~/.config/Orvadel/Orvadel.conf).
#pragma once

#include <QSettings>
#include <optional>
#include <utility>
#include <vector>

#include "interfaces/settings_store.h"

namespace orvadel {

// Constructing a store touches no file: the file is opened on first use, and
// only when it is a regular file (or missing) of at most 4 MiB that can be
// read to its end without waiting, since QSettings would wait for ever on a
// FIFO, read a device without end, and hold a huge file whole in memory.
class QtSettingsStore final : public SettingsStore {
public:
    // The user's store. XDG_CONFIG_HOME counts only when it is an absolute
    // path; the home folder comes from HOME, else from the password database.
    QtSettingsStore();
    // A store in the given INI file rather than the user's.
    explicit QtSettingsStore(const QString& file);

    std::optional<QString> ReadProblem() const override;
    std::optional<QString> ReadDamage() const override;
    std::optional<QString> Read(const QString& key) override;
    void Write(const QString& key, const QString& value) override;
    std::optional<QString> Commit() override;
    QString Location() const override;

private:
    // The open file, or nullptr when it must not or cannot be opened (then
    // readProblem_ says why).
    QSettings* Open() const;

    QString path_;                   // empty when no folder for it is known
    mutable bool opened_ = false;
    mutable std::optional<QSettings> settings_;
    mutable std::optional<QString> readProblem_;
    mutable std::optional<QString> readDamage_;
    std::vector<std::pair<QString, QString>> pending_;  // written, not yet committed
};

}  // namespace orvadel

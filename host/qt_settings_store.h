// The settings store on Linux: an INI file written by QSettings, at
// $XDG_CONFIG_HOME/Orvadel/Orvadel.conf (~/.config/Orvadel/Orvadel.conf).
#pragma once

#include <QSettings>

#include "host/settings_store.h"

namespace orvadel {

class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore();
    // A store in the given INI file rather than the user's.
    explicit QtSettingsStore(const QString& file);

    std::optional<QString> ReadProblem() const override;
    std::optional<QString> Read(const QString& key) override;
    void Write(const QString& key, const QString& value) override;
    std::optional<QString> Commit() override;
    QString Location() const override;

private:
    QSettings settings_;
};

}  // namespace orvadel

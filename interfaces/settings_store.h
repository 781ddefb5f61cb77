// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user store that keeps the preferences between runs.
#pragma once

#include <QString>
#include <optional>

namespace orvadel {

// Text values under one section ("Preferences") of the application's store.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Why nothing stored could be read, so that every value has its default,
    // or nullopt. A missing file is no problem: everything has its default.
    virtual std::optional<QString> ReadProblem() const = 0;
    // Why part of the store was skipped while the rest was read (a damaged
    // line among good ones), or nullopt.
    virtual std::optional<QString> ReadDamage() const = 0;
    // The stored text, or nullopt when the key is absent.
    virtual std::optional<QString> Read(const QString& key) = 0;
    virtual void Write(const QString& key, const QString& value) = 0;
    // Makes the writes durable. Returns why they could not be, or nullopt.
    virtual std::optional<QString> Commit() = 0;
    // Where the store lives, for messages to the user.
    virtual QString Location() const = 0;
};

}  // namespace orvadel

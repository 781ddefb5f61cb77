// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the desktop, so that the stamp and the dialog run in tests
// without a display, a sound card or the user's settings file.
#pragma once

#include <QMap>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "interfaces/host.h"
#include "tests/doubles/fixed_process_facts.h"
#include "tests/doubles/qt_printers.h"

namespace orvadel::testing {

class MemoryStore final : public SettingsStore {
public:
    std::optional<QString> ReadProblem() const override { return readProblem; }
    std::optional<QString> ReadDamage() const override { return readDamage; }
    std::optional<QString> Read(const QString& key) override {
        reads << key;
        if (!values.contains(key)) return std::nullopt;
        return values.value(key);
    }
    void Write(const QString& key, const QString& value) override { pending[key] = value; }
    std::optional<QString> Commit() override {
        ++commits;
        if (failure) {
            pending.clear();
            return failure;
        }
        for (auto it = pending.begin(); it != pending.end(); ++it) values[it.key()] = it.value();
        pending.clear();
        return std::nullopt;
    }
    QString Location() const override { return QStringLiteral("/home/user/.config/Orvadel/Orvadel.conf"); }

    QMap<QString, QString> values;       // what is durably stored
    QMap<QString, QString> pending;      // written but not yet committed
    QStringList reads;
    std::optional<QString> failure;      // set to make commits fail
    std::optional<QString> readProblem;  // set to make the store unreadable
    std::optional<QString> readDamage;   // set to make part of the store unreadable
    int commits = 0;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(CivilDate today) : today(today) {}
    CivilDate Today() const override {
        if (outsideTheCalendar) throw std::out_of_range("the clock lies outside the years 1 to 9999");
        return today;
    }
    QString ShortDate(CivilDate date) const override { return Describe("short", date); }
    QString LongDate(CivilDate date) const override { return Describe("long", date); }
    // "long fa_IR 2000-3-21": the language asked for, and digits to be rewritten.
    QString LongDateIn(CivilDate date, const QString& language) const override {
        return Describe("long", date).insert(4, QLatin1Char(' ') + language);
    }
    Instant Now() const override { return now ? *now : Clock::Now(); }
    std::chrono::seconds UtcOffsetAt(Instant moment) const override { return offsets ? offsets(moment) : offset; }
    QString ZoneId() const override { return zone; }
    std::optional<astro::Place> ZonePlace() const override { return zonePlace; }

    CivilDate today;
    // The instant and the time zone, for the day that begins at sunset. Unset,
    // the clock stands at noon UT of `today`, in a zone with no place.
    std::optional<Instant> now;
    std::chrono::seconds offset{0};
    // Clocks that change, for a row that needs them; else `offset` always.
    orvadel::UtcOffsetAt offsets;
    QString zone = QStringLiteral("UTC");
    std::optional<astro::Place> zonePlace;
    // Set for a clock outside the years 1 to 9999: Today() and the default Now() throw.
    bool outsideTheCalendar = false;

private:
    static QString Describe(const char* form, CivilDate date) {
        const auto ymd = date.Ymd();
        return QStringLiteral("%1 %2-%3-%4")
            .arg(QLatin1String(form))
            .arg(int{ymd.year()})
            .arg(unsigned{ymd.month()})
            .arg(unsigned{ymd.day()});
    }
};

class RecordingClipboard final : public Clipboard {
public:
    std::optional<NotPlaced> Place(const QString& text, Selections which, Confirmation confirmation) override {
        asked.push_back(which);
        if (failure) return NotPlaced{*failure};
        if (primaryFailure && which == Selections::ClipboardAndPrimary) {
            placed << text;
            return NotPlaced{*primaryFailure, true};
        }
        placed << text;
        if (confirmation == Confirmation::Bell) ++bells;
        return std::nullopt;
    }
    QStringList placed;
    std::vector<Selections> asked;  // the selections of every call, failed ones too
    int bells = 0;                  // rung with a placing that succeeded
    std::optional<QString> failure;
    std::optional<QString> primaryFailure;  // the clipboard is set, the primary selection not
};

class ScriptedSoundPlayer final : public SoundPlayer {
public:
    bool PlayToEnd(const std::filesystem::path& file) override {
        played.push_back(file);
        return plays;
    }
    std::vector<std::filesystem::path> played;
    bool plays = true;
};

class CountingBeeper final : public Beeper {
public:
    void Beep() override { ++beeps; }
    int beeps = 0;
};

class RecordingMessages final : public Messages {
public:
    void ShowMessage(const QString& caption, const QByteArray& text) override {
        shown << caption + "|" + QString::fromLocal8Bit(text);
    }
    void Warn(const QString& line) override { warnings << line; }
    QStringList shown;
    QStringList warnings;
};

// One of each, wired into a Host.
struct FakeHost {
    explicit FakeHost(CivilDate today) : clock(today) {}

    MemoryStore store;
    FixedClock clock;
    RecordingClipboard clipboard;
    ScriptedSoundPlayer sound;
    CountingBeeper beeper;
    RecordingMessages messages;
    FixedProcessFacts process;
    Host host{store, clock, clipboard, sound, beeper, messages, process};
};

}  // namespace orvadel::testing

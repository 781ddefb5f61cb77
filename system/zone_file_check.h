// SPDX-License-Identifier: GPL-3.0-or-later
// The zone file the C library keeps local time by, checked before it reads
// it: glibc trusts the counts in a TZif header, and a file that is "TZif"
// and zeros brings down every run that asks the local time, where a file cut
// short is quietly taken as UTC. A damaged file is refused with one line and
// the run goes on in UTC, saying so.
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace orvadel {

// What is wrong with the bytes of a TZif file (RFC 8536), in a few words
// ("it is cut short"), or nullopt for a sound one: its header, every count
// and index in the data block the C library reads (the second, 64-bit one
// of a file of version 2 or later), and the footer that follows it.
std::optional<QString> ZoneFileDamage(const QByteArray& bytes);

// The file glibc reads for `tz`, the value of $TZ (nullptr: unset): unset,
// `localtime`; empty, "Universal" under `folder`; otherwise, less a leading
// ':', the path itself when absolute, else under `folder`. nullopt where no
// file is read (":"), or none is there, so that $TZ is a rule such as "EST5EDT".
std::optional<std::filesystem::path> ZoneFileOf(const char* tz, const std::filesystem::path& folder,
                                                const std::filesystem::path& localtime = "/etc/localtime");

// The line to say when the file that `tz` leads to is there but damaged or
// cannot be read, or nullopt.
std::optional<QString> DamagedLocalZone(const char* tz, const std::filesystem::path& folder,
                                        const std::filesystem::path& localtime = "/etc/localtime");

// Checks the zone the run keeps local time by, before anything reads it; a
// damaged one is replaced by UTC in $TZ (taking care that the replacement's
// own file, if it has one, is sound). Returns the line to say, or nullopt.
std::optional<QString> KeepLocalTimeSafe();

// The same for a program that runs for days, whose zone file may be replaced
// under it (timedatectl, an upgrade of tzdata): checked once at the start,
// the file damaged later would be read unchecked, and UTC kept after a
// damaged file was repaired. So each check starts again from the zone the
// process started with.
class LocalTimeGuard {
public:
    // Remembers $TZ and $TZDIR as they are now: make it before any check.
    LocalTimeGuard();

    // Puts back $TZ and $TZDIR as they were and checks the zone they lead
    // to as KeepLocalTimeSafe does: UTC in its place when it is damaged,
    // else the C library told to read it again. Returns the line to say when
    // the damage is new; nullopt while the same damage lasts or all is sound.
    std::optional<QString> Check();

    // $TZ as the process started with it; nullptr when it was unset.
    const char* StartingTz() const { return tz_ ? tz_->c_str() : nullptr; }

private:
    std::optional<std::string> tz_;
    std::optional<std::string> tzdir_;
    std::optional<QString> said_;
};

}  // namespace orvadel

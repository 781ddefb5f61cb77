// SPDX-License-Identifier: GPL-3.0-or-later
// The notices already given, kept in a small file so that a notice is never
// given twice: not after a sleep, nor by the next indicator after a restart
// or a second login. Each entry lapses with its notice's day and is dropped
// the next time the file is written.
//
// The file, $XDG_STATE_HOME/orvadel/notices-given (by default under
// ~/.local/state), is a line "orvadel notices given 1", then one line an
// entry: the notice's key and the instant it lapses, in seconds since 1970,
//   begins 2026-05-23 183-declaration-of-the-bab@orvadel.org 1779562800
//   ahead 2026-05-23 60 183-declaration-of-the-bab@orvadel.org 1779475000
#pragma once

#include <QMap>
#include <QString>
#include <optional>

#include "calendar/day_start.h"

namespace orvadel {

// The file's path by the freedesktop rules: XDG_STATE_HOME when absolute,
// else ~/.local/state; empty when no home folder is known.
QString NoticeRecordPath();

class NoticeRecord {
public:
    // `path` empty: nowhere to keep it; the record lives as long as the process.
    explicit NoticeRecord(QString path) : path_(std::move(path)) {}

    // Reads the file again, since another indicator may have written it. A
    // file that cannot be trusted (not a regular file, too large, a line
    // that is not an entry) is refused whole: the record is empty, and the
    // line returned says why, once for each new problem. A missing file is
    // an empty record and no problem.
    std::optional<QString> Reload();

    bool Given(const QString& key) const { return given_.contains(key); }

    // Records `key`, to lapse at `until`, and writes the file whole, every
    // entry that lapsed before `now` left out. Returns why it could not be
    // written (once for each new problem); the entry is kept in memory all the same.
    std::optional<QString> Add(const QString& key, Instant until, Instant now);

    const QString& Path() const { return path_; }

private:
    QString path_;
    QMap<QString, long long> given_;  // key -> seconds since 1970 it lapses at
    QString lastReadProblem_;   // said already, not to be said again while it lasts
    QString lastWriteProblem_;
};

}  // namespace orvadel

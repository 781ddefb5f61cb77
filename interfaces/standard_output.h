// SPDX-License-Identifier: GPL-3.0-or-later
// The program's standard output: the date for status bars and scripts, help,
// version.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvadel {

class StandardOutput {
public:
    virtual ~StandardOutput() = default;

    // Writes `bytes` as they are and flushes them. Returns why they could not
    // all be written (a full disk, a closed descriptor), or nullopt.
    virtual std::optional<QString> Write(const QByteArray& bytes) = 0;
    // After the last Write of a long output: why the bytes written may still
    // not have reached their file (a file system that reports a failed
    // write only at close), or nullopt.
    virtual std::optional<QString> Finish() { return std::nullopt; }
    // True when a person reads it on a terminal, so that highlighting helps.
    virtual bool IsTerminal() const { return false; }
    // How many columns that terminal shows, so that long lines can break
    // between words; nullopt when it is no terminal or tells no width.
    virtual std::optional<int> TerminalColumns() const { return std::nullopt; }
};

}  // namespace orvadel

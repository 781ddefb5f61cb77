// SPDX-License-Identifier: GPL-3.0-or-later
// Telling the user something: a message box that waits for OK, and warnings
// on the standard error stream.
#pragma once

#include <QByteArray>
#include <QString>

namespace orvadel {

class Messages {
public:
    virtual ~Messages() = default;

    // Shows `text` with a warning icon, an OK button and `caption` as the
    // title. Where the box is a program of its own (the stamp's), this
    // returns once it is started and leaves it on screen; inside the window
    // program it returns once the box is dismissed. Also written to stderr,
    // byte for byte as given (text from the command line need not be valid
    // UTF-8); stderr is all that is left when there is no display.
    virtual void ShowMessage(const QString& caption, const QByteArray& text) = 0;
    // One line on stderr.
    virtual void Warn(const QString& line) = 0;
    // One line on stderr, byte for byte as given, for a line that quotes the
    // command line; a double that keeps text may take it as local 8-bit.
    virtual void WarnBytes(const QByteArray& line) { Warn(QString::fromLocal8Bit(line)); }
};

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one way of writing to stderr.
#pragma once

#include <QByteArray>

namespace orvadel {

// Writes "orvadel: ", `text` byte for byte, and a newline, then flushes, so
// that the line is out even if the process is replaced or ends with _exit.
void WriteStderrLine(const QByteArray& text);

}  // namespace orvadel

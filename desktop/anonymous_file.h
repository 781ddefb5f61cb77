// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes handed to another program as a file that lives only in memory.
#pragma once

#include <QByteArray>
#include <QString>

namespace orvadel {

// An anonymous file (memfd, close-on-exec) holding `bytes`, positioned at its
// start so that a program given it as stdin or a descriptor reads them all.
// Nothing is written while the other program runs, so it cannot keep us
// waiting. Returns the descriptor, or -1 with errno set.
int AnonymousFileHolding(const char* name, const QByteArray& bytes);

// Writes all of `bytes` to `fd` at its position. False with errno set.
bool WriteWhole(int fd, const QByteArray& bytes);

// "what: the system's reason", from errno; `what` in the user's language
// (marked with QT_TRANSLATE_NOOP in the context "Messages").
QString SystemError(const char* what);

}  // namespace orvadel

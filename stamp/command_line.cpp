// SPDX-License-Identifier: GPL-3.0-or-later
#include "stamp/command_line.h"

namespace orvadel {
namespace {

// Only spaces are trimmed: a tab or newline is part of the argument.
QByteArray TrimSpaces(const QByteArray& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    return text.mid(begin, end - begin);
}

}  // namespace

Command ParseCommandLine(const QByteArray& argumentText) {
    const QByteArray trimmed = TrimSpaces(argumentText);
    if (trimmed.isEmpty()) return Command::Stamp;
    if (trimmed == "/s") return Command::Preferences;
    return Command::Unrecognised;
}

QByteArray UnrecognisedArgumentMessage(const QByteArray& argumentText) {
    const char quote = '"';
    return QByteArray("Command-line option ") + quote + argumentText + quote + " not recognised. Use " +
           quote + "/s" + quote + " to set preferences";
}

}  // namespace orvadel

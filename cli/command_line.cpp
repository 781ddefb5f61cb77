// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "system/translation.h"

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
    // The argument keeps its bytes, whatever they are: only the words around
    // it pass through the translation.
    const QString sentence =
        Translate("Messages", "Command-line option \"%1\" not recognised. Use \"/s\" to set preferences");
    const qsizetype at = sentence.indexOf(QLatin1String("%1"));
    if (at < 0) return sentence.toLocal8Bit();
    return sentence.left(at).toLocal8Bit() + argumentText + sentence.mid(at + 2).toLocal8Bit();
}

}  // namespace orvadel

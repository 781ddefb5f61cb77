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

// The argument keeps its bytes, whatever they are: only the words around it
// pass through the translation.
QByteArray Quoting(const QString& sentence, const QByteArray& argumentText) {
    const qsizetype at = sentence.indexOf(QLatin1String("%1"));
    if (at < 0) return sentence.toLocal8Bit();
    return sentence.left(at).toLocal8Bit() + argumentText + sentence.mid(at + 2).toLocal8Bit();
}

}  // namespace

Command ParseCommandLine(const QByteArray& argumentText) {
    const QByteArray trimmed = TrimSpaces(argumentText);
    if (trimmed.isEmpty()) return Command::Stamp;
    if (trimmed == "/s") return Command::Preferences;
    return Command::Unrecognised;
}

QByteArray UnrecognisedArgumentMessage(const QByteArray& argumentText) {
    return Quoting(
        Translate("Messages", "Command-line option \"%1\" not recognised. Use \"/s\" to set preferences"),
        argumentText);
}

QByteArray UnrecognisedOnTerminal(const QByteArray& argumentText, const std::optional<QString>& nearest) {
    if (nearest)
        return Quoting(Translate("Messages", "unrecognised option \"%1\"; did you mean %2? See \"orvadel --help\"")
                           .replace(QLatin1String("%2"), *nearest),
                       argumentText);
    return Quoting(Translate("Messages", "unrecognised argument \"%1\"; see \"orvadel --help\", or \"orvadel /s\" "
                                         "for the preferences"),
                   argumentText);
}

}  // namespace orvadel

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

QString UnrecognisedArgumentMessage(const QByteArray& argumentText) {
    const QChar quote = u'"';
    return QStringLiteral("Command-line option ") + quote + QString::fromLocal8Bit(argumentText) +
           quote + QStringLiteral(" not recognised. Use ") + quote + QStringLiteral("/s") + quote +
           QStringLiteral(" to set preferences");
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/terminal_lines.h"

#include <algorithm>
#include <vector>

#include "listings/listing_words.h"

namespace orvadel {
namespace {

const QChar kRightToLeftMark(0x200F);

bool HoldsDigit(const QString& word) {
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

// The pieces a line may break between: each with the spaces before it.
struct Piece {
    QString spaces;
    QString text;
};

std::vector<Piece> PiecesOf(const QString& line) {
    std::vector<Piece> words;
    qsizetype at = 0;
    while (at < line.size()) {
        Piece word;
        while (at < line.size() && line[at] == QLatin1Char(' ')) word.spaces += line[at++];
        while (at < line.size() && line[at] != QLatin1Char(' ')) word.text += line[at++];
        words.push_back(word);
    }
    // A single space beside a number joins: the number and its words travel together.
    std::vector<Piece> pieces;
    for (Piece& word : words) {
        const bool joins = !pieces.empty() && word.spaces == QLatin1String(" ") &&
                           (HoldsDigit(word.text) || HoldsDigit(pieces.back().text.section(QLatin1Char(' '), -1)));
        if (joins)
            pieces.back().text += word.spaces + word.text;
        else
            pieces.push_back(std::move(word));
    }
    return pieces;
}

// The isolates (LRI, RLI, FSI) that `line` opens and leaves open, in order.
QString OpenIsolates(const QString& line) {
    QString open;
    for (const QChar c : line) {
        if (c == QChar(0x2066) || c == QChar(0x2067) || c == QChar(0x2068))
            open += c;
        else if (c == QChar(0x2069) && !open.isEmpty())
            open.chop(1);
    }
    return open;
}

}  // namespace

QStringList FoldedLine(const QString& line, qsizetype columns, qsizetype indent) {
    if (DisplayWidth(line) <= columns) return {line};
    const bool rightToLeft = line.isRightToLeft();
    const QString margin(indent, QLatin1Char(' '));
    QStringList lines;
    QString current;
    for (const Piece& piece : PiecesOf(line)) {
        if (current.isEmpty() && lines.isEmpty()) {
            current = piece.spaces + piece.text;  // the line's own margin stays
        } else if (DisplayWidth(current) + DisplayWidth(piece.spaces) + DisplayWidth(piece.text) <= columns) {
            current += piece.spaces + piece.text;
        } else {
            // An isolate the break falls in is closed at the end of the line
            // and opened again on the next, as each line is a paragraph of
            // its own to a terminal.
            const QString open = OpenIsolates(current);
            lines << current + QString(open.size(), QChar(0x2069));
            current = margin + open + piece.text;
            if (rightToLeft && !current.isRightToLeft()) current.prepend(kRightToLeftMark);
        }
    }
    lines << current;
    return lines;
}

QStringList FoldedList(const QString& items, const QString& separator, qsizetype columns, qsizetype indent) {
    const QString margin(indent, QLatin1Char(' '));
    const QStringList parts = items.split(separator);
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = i + 1 < parts.size() ? parts[i] + separator : parts[i];
        if (!current.isEmpty() && indent + DisplayWidth(current + part.trimmed()) > columns) {
            lines << FoldedLine(current.trimmed().prepend(margin), columns, indent);
            current.clear();
        }
        current += part;
    }
    if (!current.isEmpty()) lines << FoldedLine(current.trimmed().prepend(margin), columns, indent);
    return lines;
}

QString FittedTo(const QString& text, LineWidth columns) {
    if (!columns) return text;
    QStringList fitted;
    for (const QString& line : text.split(QLatin1Char('\n'))) fitted << FoldedLine(line, *columns, 2);
    return fitted.join(QLatin1Char('\n'));
}

}  // namespace orvadel

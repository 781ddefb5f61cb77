// SPDX-License-Identifier: GPL-3.0-or-later
// Lines fitted to the width of the terminal they are read on.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orvadel {

// The columns of the terminal a listing is shown on; nullopt for a pipe or a
// file, where every line stays whole however long, as scripts read it.
using LineWidth = std::optional<qsizetype>;

// `line` as lines of at most `columns` terminal columns, broken only where
// spaces part two words. A number stays with the words on either side of it
// ("about 22:56 Fri", "(2 h 00 min", "19 days"), so that neither a time nor a
// count is parted from what it measures; such a run, or a single word, wider
// than `columns` keeps a line of its own rather than being cut. A run of
// spaces (between columns) can always break, and is dropped where it does.
// The lines after the first begin with `indent` spaces; when `line` reads
// right to left, each of them is made to as well, so that a bidirectional
// terminal lays every part of it out the same way.
QStringList FoldedLine(const QString& line, qsizetype columns, qsizetype indent);

// `items`, parted by `separator` (the "; " between a day's notes), on lines
// that each begin with `indent` spaces and hold as many whole items as fit in
// `columns`; an item too wide for a line of its own folds as above.
QStringList FoldedList(const QString& items, const QString& separator, qsizetype columns, qsizetype indent);

// Each line of `text` wider than `columns` folded as above, its later parts
// indented by two; `text` itself where `columns` is nullopt.
QString FittedTo(const QString& text, LineWidth columns);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the live example into its two lines.
#pragma once

#include <QFontMetrics>
#include <QSize>
#include <QString>

namespace orvadel {

// What the example label shows of `text` in `area`, wrapped as a word-wrapping
// label wraps it: `text` itself when it fits. Otherwise runs of characters are
// taken out, each replaced by an ellipsis. The date, which runs from UTF-16
// offset `dateStart` to `dateEnd`, is kept whole whenever it can be:
// - one cut before or after the date, the shortest that fits, placed as near
//   the middle of the text as it may be;
// - failing that, two: one in the middle of the text before the date and one
//   in the middle of the text after it, each side keeping as much as the other
//   (or all it has), as much as fits;
// - failing that, one cut that may take the date's beginning but never its
//   last character.
// The first character of the text always stays. Characters are whole grapheme
// clusters, so that an accent or an emoji is never split. When no cut fits at
// all, the text elided in the middle on one line. The time taken is bounded
// whatever the text's length: a few dozen measurements of at most a few
// thousand characters.
QString FitExample(const QString& text, qsizetype dateStart, qsizetype dateEnd, const QFontMetrics& metrics,
                   QSize area);

// True when `text`, wrapped at word boundaries, fits in `area`.
bool FitsWrapped(const QString& text, const QFontMetrics& metrics, QSize area);

}  // namespace orvadel

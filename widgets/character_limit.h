// SPDX-License-Identifier: GPL-3.0-or-later
// A text box's length limit that stops typing without cutting stored text.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace orvadel {

// Holds a text box to `limit` characters, counted as Unicode code points (an
// emoji is one character, though two UTF-16 units). The limit is for typing
// and pasting: an edit that would pass it keeps as much of the inserted text
// as there is room for, and is refused when there is none. A text longer than
// the limit that the program put in through SetTextBeyondLimit stays whole,
// and edits that do not lengthen it are accepted, so that a stored text is
// never cut by merely opening and saving it.
class CharacterLimit final : public QValidator {
    Q_OBJECT

public:
    // Installs itself as `box`'s validator; owned by `box`.
    CharacterLimit(QLineEdit* box, qsizetype limit);

    State validate(QString& input, int& position) const override;

    // Puts `text` into the box whole, however long it is.
    void SetTextBeyondLimit(const QString& text);

    qsizetype limit() const { return limit_; }

private:
    QLineEdit* box_;
    qsizetype limit_;
    QString accepted_;  // the box's text as last accepted
};

// The number of Unicode code points in `text`.
qsizetype CodePoints(const QString& text);

}  // namespace orvadel

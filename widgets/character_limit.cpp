// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/character_limit.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>

namespace orvadel {
namespace {

// The first `count` code points of `text`.
QString LeadingCodePoints(const QString& text, qsizetype count) {
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count && end < text.size(); ++taken)
        end += (text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate()) ? 2 : 1;
    return text.left(end);
}

}  // namespace

qsizetype CodePoints(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    return count;
}

CharacterLimit::CharacterLimit(QLineEdit* box, qsizetype limit)
    : QValidator(box), box_(box), limit_(limit), accepted_(box->text()) {
    box->setValidator(this);
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
}

void CharacterLimit::SetTextBeyondLimit(const QString& text) {
    accepted_ = text;
    // QLineEdit cuts what it is given at its own maximum (32767 by default),
    // and the cut text would be what Save writes.
    if (text.size() > box_->maxLength())
        box_->setMaxLength(static_cast<int>(std::min<qsizetype>(text.size(), std::numeric_limits<int>::max())));
    box_->setText(text);
}

QValidator::State CharacterLimit::validate(QString& input, int& position) const {
    const qsizetype allowed = std::max(limit_, CodePoints(accepted_));
    if (CodePoints(input) <= allowed) return Acceptable;

    // An edit replaces one run of the accepted text by a run of new text; what
    // both ends share is what was kept. Neither end may split a surrogate pair.
    const qsizetype shortest = std::min(accepted_.size(), input.size());
    qsizetype head = 0;
    while (head < shortest && accepted_[head] == input[head]) ++head;
    if (head > 0 && input[head - 1].isHighSurrogate()) --head;
    qsizetype tail = 0;
    while (tail < shortest - head && accepted_[accepted_.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    if (tail > 0 && input[input.size() - tail].isLowSurrogate()) --tail;

    const QString inserted = input.mid(head, input.size() - head - tail);
    const qsizetype room = allowed - (CodePoints(input) - CodePoints(inserted));
    if (room <= 0) return Invalid;
    const QString fitted = LeadingCodePoints(inserted, room);
    input = input.left(head) + fitted + input.right(tail);
    position = static_cast<int>(head + fitted.size());
    return Acceptable;
}

}  // namespace orvadel

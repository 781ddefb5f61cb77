// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/wrapping_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace orvadel {

void WrappingCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();  // the style draws the box and focus frame; the caption is ours
    painter.drawControl(QStyle::CE_CheckBox, option);
    const QRect captionArea = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    painter.drawItemText(captionArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(),
                         isEnabled(), caption, QPalette::WindowText);
}

}  // namespace orvadel

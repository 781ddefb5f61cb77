// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/arrow_clear_combo_box.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace orvadel {

QRect ArrowClearComboBox::TextRect() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    if (!field.intersects(arrow)) return field;
    // The arrow keeps the side it is drawn on; the text takes the rest.
    if (arrow.center().x() >= field.center().x())
        field.setRight(arrow.left() - 1);
    else
        field.setLeft(arrow.right() + 1);
    return field;
}

void ArrowClearComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    // The label as the common style draws it (an icon this list never has
    // aside), in the room clear of the arrow.
    const QRect room = TextRect();
    if (room.width() <= 0) return;
    const QString text = option.fontMetrics.elidedText(option.currentText, Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room,
                          static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)),
                          option.palette, isEnabled(), text, QPalette::ButtonText);
}

}  // namespace orvadel

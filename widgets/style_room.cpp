// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/style_room.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>

namespace orvadel {
namespace {

int IndicatorHeight(const QAbstractButton& button, QRect box, QStyle::SubElement indicator) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(0, 0), box.size());
    option.text = button.text();
    return button.style()->subElementRect(indicator, &option, &button).height();
}

// The text area as QLineEdit's own painting finds it in a box of `size`,
// focused, since some styles draw the focus frame thicker.
int LineEditTextHeight(const QLineEdit& box, QSize size) {
    QStyleOptionFrame panel;
    panel.initFrom(&box);
    panel.rect = QRect(QPoint(0, 0), size);
    panel.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &box) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken | QStyle::State_HasFocus;
    const QMargins margins = box.textMargins();
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &box).height() - margins.top() -
           margins.bottom();
}

}  // namespace

int HeightForStyle(const QWidget& control, QRect box) {
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control))
        return std::max(box.height(), IndicatorHeight(*radio, box, QStyle::SE_RadioButtonIndicator));
    if (const auto* check = qobject_cast<const QCheckBox*>(&control))
        return std::max(box.height(), IndicatorHeight(*check, box, QStyle::SE_CheckBoxIndicator));
    if (const auto* line = qobject_cast<const QLineEdit*>(&control)) {
        const QFontMetrics metrics = line->fontMetrics();
        const int needed = metrics.ascent() + metrics.descent();
        // The frame and padding are the same at any height, but a style may
        // round them; a few pixels more settle it.
        int height = box.height();
        for (const int limit = 2 * box.height(); height < limit; ++height)
            if (LineEditTextHeight(*line, QSize(box.width(), height)) >= needed) break;
        return height;
    }
    return box.height();
}

void PlaceWithRoomForStyle(const QList<DesignedBox>& boxes) {
    QList<DesignedBox> placed;
    for (const DesignedBox& designed : boxes) {
        const int height = HeightForStyle(*designed.control, designed.box);
        placed.push_back({designed.control, designed.box.adjusted(0, -(height - designed.box.height()) / 2, 0, 0)});
        placed.back().box.setHeight(height);
    }
    // From the top down, so that a pushed control pushes in turn.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < placed.size(); ++i) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return boxes[a].box.top() < boxes[b].box.top(); });
    for (qsizetype i = 0; i < order.size(); ++i) {
        DesignedBox& lower = placed[order[i]];
        for (qsizetype j = 0; j < i; ++j) {
            const DesignedBox& upper = placed[order[j]];
            if (upper.control->parentWidget() != lower.control->parentWidget()) continue;
            if (boxes[order[j]].box.intersects(boxes[order[i]].box)) continue;  // overlapping by design
            const QRect overlap = upper.box.intersected(lower.box);
            if (!overlap.isEmpty()) lower.box.translate(0, overlap.height());
        }
    }
    for (const DesignedBox& box : placed) box.control->setGeometry(box.box);
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// Room for what the style draws: the design's boxes were drawn for one look,
// and another style may draw a taller indicator or a thicker text box frame
// than the box holds.
#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace orvadel {

// A control and the box the design gives it, in its parent's pixels.
struct DesignedBox {
    QWidget* control;
    QRect box;
};

// The height a check box, option button or text box needs under its present
// style and font to show its whole indicator or line of text when it is
// `box` wide; `box`'s own height when that is enough or the control is of
// another kind.
int HeightForStyle(const QWidget& control, QRect box);

// Places each control at its designed box, made taller about its middle where
// HeightForStyle asks for more. A control that thereby runs into one below
// it in the same parent, which the design kept apart from it, pushes that one
// down by as much.
void PlaceWithRoomForStyle(const QList<DesignedBox>& boxes);

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list whose chosen text is never drawn under its arrow.
#pragma once

#include <QComboBox>

namespace orvadel {

// Some styles (Adwaita, right to left) mirror the text's field but not the
// arrow, so that the text, set against the right edge, runs under the arrow.
// This list draws the frame and the arrow as the style does, and its text in
// the style's field less whatever part of it the arrow takes, elided when it
// does not fit: right and left, in every style.
class ArrowClearComboBox final : public QComboBox {
public:
    using QComboBox::QComboBox;

    // Where the chosen text goes: the style's text field, less the arrow.
    QRect TextRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvadel

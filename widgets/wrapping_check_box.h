// SPDX-License-Identifier: GPL-3.0-or-later
// A check box whose caption wraps onto further lines when it is narrower than
// its text, as the design's "No Voice beep only" box does.
#pragma once

#include <QCheckBox>

namespace orvadel {

class WrappingCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window's font: its controls are laid out at fixed sizes,
// so the font is chosen to fit them rather than the other way round.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace orvadel {

// The family the design's widths were measured in is Arial's; Liberation Sans
// has the same widths. Without it, DejaVu Sans, which every Debian desktop
// has; without both, the application's own family.
QString WindowFontFamily();

// True when the control's caption is drawn in full at the control's present
// font, style and size: labels, check boxes, option buttons (also a check box
// that wraps its caption), command buttons, frames' titles and every entry of
// a list.
bool CaptionFits(const QWidget& control);

// Gives `window` the font of `family` at the largest size, from 8 points down
// in quarter points to 6, at which every control in `captioned` fits. Returns
// false, leaving the smallest size, when even that does not fit.
bool FitWindowFont(QWidget& window, const QString& family, const QList<const QWidget*>& captioned);

}  // namespace orvadel

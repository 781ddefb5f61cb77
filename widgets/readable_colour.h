// SPDX-License-Identifier: GPL-3.0-or-later
// Colours that stay readable on whatever background the desktop's palette gives.
#pragma once

#include <QColor>

namespace orvadel {

// The ratio of the lighter colour's relative luminance to the darker one's,
// each plus 0.05, as the web accessibility guidelines define it: 1 for equal
// colours, 21 for black on white. Text needs at least 4.5 to be read easily.
double ContrastRatio(const QColor& a, const QColor& b);

inline constexpr double kReadableContrast = 4.5;

// `wanted` itself when it is readable on `background`; otherwise the colour
// nearest to it on the way to black or to white, whichever of the two stands
// out more from the background, that is readable. One of black and white
// always is (at least 4.58:1), so there is always such a colour.
QColor ReadableOn(const QColor& wanted, const QColor& background);

}  // namespace orvadel

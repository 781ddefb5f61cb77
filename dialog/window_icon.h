// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon as the window shows it.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace orvadel {

// The sizes, in pixels, for which the icon has a drawing of its own.
inline const QList<int> kDrawnIconSizes{16, 24, 32};

// The resource holding the drawing made for `pixels` (one of kDrawnIconSizes).
QString DrawnIconPath(int pixels);

// The drawings made for the small sizes, each shown as drawn, and the scalable
// one for every other size.
QIcon WindowIcon();

}  // namespace orvadel

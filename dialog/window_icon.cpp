// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/window_icon.h"

#include <QPixmap>

namespace orvadel {

QString DrawnIconPath(int pixels) {
    return QStringLiteral(":/icons/%1x%1/org.orvadel.Orvadel.svg").arg(pixels);
}

// An SVG icon engine keeps one file per mode and state, whatever its size, so
// the small drawings go in as pixmaps: each is rendered at its own size, on
// its own pixel grid, and QIcon picks it for that size instead of scaling.
QIcon WindowIcon() {
    QIcon icon;
    for (const int pixels : kDrawnIconSizes) icon.addPixmap(QPixmap(DrawnIconPath(pixels)));
    icon.addFile(QStringLiteral(":/org.orvadel.Orvadel.svg"));
    return icon;
}

}  // namespace orvadel

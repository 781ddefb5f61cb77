// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/day_icon.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace orvadel {

QPixmap DayPixmap(int day, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A rim of a pixel or two keeps the square's edge on a dark panel.
    const qreal rim = size >= 32 ? 2.0 : 1.0;
    const QRectF square(rim / 2, rim / 2, size - rim, size - rim);
    QPainterPath path;
    path.addRoundedRect(square, size * 0.2, size * 0.2);
    painter.fillPath(path, QColor(0x1f, 0x4e, 0x79));
    painter.setPen(QPen(QColor(0xf2, 0xf2, 0xf2), rim));
    painter.drawPath(path);
    if (day <= 0) return pixmap;

    // Two digits as large as the square takes them, whatever the font.
    const QString text = QString::number(day);
    QFont font;
    font.setBold(true);
    font.setPixelSize(size);
    const QRectF room = square.adjusted(rim + size * 0.06, rim + size * 0.06, -rim - size * 0.06, -rim - size * 0.06);
    const QRectF wide = QFontMetricsF(font).tightBoundingRect(QStringLiteral("88"));
    const qreal scale = std::min(room.width() / wide.width(), room.height() / wide.height());
    font.setPixelSize(std::max(6, static_cast<int>(size * scale)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    // Centred on the digits' ink, not on the font's line box.
    const QPointF origin(square.center().x() - ink.center().x(), square.center().y() - ink.center().y());
    painter.drawText(origin, text);
    return pixmap;
}

QIcon DayIcon(int day) {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(DayPixmap(day, size));
    return icon;
}

}  // namespace orvadel

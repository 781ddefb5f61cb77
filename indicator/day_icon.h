// SPDX-License-Identifier: GPL-3.0-or-later
// The panel icon: the Badí' day of the month, drawn for the sizes panels ask.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace orvadel {

// The number in light digits on a dark rounded square with a light rim, so
// that it reads on a light panel and a dark one alike; 0 draws the square
// alone (the clock lies outside the calendar).
QPixmap DayPixmap(int day, int size);

// DayPixmap at 16, 22, 24, 32, 48 and 64 pixels.
QIcon DayIcon(int day);

}  // namespace orvadel

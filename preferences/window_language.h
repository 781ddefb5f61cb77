// SPDX-License-Identifier: GPL-3.0-or-later
// The window program in the language of the program's translation: Qt's own
// words (the buttons of a message box, a text box's menu) from Qt's
// translations, and the reading direction of that language.
#pragma once

#include <QApplication>
#include <QString>

namespace orvadel {

// Right to left for Persian and Arabic, left to right for English (empty).
Qt::LayoutDirection DirectionOf(const QString& language);

// Chooses the program's translation if none is chosen yet (system/translation.h),
// installs Qt's own for its language, and sets the application's direction.
void UseWindowLanguage(QApplication& app);

}  // namespace orvadel

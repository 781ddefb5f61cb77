// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences/window_language.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "system/translation.h"

namespace orvadel {

Qt::LayoutDirection DirectionOf(const QString& language) {
    if (language.isEmpty()) return Qt::LeftToRight;
    return QLocale(language).textDirection();
}

void UseWindowLanguage(QApplication& app) {
    const QString language = TranslationLanguage();
    // Set before the early return, so that English, whose language is empty, gets left to right as
    // well.
    QApplication::setLayoutDirection(DirectionOf(language));
    if (language.isEmpty()) return;
    // The application is the translator's parent and frees it at its own end; one that loaded
    // nothing is deleted at once.
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
    else
        delete qt;
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences/qt_messages.h"

#include <QApplication>
#include <QMessageBox>

#include "system/stderr_line.h"

namespace orvadel {

void ShowMessageBox(const QString& caption, const QByteArray& text) {
    // Every box tells of something that went wrong (a failed stamp, an
    // argument not understood, settings not saved): a warning, not news.
    QMessageBox box(QMessageBox::Warning, caption, QString::fromLocal8Bit(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // the argument is shown as typed, never as markup
    box.exec();
}

void QtMessages::ShowMessage(const QString& caption, const QByteArray& text) {
    WriteStderrLine(text);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) ShowMessageBox(caption, text);
}

void QtMessages::Warn(const QString& line) { WriteStderrLine(line.toLocal8Bit()); }

}  // namespace orvadel

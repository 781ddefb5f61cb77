/*
 * Prints each message to stderr as one prefixed line, and ShowMessage then also blocks on a dialog
 * if widgets are available.
 */
#include "host/qt_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace orvadel {

namespace {

void WriteLine(const QByteArray& text) {
    const QByteArray line = "orvadel: " + text + '\n';
    std::fwrite(line.data(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

void QtMessages::ShowMessage(const QString& caption, const QByteArray& text) {
    WriteLine(text);
    // The cast gives null both without an application object and for a plain QCoreApplication,
    // which cannot show widgets.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Information, caption, QString::fromLocal8Bit(text), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);  // the argument is shown as typed, never as markup
        box.exec();
    }
}

void QtMessages::Warn(const QString& line) { WriteLine(line.toLocal8Bit()); }

}  // namespace orvadel

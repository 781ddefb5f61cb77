#include "host/qt_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace orvadel {

void QtMessages::ShowMessage(const QString& caption, const QString& text) {
    Warn(text);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::information(nullptr, caption, text, QMessageBox::Ok);
}

void QtMessages::Warn(const QString& line) {
    const QByteArray bytes = "orvadel: " + line.toLocal8Bit() + '\n';
    std::fwrite(bytes.data(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

}  // namespace orvadel

#pragma once

#include "host/messages.h"

namespace orvadel {

// Messages go to stderr, and into a QMessageBox when a QApplication exists
// (there is none on a headless machine or without a display).
class QtMessages final : public Messages {
public:
    void ShowMessage(const QString& caption, const QByteArray& text) override;
    void Warn(const QString& line) override;
};

}  // namespace orvadel

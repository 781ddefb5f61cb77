// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/messages.h"

namespace orvadel {

// A modal box with a warning icon and one OK button; returns once it is
// dismissed. Needs a QApplication. The text is shown as given, never read as
// markup.
void ShowMessageBox(const QString& caption, const QByteArray& text);

// The messages of the preferences program: stderr, and a QMessageBox when a
// QApplication exists.
class QtMessages final : public Messages {
public:
    void ShowMessage(const QString& caption, const QByteArray& text) override;
    void Warn(const QString& line) override;
};

}  // namespace orvadel

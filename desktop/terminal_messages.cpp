// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/terminal_messages.h"

#include "desktop/preferences_program.h"
#include "system/stderr_line.h"

namespace orvadel {

// Puts messages on stderr, before any box is tried, so the text is kept even if the box cannot
// start.
void TerminalMessages::ShowMessage(const QString& caption, const QByteArray& text) {
    WriteStderrLine(text);
    // A value here is the reason no window can be shown.
    if (CheckWindowSystem()) return;
    if (const auto problem = RunMessageBox(process_.ProgramDirectory(), caption, text))
        WriteStderrLine(problem->toLocal8Bit());
}

void TerminalMessages::Warn(const QString& line) { WriteStderrLine(line.toLocal8Bit()); }

void TerminalMessages::WarnBytes(const QByteArray& line) { WriteStderrLine(line); }

}  // namespace orvadel

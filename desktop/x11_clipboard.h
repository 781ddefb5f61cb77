// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 clipboard, kept alive after the program ends.
//
// An X11 selection lives only as long as the client that owns it, so the text
// is served by a small program of its own, orvadel-selection-server, which
// lies beside this one: it owns the clipboard until another client takes it,
// then exits. On SIGTERM or SIGHUP it first hands the text to a running
// clipboard manager. The server is also what finds out whether the display
// answers, and what rings the bell: the stamp itself opens no connection.
#pragma once

#include "interfaces/clipboard.h"
#include "interfaces/process_facts.h"
#include "process/selection_server_process.h"

namespace orvadel {

class X11Clipboard final : public Clipboard {
public:
    // The server is looked for in the program's own folder. A `prepared`
    // server, started before the text was known, serves the first placing;
    // one never used is sent away when this ends.
    explicit X11Clipboard(const ProcessFacts& process, PreparedServer prepared = {})
        : process_(process), prepared_(prepared) {}
    ~X11Clipboard() override;
    X11Clipboard(const X11Clipboard&) = delete;
    X11Clipboard& operator=(const X11Clipboard&) = delete;

    // Serves the display that DISPLAY names. One that does not answer within
    // kX11AnswerDeadline is reported as such.
    std::optional<NotPlaced> Place(const QString& text, Selections which, Confirmation confirmation) override;

private:
    const ProcessFacts& process_;
    PreparedServer prepared_;
};

}  // namespace orvadel

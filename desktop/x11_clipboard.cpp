// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/x11_clipboard.h"

#include <unistd.h>

#include <QByteArray>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

#include "clipboard_server/protocol.h"
#include "desktop/anonymous_file.h"
#include "process/deadline.h"
#include "desktop/x11_display_check.h"
#include "system/translation.h"

namespace orvadel {
namespace {

namespace server = selection_server;

// How long the stamp waits for the server's outcome once the display has
// answered: longer than the server itself waits for its timestamp, so that
// a slow X server is reported as such.
constexpr std::chrono::milliseconds kServerOutcomeDeadline{5000};

unsigned char GoFlags(Selections which, Confirmation confirmation) {
    unsigned char flags = 0;
    if (which == Selections::ClipboardAndPrimary) flags |= server::kGoPrimary;
    if (confirmation == Confirmation::Bell) flags |= server::kGoBell;
    return flags;
}

QString Outcome(int outcome, bool answered) {
    const char* display = std::getenv("DISPLAY");
    const QString name = QString::fromLocal8Bit(display ? display : "");
    switch (outcome) {
        case kNoByteInTime:
            return answered ? Translate("Clipboard", "the clipboard server did not answer in time")
                            : DisplaySilent(name);
        case kEndOfFile:
            return Translate("Clipboard",
                             "the clipboard server stopped reporting before it said whether it took the clipboard");
        case server::kRefused:
            return DisplayRefused(name);
        case server::kBadDisplayName:
            return DisplayNameInvalid(name);
        case server::kNoServerTime:
            return Translate("Clipboard", "the X display %1 gave the clipboard server no timestamp in time").arg(name);
        case server::kFailed:
            return Translate("Clipboard", "the clipboard could not be taken");
        default:
            return Translate("Clipboard", "the clipboard server said something not understood (byte %1)").arg(outcome);
    }
}

}  // namespace

X11Clipboard::~X11Clipboard() { SendAway(prepared_); }

std::optional<NotPlaced> X11Clipboard::Place(const QString& text, Selections which, Confirmation confirmation) {
    // A server started ahead (first thing in main) serves the first placing;
    // otherwise one is started now, the same way.
    PreparedServer started = std::exchange(prepared_, PreparedServer{});
    if (!started.Started()) {
        const std::filesystem::path directory = process_.ProgramDirectory();
        if (directory.empty())
            return NotPlaced{
                Translate("Clipboard", "could not find the clipboard server: the program's folder is unknown")};
        started = PrepareSelectionServer((directory / server::kProgramName).c_str());
        if (!started.Started()) return NotPlaced{SystemError(started.problem)};
    }
    if (!WriteWhole(started.textFd, text.toUtf8())) {
        const QString problem =
            SystemError(QT_TRANSLATE_NOOP("Messages", "could not hand the text to the clipboard server"));
        SendAway(started);
        return NotPlaced{problem};
    }
    // A server that has left already (no display) is not told; its report
    // below says why it left.
    SendGo(started, GoFlags(which, confirmation));
    close(std::exchange(started.textFd, -1));
    close(std::exchange(started.goFd, -1));

    // A display that accepts the connection and then stays silent (stopped,
    // or not an X server at all) holds the server in libxcb, which has no
    // timeout of its own: the deadline is kept here.
    int outcome = ReadByteBy(started.reportFd, Deadline(kX11AnswerDeadline));
    const bool answered = outcome == server::kConnected;
    if (answered) outcome = ReadByteBy(started.reportFd, Deadline(kServerOutcomeDeadline));
    if (outcome == server::kOwned || outcome == server::kReplaced) {
        // Once it owns the clipboard the server lives on; this process ends
        // soon and leaves it to init.
        LetGo(started.child);
        close(std::exchange(started.reportFd, -1));
        return std::nullopt;
    }
    SendAway(started);
    return NotPlaced{Outcome(outcome, answered)};
}

}  // namespace orvadel

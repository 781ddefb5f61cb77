#include "host/x11_clipboard.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace orvadel {
namespace {

// How long the stamp waits for the server to report that it owns the clipboard.
constexpr int kServerStartTimeoutMs = 5000;
// How often the server asks the X server who owns the clipboard, in case the
// SelectionClear event never reaches it.
constexpr int kOwnerCheckIntervalMs = 500;
constexpr char kOwned = 'K';
constexpr char kReplaced = 'R';

int signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char byte = 0;
    [[maybe_unused]] const auto written = write(signalPipe[1], &byte, 1);
}

// Stdin, stdout and stderr go to /dev/null and every other descriptor but the
// report pipe is closed, so that a caller reading our output through $(...) or
// a pipe is not kept waiting by the server.
int Detach(int reportFd) {
    setsid();
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (null > STDERR_FILENO) close(null);
    }
    constexpr int kReportFd = 3;
    if (reportFd != kReportFd) {
        dup2(reportFd, kReportFd);
        close(reportFd);
    }
    close_range(kReportFd + 1, ~0U, 0);
    return kReportFd;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
    std::free(reply);
    return owner;
}

// Whether a window was made by this connection: X gives every client a range
// of resource ids of its own.
bool IsOurs(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    return window != XCB_NONE && (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

// Qt does not always report the loss of the clipboard, so the server watches
// for it three ways: QClipboard::changed, the raw SelectionClear event, and a
// periodic look at who owns the selection.
class OwnershipWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    OwnershipWatch(xcb_connection_t* connection, xcb_atom_t clipboardAtom)
        : connection_(connection), clipboardAtom_(clipboardAtom) {
        connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
                [this](QClipboard::Mode mode) {
                    if (mode == QClipboard::Clipboard) Check();
                });
        connect(&timer_, &QTimer::timeout, this, &OwnershipWatch::Check);
        timer_.start(kOwnerCheckIntervalMs);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_SELECTION_CLEAR) {
            const auto* clear = static_cast<xcb_selection_clear_event_t*>(message);
            if (clear->selection == clipboardAtom_) QTimer::singleShot(0, this, &OwnershipWatch::Check);
        }
        return false;  // Qt still handles the event itself
    }

private:
    void Check() {
        if (!QGuiApplication::clipboard()->ownsClipboard() ||
            !IsOurs(connection_, SelectionOwner(connection_, clipboardAtom_)))
            QCoreApplication::quit();
    }

    xcb_connection_t* connection_;
    xcb_atom_t clipboardAtom_;
    QTimer timer_;
};

// Qt aborts when its platform cannot start, as when the display went away
// since it was checked; the server just ends, and the stamp reports it.
void EndQuietlyOnFatal(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) std::_Exit(1);
}

// Runs in the child. Returns the exit status.
int ServeClipboard(const QString& text, Selections which, int reportFd) {
    reportFd = Detach(reportFd);
    setenv("QT_QPA_PLATFORM", "xcb", 1);  // also under XWayland
    setenv("QT_XCB_GL_INTEGRATION", "none", 1);  // it never draws: skip probing OpenGL
    qInstallMessageHandler(EndQuietlyOnFatal);

    int argc = 1;
    char name[] = "orvadel";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return 1;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t clipboardAtom = InternAtom(connection, "CLIPBOARD");

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    // Qt checks with the X server that the text took. Another client may act in
    // the same instant: one that sets the clipboard supersedes ours, which
    // still counts as placed; one that clears it (another stamp, about to set
    // its own text) gets ours set again.
    constexpr int kAttempts = 3;
    bool owned = false;
    for (int attempt = 0; attempt < kAttempts && !owned; ++attempt) {
        clipboard->setText(text, QClipboard::Clipboard);
        owned = clipboard->ownsClipboard();
        if (!owned && SelectionOwner(connection, clipboardAtom) != XCB_NONE) {
            [[maybe_unused]] const auto reported = write(reportFd, &kReplaced, 1);
            return 0;
        }
    }
    if (!owned) return 1;  // the pipe closes, which reports the failure
    if (which == Selections::ClipboardAndPrimary) clipboard->setText(text, QClipboard::Selection);

    if (pipe2(signalPipe, O_CLOEXEC) == 0) {
        struct sigaction action {};
        action.sa_handler = OnTerminationSignal;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGHUP, &action, nullptr);
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    }
    OwnershipWatch watch(connection, clipboardAtom);

    [[maybe_unused]] const auto reported = write(reportFd, &kOwned, 1);
    close(reportFd);
    app.exec();
    return 0;
}

}  // namespace

std::optional<QString> X11Clipboard::Place(const QString& text, Selections which) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return QStringLiteral("could not start the clipboard server: %1").arg(std::strerror(errno));
    const pid_t server = fork();
    if (server < 0) {
        close(report[0]);
        close(report[1]);
        return QStringLiteral("could not start the clipboard server: %1").arg(std::strerror(errno));
    }
    if (server == 0) {
        close(report[0]);
        std::_Exit(ServeClipboard(text, which, report[1]));
    }
    close(report[1]);

    pollfd wait{report[0], POLLIN, 0};
    int ready;
    do ready = poll(&wait, 1, kServerStartTimeoutMs);
    while (ready < 0 && errno == EINTR);
    char byte = 0;
    const bool owned = ready > 0 && read(report[0], &byte, 1) == 1 && (byte == kOwned || byte == kReplaced);
    close(report[0]);
    if (owned) return std::nullopt;

    if (ready == 0) kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
    return ready == 0 ? QStringLiteral("the clipboard server did not answer in time")
                      : QStringLiteral("the clipboard could not be taken");
}

}  // namespace orvadel

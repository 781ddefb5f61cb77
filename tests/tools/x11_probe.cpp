// SPDX-License-Identifier: GPL-3.0-or-later
// Small X11 errands for the end-to-end tests:
//   x11_probe bells SECONDS   prints how many bells rang on the display within SECONDS,
//                             or until SIGTERM (prints "ready" once it listens); every
//                             bell the server handled before it stops is counted
//   x11_probe close WINDOW    asks a window to close, as a window manager's close button does
//   x11_probe manager SECONDS a minimal clipboard manager (prints "ready"): when the
//                             clipboard's owner leaves and asks for its text to be
//                             saved (SAVE_TARGETS), it keeps the text and serves it
//   x11_probe qt-read         prints the clipboard's text as a Qt program reads it (UTF-8)
// Qt first: Xlib's macros (Bool, Status) break Qt's headers.
#include <QClipboard>
#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/select.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

volatile sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

bool IsBell(const XEvent& event, int xkbEvent) {
    return event.type == xkbEvent &&
           reinterpret_cast<const XkbAnyEvent*>(&event)->xkb_type == XkbBellNotify;
}

int CountBells(Display* display, double seconds) {
    struct sigaction stop {};
    stop.sa_handler = RequestStop;  // no SA_RESTART: select() returns at once
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTERM, &stop, nullptr);
    int xkbEvent = 0, xkbError = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, nullptr, &xkbEvent, &xkbError, &major, &minor)) {
        std::fprintf(stderr, "no XKB on this display\n");
        return 2;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    int bells = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const int fd = ConnectionNumber(display);
    while (!stopRequested && std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (IsBell(event, xkbEvent)) ++bells;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval tick{0, 20000};
        select(fd + 1, &readable, nullptr, nullptr, &tick);
    }
    // A round trip: every event the server made before it is now here.
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (IsBell(event, xkbEvent)) ++bells;
    }
    std::printf("%d\n", bells);
    return 0;
}

// Waits for the next event of `type` on `window`, up to two seconds.
bool WaitForEvent(Display* display, Window window, int type, XEvent& event) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        if (XCheckTypedWindowEvent(display, window, type, &event)) return true;
        usleep(5000);
    }
    return false;
}

// Tells the requestor that its answer is in `property`, or with None that there is none.
void Answer(Display* display, const XSelectionRequestEvent& request, Atom property) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = property;
    reply.xselection.time = request.time;
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

int ClipboardManager(Display* display, double seconds) {
    const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom saveTargets = XInternAtom(display, "SAVE_TARGETS", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom kept = XInternAtom(display, "ORVADEL_TEST_KEPT", False);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, manager, window, CurrentTime);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!XPending(display)) {
            usleep(5000);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionRequest) continue;
        const XSelectionRequestEvent request = event.xselectionrequest;
        Atom property = request.property == None ? request.target : request.property;
        if (request.selection == manager && request.target == saveTargets) {
            // Fetch the text from the leaving owner, then answer its request.
            XConvertSelection(display, clipboard, utf8, kept, window, CurrentTime);
            XEvent notify;
            if (WaitForEvent(display, window, SelectionNotify, notify) && notify.xselection.property != None) {
                Atom type;
                int format;
                unsigned long count, left;
                unsigned char* data = nullptr;
                XGetWindowProperty(display, window, kept, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                                   &count, &left, &data);
                if (data) text.assign(reinterpret_cast<char*>(data), count);
                XFree(data);
            }
            XChangeProperty(display, request.requestor, property, XInternAtom(display, "NULL", False), 32,
                            PropModeReplace, nullptr, 0);
            XSetSelectionOwner(display, clipboard, window, CurrentTime);
        } else if (request.selection == clipboard && request.target == targets) {
            const Atom offered[] = {targets, utf8};
            XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 2);
        } else if (request.selection == clipboard && request.target == utf8) {
            XChangeProperty(display, request.requestor, property, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        } else {
            property = None;
        }
        Answer(display, request, property);
    }
    return 0;
}

int AskToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

}  // namespace

// What a Qt application pastes.
int QtRead(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QGuiApplication app(argc, argv);
    const QByteArray text = QGuiApplication::clipboard()->text(QClipboard::Clipboard).toUtf8();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "qt-read") == 0) return QtRead(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: x11_probe bells SECONDS | close WINDOW | manager SECONDS | qt-read\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    int status = 2;
    if (std::strcmp(argv[1], "bells") == 0) status = CountBells(display, std::atof(argv[2]));
    if (std::strcmp(argv[1], "close") == 0) status = AskToClose(display, std::strtoul(argv[2], nullptr, 0));
    if (std::strcmp(argv[1], "manager") == 0) status = ClipboardManager(display, std::atof(argv[2]));
    XCloseDisplay(display);
    return status;
}

// Small X11 errands for the end-to-end tests:
//   x11_probe bells SECONDS   prints how many bells rang on the display within SECONDS
//                             (prints "ready" once it listens)
//   x11_probe close WINDOW    asks a window to close, as a window manager's close button does
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int CountBells(Display* display, double seconds) {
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
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == xkbEvent &&
                reinterpret_cast<XkbAnyEvent*>(&event)->xkb_type == XkbBellNotify)
                ++bells;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval tick{0, 20000};
        select(fd + 1, &readable, nullptr, nullptr, &tick);
    }
    std::printf("%d\n", bells);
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

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: x11_probe bells SECONDS | close WINDOW\n");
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
    XCloseDisplay(display);
    return status;
}

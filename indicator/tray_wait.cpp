// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/tray_wait.h"

#include <xcb/xcb.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string>

namespace orvadel {
namespace {

// Looks for a place to show the icon on two independent channels: the StatusNotifierWatcher on the
// session bus and the tray selection on the X display. WaitForTray checks both at once, and if
// neither answers it runs a local event loop until a bus signal, X traffic or the deadline wakes
// it. Signals serve only as prompts to look: the result comes from asking HostRegistered and
// TrayThere again.
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

bool HostRegistered(const QDBusConnection& bus) {
    // Asking the bus first keeps the property call from going to a name without an owner.
    if (!bus.interface()->isServiceRegistered(kWatcherService)) return false;
    QDBusMessage get = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // This blocks for at most two seconds, so a watcher that hangs counts as having no host.
    const QDBusMessage reply = bus.call(get, QDBus::Block, 2000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

// The XEmbed tray's manager selection on the default screen, on a connection
// of its own, kept only while waiting. A tray announces itself by a MANAGER
// message to the root window, which StructureNotify lets us hear.
class XEmbedTrayWatch {
public:
    XEmbedTrayWatch() {
        int screenNumber = 0;
        connection_ = xcb_connect(nullptr, &screenNumber);
        // xcb_connect returns a connection object even on failure, and that too must be
        // disconnected, so the destructor takes care of it while usable_ stays false.
        if (xcb_connection_has_error(connection_)) return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
        if (screens.rem == 0) return;
        root_ = screens.data->root;
        // Each screen has its own selection: screen 0 gives _NET_SYSTEM_TRAY_S0.
        const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber);
        auto* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
        if (atom == nullptr) return;
        selection_ = atom->atom;
        std::free(atom);
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        // Events are selected before TrayThere first asks for the owner, so a tray arriving just
        // after a negative answer still wakes the wait.
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        usable_ = true;
    }
    ~XEmbedTrayWatch() {
        if (connection_) xcb_disconnect(connection_);
    }
    bool Usable() const { return usable_; }
    int Descriptor() const { return xcb_get_file_descriptor(connection_); }

    // Which events came doesn't matter, since the owner is asked for afresh. They are drained
    // because unread data would keep the socket notifier firing.
    bool TrayThere() {
        if (!usable_) return false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
        auto* owner = xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection_),
                                                    nullptr);
        const bool there = owner != nullptr && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
        return there;
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    bool usable_ = false;
};

}  // namespace

bool WaitForTray(std::chrono::milliseconds longest) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const bool onBus = bus.isConnected();
    std::unique_ptr<XEmbedTrayWatch> xembed;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) xembed = std::make_unique<XEmbedTrayWatch>();

    const auto there = [&] { return (onBus && HostRegistered(bus)) || (xembed && xembed->TrayThere()); };
    if (there()) return true;

    QEventLoop loop;
    bool found = false;
    // Once found is set, further signals cost no more round trips to the bus or the X server.
    const auto look = [&] {
        if (!found && there()) {
            found = true;
            loop.quit();
        }
    };
    QDBusServiceWatcher services(kWatcherService, bus, QDBusServiceWatcher::WatchForRegistration);
    if (onBus) {
        QObject::connect(&services, &QDBusServiceWatcher::serviceRegistered, &loop, look);
        // A watcher that is there before its host counts once the host is.
        bus.connect(kWatcherService, kWatcherPath, kWatcherService, QStringLiteral("StatusNotifierHostRegistered"),
                    &loop, SLOT(quit()));
    }
    std::unique_ptr<QSocketNotifier> xNotifier;
    if (xembed && xembed->Usable()) {
        xNotifier = std::make_unique<QSocketNotifier>(xembed->Descriptor(), QSocketNotifier::Read);
        QObject::connect(xNotifier.get(), &QSocketNotifier::activated, &loop, look);
    }
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(longest);
    // The host signal quits the loop without setting found, so look() runs after each exit. If it
    // finds nothing, the loop resumes for the time left; after the timeout the single-shot timer
    // is inactive, and this look is the last.
    while (!found && deadline.isActive()) {
        loop.exec();
        look();
    }
    return found;
}

}  // namespace orvadel

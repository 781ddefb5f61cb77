// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel-notify: one desktop notification through the freedesktop
// notification service on the session bus. orvadel starts it when a stamp
// fails (see interfaces/notify_program.h); it is not meant to be run by hand.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>
#include <chrono>

#include "interfaces/notify_program.h"
#include "system/stderr_line.h"

namespace {

// The icon and the desktop entry share the application's id.
constexpr const char* kApplicationId = "org.orvadel.Orvadel";
// Notify's urgency hint is a byte: 0 low, 1 normal, 2 critical.
constexpr unsigned char kNormalUrgency = 1;
// An expiry of -1 leaves the time on screen to the notification service.
constexpr int kServiceDefaultExpiry = -1;

// Whether libdbus would find a session bus without starting one. With no
// address in the environment it falls back to the user's bus socket and
// then to "autolaunch", which starts a bus daemon for the X display: a
// failed stamp is no reason to leave one behind.
bool SessionBusNamed() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

const QString kServiceName = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage ServiceCall(const QString& method) {
    return QDBusMessage::createMethodCall(
        kServiceName, QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), method);
}

QDBusMessage CallBounded(QDBusConnection& bus, const QDBusMessage& call) {
    const auto bound = std::chrono::duration_cast<std::chrono::milliseconds>(orvadel::kNotifyAnswerDeadline);
    return bus.call(call, QDBus::Block, static_cast<int>(bound.count()));
}

// No answer in time, as QtDBus reports it (the bus's own NoReply, or its
// local timer's Timeout): the call went out and nobody said it failed.
bool Unanswered(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ErrorMessage) return false;
    const QDBusError::ErrorType type = QDBusError(reply).type();
    return type == QDBusError::NoReply || type == QDBusError::Timeout;
}

// A service that reads the body as markup would take a reason's "<" or "&"
// (from a DISPLAY value or a file name) for a tag or an entity: it gets the
// text escaped. One that does not shows the body as it stands.
QString BodyFor(QDBusConnection& bus, const QString& body) {
    const QDBusMessage reply = CallBounded(bus, ServiceCall(QStringLiteral("GetCapabilities")));
    const bool markup = reply.type() == QDBusMessage::ReplyMessage &&
                        reply.arguments().value(0).toStringList().contains(QStringLiteral("body-markup"));
    if (!markup) return body;
    QString escaped = body;
    return escaped.replace('&', QStringLiteral("&amp;"))
        .replace('<', QStringLiteral("&lt;"))
        .replace('>', QStringLiteral("&gt;"));
}

int Notify(const QString& summary, const QString& body) {
    if (!SessionBusNamed()) return orvadel::kNotNotified;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return orvadel::kNotNotified;
    QDBusMessage call = ServiceCall(QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(kNormalUrgency)},
                            {QStringLiteral("desktop-entry"), QString::fromLatin1(kApplicationId)}};
    call << QStringLiteral("Orvadel") << 0u << QString::fromLatin1(kApplicationId) << summary
         << BodyFor(bus, body) << QStringList() << hints << kServiceDefaultExpiry;
    const QDBusMessage reply = CallBounded(bus, call);
    if (reply.type() == QDBusMessage::ReplyMessage) return 0;
    // A slow service has the notification all the same, and shows it when it
    // gets to it; only a name that nobody owns, or an error, means it went
    // nowhere.
    if (Unanswered(reply) && bus.interface()->isServiceRegistered(kServiceName).value()) return 0;
    return orvadel::kNotNotified;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        orvadel::WriteStderrLine(QByteArrayLiteral("orvadel-notify is started by orvadel when a stamp fails"));
        return 2;
    }
    // QtDBus wants an application object; Qt reads no options of its own
    // from a QCoreApplication's arguments, but the texts are not for it.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QCoreApplication app(qtArgc, qtArgv);
    return Notify(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
}

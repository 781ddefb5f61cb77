// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/destroyed_window_watch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

namespace orvadel {

DestroyedWindowWatch::DestroyedWindowWatch(QWidget* window) : window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DestroyedWindowWatch::~DestroyedWindowWatch() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !window_) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by a client rather than the server.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    // internalWinId(), unlike winId(), creates no window; it is 0 when there is none.
    const WId current = window_->internalWinId();
    if (current != 0 && destroyed->window == current) QCoreApplication::exit(0);
    return false;  // Qt still learns of it
}

}  // namespace orvadel

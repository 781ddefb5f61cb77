// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program when another client destroys its window.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

namespace orvadel {

// On X11 any client may destroy any window (xdotool windowclose does). Qt then
// keeps running with nothing on screen, holding the one-window lock, so that
// every later "/s" raises a window that is no longer there. While this watch
// lives, the destruction of `window`'s native window ends the event loop with
// status 0, as closing it does; nothing is saved. Elsewhere it does nothing.
class DestroyedWindowWatch final : public QAbstractNativeEventFilter {
public:
    explicit DestroyedWindowWatch(QWidget* window);
    ~DestroyedWindowWatch() override;
    DestroyedWindowWatch(const DestroyedWindowWatch&) = delete;
    DestroyedWindowWatch& operator=(const DestroyedWindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
};

}  // namespace orvadel

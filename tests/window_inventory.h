// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window told in words: its size, and each control with its
// kind, place and caption. The README's picture carries this text, made with
// it, so that a test can tell when the window has moved on from the picture
// without comparing a single pixel.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>

#include "tests/dialog_fixture.h"

namespace orvadel::testing {

// The key under which the picture keeps the description (a PNG text chunk).
inline constexpr char kWindowInventoryKey[] = "Orvadel-Window";

inline QString CaptionOf(const frmConfig& window, const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
    // The example shows today's text and the place row this computer's zone,
    // neither of which is part of the window's design.
    if (const auto* label = qobject_cast<const QLabel*>(control);
        label && control != window.lblExample && control != window.lblPlace)
        return label->text();
    return {};
}

// One line for the window, then one per control that the window or one of its
// frames shows, in the order Qt keeps its children.
inline QString WindowInventory(const frmConfig& window) {
    QStringList lines{QStringLiteral("window %1x%2").arg(window.width()).arg(window.height())};
    const auto controls = window.findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        const QWidget* parent = control->parentWidget();
        const bool onWindow = parent == &window;
        const bool inFrame = parent && parent->parentWidget() == &window && qobject_cast<const QGroupBox*>(parent);
        if (control->isWindow() || !(onWindow || inFrame) || !control->isVisibleTo(&window)) continue;
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        lines << QStringLiteral("%1 %2 %3,%4 %5x%6 \"%7\"")
                     .arg(NameOf(window, control), QString::fromLatin1(control->metaObject()->className()))
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(CaptionOf(window, control));
    }
    return lines.join('\n');
}

}  // namespace orvadel::testing

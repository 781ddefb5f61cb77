// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/preferences_window.h"

#include <QApplication>

#include "dialog/destroyed_window_watch.h"
#include "dialog/frm_config.h"
#include "dialog/single_window.h"
#include "system/translation.h"

namespace orvadel {

int RunPreferencesWindow(const WindowHost& host, Settings& settings) {
    // Wayland compositors match the window to its desktop entry by the desktop
    // file name; X11 docks and task switchers by the window's class, which Qt
    // takes from the application name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kPreferencesDesktopFileName));
    QCoreApplication::setApplicationName(QString::fromLatin1(kPreferencesDesktopFileName));
    SingleWindow single(SingleWindowDirectory(), ThisDisplay());
    const SingleWindow::Claim claim = single.Take();
    if (claim.role == SingleWindow::Role::Forwarded) return 0;
    // On another display the window held there is out of reach: this one
    // opens its own, and the later Save of the two is the one kept.
    if (claim.role == SingleWindow::Role::Unguarded)
        host.messages.Warn(Translate("Messages", "more than one preferences window may open: ") + claim.problem);
    frmConfig window(host, settings);
    const DestroyedWindowWatch watch(&window);
    single.RaiseOnRequest(&window);
    window.show();
    return QApplication::exec();
}

}  // namespace orvadel

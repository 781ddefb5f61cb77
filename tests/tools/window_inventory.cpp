// SPDX-License-Identifier: GPL-3.0-or-later
// window_inventory: prints the preferences window told in words (see
// tests/window_inventory.h), for the script that makes the README's picture.
#include <QApplication>
#include <cstdio>

#include "tests/window_inventory.h"

int main(int argc, char** argv) {
    using namespace orvadel;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orvadel::testing::FakeHost fake{orvadel::testing::kNawRuz157};
    WindowHost host{fake.store, fake.clock, fake.messages};
    Settings settings;
    frmConfig window(host, settings);
    window.show();
    std::fputs(qUtf8Printable(orvadel::testing::WindowInventory(window) + '\n'), stdout);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The README's picture of the preferences window against the window itself:
// the picture carries the description of the window it was made from, which
// must still be the window's, and is the size of that window in its frame.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/window_inventory.h"

namespace orvadel {
namespace {

using testing::kWindowInventoryKey;
using testing::PreferencesWindow;
using testing::WindowInventory;

class ThePicture : public PreferencesWindow {
protected:
    const QImage picture{QStringLiteral(ORVADEL_SOURCE_DIR "/docs/preferences.png")};
};

TEST_F(ThePicture, ShowsTheWindowWithTheControlsItHasNow) {
    ASSERT_FALSE(picture.isNull()) << "docs/preferences.png cannot be read";
    // The script writes the description's UTF-8 bytes into a compressed text
    // chunk, which Qt reads as Latin-1, as the format defines it.
    const QString described = QString::fromUtf8(picture.text(QString::fromLatin1(kWindowInventoryKey)).toLatin1());
    ASSERT_FALSE(described.isEmpty()) << "the picture does not say what it shows: make it with "
                                         "scripts/screenshot_preferences.sh";
    const auto window = Open();
    EXPECT_EQ(described, WindowInventory(*window))
        << "the window has changed since the picture was made: run scripts/screenshot_preferences.sh";
}

// The picture is the window in its frame: a border on each side and a title
// bar on top, none of them more than a few dozen pixels.
TEST_F(ThePicture, IsTheSizeOfTheWindowInItsFrame) {
    ASSERT_FALSE(picture.isNull());
    const auto window = Open();
    const int border = picture.width() - window->width();
    const int titleAndBorders = picture.height() - window->height();
    EXPECT_GE(border, 0);
    EXPECT_LE(border, 12);
    EXPECT_GE(titleAndBorders, border);
    EXPECT_LE(titleAndBorders, 48);
}

}  // namespace
}  // namespace orvadel

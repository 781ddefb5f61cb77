// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/window_font.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <limits>

#include "widgets/wrapping_check_box.h"

namespace orvadel {
namespace {

// Finds the largest font size at which the given captions fit their controls. FitWindowFont sets a
// size on the window, which its children inherit, and then asks CaptionFits about each control;
// that picks a measurement by control type and compares the caption in the control's current font
// with the room its style leaves. The answers hold only for the present geometry, texts and style,
// so controls must be placed and captioned first.
constexpr double kLargestPoints = 8.0;
constexpr double kSmallestPoints = 6.0;
// A quarter is exact in binary, so the loop reaches 6.0 without rounding error: 8.0, 7.75 and so
// on, nine sizes in all.
constexpr double kStep = 0.25;

// The space a caption takes on one line; an ampersand in it marks an access key
// and takes no room.
QSize LineSize(const QFontMetrics& metrics, const QString& caption, bool mnemonic) {
    // With the mnemonic flag "&Default" is measured as "Default"; without it the ampersand adds to
    // the width.
    return metrics.boundingRect(QRect(), mnemonic ? Qt::TextShowMnemonic : 0, caption).size();
}

bool Within(QSize needed, QSize room) {
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool WrappedWithin(const QFontMetrics& metrics, const QString& text, QRect room) {
    // Height is left practically open so that the text reports all it needs, instead of being
    // limited by the room. A quarter of the maximum leaves space for arithmetic on the rectangle
    // without overflow.
    constexpr int kUnbounded = std::numeric_limits<int>::max() / 4;
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), kUnbounded),
                                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // Width is checked too, since a single word wider than the room cannot be wrapped.
    return Within(needed.size(), room.size());
}

bool LabelFits(const QLabel& label) {
    const QRect room = label.contentsRect();
    if (label.wordWrap()) return WrappedWithin(label.fontMetrics(), label.text(), room);
    // An ampersand marks an access key only in a label with a buddy whose format is not plain
    // text; elsewhere it counts as a visible character.
    const bool mnemonic = label.textFormat() != Qt::PlainText && label.buddy();
    return Within(LineSize(label.fontMetrics(), label.text(), mnemonic), room.size());
}

// Where the style draws a check box's or option button's caption.
QRect ButtonCaptionArea(const QAbstractButton& button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    // Takes over the button's current rectangle, state and direction, so the area found is in the
    // button's own coordinates.
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button);
}

bool ToggleFits(const QAbstractButton& button, QStyle::SubElement contents) {
    const QRect room = ButtonCaptionArea(button, contents);
    // A caption too long for one line still fits here if its wrapped lines fit the height.
    if (dynamic_cast<const WrappingCheckBox*>(&button))
        return WrappedWithin(button.fontMetrics(), button.text(), room);
    return Within(LineSize(button.fontMetrics(), button.text(), true), room.size());
}

bool PushButtonFits(const QPushButton& button) {
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    // The margin comes off every side: a 75x23 button with a margin of 4 leaves 67x15. A button
    // smaller than its margins gives a negative size, which nothing fits.
    const QSize room = button.size() - QSize(2 * margin, 2 * margin);
    return Within(LineSize(button.fontMetrics(), button.text(), true), room);
}

bool GroupTitleFits(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    // Adwaita puts the title's box of a right-to-left frame its margin past
    // the frame's right edge, though it draws the title inside; the room is
    // the same either way round, so it is measured from the left.
    option.direction = Qt::LeftToRight;
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame.alignment();
    const QRect label =
        frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    const QSize needed = LineSize(frame.fontMetrics(), frame.title(), true);
    // QRect::right() is the last column inside the rectangle, so in a frame 100 wide the title may
    // end at 99 but not at 100.
    return label.width() >= needed.width() && label.left() >= 0 && label.right() < frame.width();
}

bool ListFits(const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field =
        list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    // Every entry is measured, not just the chosen one, so a later choice fits as well. An empty
    // list fits.
    for (int i = 0; i < list.count(); ++i)
        if (!Within(LineSize(list.fontMetrics(), list.itemText(i), false), field.size())) return false;
    return true;
}

}  // namespace

QString WindowFontFamily() {
    const QStringList installed = QFontDatabase::families();
    // The order is the preference: the first family installed wins, and the application's own font
    // is the fallback.
    for (const QString& family : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")})
        if (installed.contains(family)) return family;
    return QApplication::font().family();
}

bool CaptionFits(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelFits(*label);
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control))
        return ToggleFits(*radio, QStyle::SE_RadioButtonContents);
    if (const auto* check = qobject_cast<const QCheckBox*>(&control))
        return ToggleFits(*check, QStyle::SE_CheckBoxContents);
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) return PushButtonFits(*button);
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return GroupTitleFits(*frame);
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) return ListFits(*list);
    // A new kind of captioned control needs its own branch above, or it would count as fitting at
    // any size.
    return true;  // no caption
}

bool FitWindowFont(QWidget& window, const QString& family, const QList<const QWidget*>& captioned) {
    QFont font(family);
    // Polishing lets the style set fonts, so it is done before measuring rather than left to
    // happen afterwards.
    window.ensurePolished();
    for (double points = kLargestPoints; points >= kSmallestPoints; points -= kStep) {
        font.setPointSizeF(points);
        // Must precede the check, which reads each control's inherited font. A control with a font
        // size of its own would not shrink with the window.
        window.setFont(font);
        if (std::all_of(captioned.begin(), captioned.end(),
                        [](const QWidget* control) { return CaptionFits(*control); }))
            return true;
    }
    // The window keeps the smallest size, 6 points, when even that does not fit. With no controls
    // to check, the loop has already returned true at 8 points.
    return false;
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window under each style and palette, in each language:
// every caption shows in full, every control sits on the design's grid (read
// from the right in Persian and Arabic), the example shows its whole text or
// carries it as a tool tip, and the red items read on the window. The font axis is the process's: ctest runs
// these once with the system's fonts and once with Liberation hidden, and
// ORVADEL_EXPECTED_FONT names the family each run must end up with.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <cmath>
#include <limits>

#include "dialog/window_icon.h"
#include "system/translation.h"
#include "preferences/window_language.h"
#include "tests/dialog_fixture.h"
#include "tests/dark_palette.h"

namespace orvadel {
namespace {

using testing::DesignPlaces;
using testing::NameOf;
using testing::PreferencesWindow;

struct Look {
    const char* name;
    const char* style;
    bool darkPalette;  // Fusion with a dark palette of our own; Adwaita-Dark brings its own
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

const Look kLooks[] = {
    {"Fusion", "Fusion", false},
    {"FusionDark", "Fusion", true},
    {"Adwaita", "Adwaita", false},
    {"AdwaitaDark", "Adwaita-Dark", false},
};

// The languages of translations/, built into .qm files beside the programs.
// A translation not yet filled in shows the English captions, in its own
// direction.
struct Language {
    const char* name;
    const char* code;  // "" for the program's own English
    bool rightToLeft;
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

const Language kLanguages[] = {
    {"English", "", false}, {"German", "de", false},  {"French", "fr", false},
    {"Spanish", "es", false}, {"Persian", "fa", true}, {"Arabic", "ar", true},
};

// Relative luminance and contrast ratio as the accessibility guidelines give them.
double Luminance(const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString ExpectedFamily() {
    const QByteArray family = qgetenv("ORVADEL_EXPECTED_FONT");
    return family.isEmpty() ? QStringLiteral("Liberation Sans") : QString::fromUtf8(family);
}

class LookOfTheWindow : public PreferencesWindow,
                        public ::testing::WithParamInterface<std::tuple<Look, Language>> {
protected:
    static const Look& TheLook() { return std::get<0>(GetParam()); }
    static const Language& TheLanguage() { return std::get<1>(GetParam()); }

    void SetUp() override {
        PreferencesWindow::SetUp();
        const QString code = QString::fromLatin1(TheLanguage().code);
        if (code.isEmpty())
            UseTranslation(QString(), {});
        else
            ASSERT_TRUE(UseTranslation(code, {QStringLiteral(ORVADEL_TRANSLATIONS_DIR)}))
                << "no orvadel_" << TheLanguage().code << ".qm in " << ORVADEL_TRANSLATIONS_DIR;
        QApplication::setLayoutDirection(DirectionOf(code));
        QStyle* style = QStyleFactory::create(QString::fromLatin1(TheLook().style));
        ASSERT_NE(style, nullptr) << TheLook().style << " is not installed (Debian: adwaita-qt6)";
        QApplication::setStyle(style);
        QApplication::setPalette(TheLook().darkPalette ? testing::DarkPalette() : style->standardPalette());
    }
    void TearDown() override {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        QApplication::setStyle(fusion);
        QApplication::setPalette(fusion->standardPalette());
        UseTranslation(QString(), {});
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

// How far a style's taller controls may move a control's middle up or down.
constexpr int kRoomForStyleMoves = 3;

// Mirrored, every control has the room it has when read from the left, so
// the window's font is the one the same words get from the left.
TEST_P(LookOfTheWindow, ReadingFromTheRightCostsTheFontNothing) {
    const double mirrored = Open()->font().pointSizeF();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(mirrored, Open()->font().pointSizeF());
}

TEST_P(LookOfTheWindow, TheWindowIsInTheDesignFamilyAtNoMoreThanEightPoints) {
    auto d = Open();
    const QFontInfo used(d->font());
    EXPECT_EQ(used.family(), ExpectedFamily());
    EXPECT_LE(d->font().pointSizeF(), 8.0);
    EXPECT_GE(d->font().pointSizeF(), 6.0);
    // The example is in the window's own font, not a larger one.
    EXPECT_EQ(d->lblExample->font(), d->font());
    std::cout << TheLook().name << ", " << TheLanguage().name << ": " << used.family().toStdString() << " at " << d->font().pointSizeF()
              << " points\n";
}

// The design's grid, read from the right in a right-to-left language: each
// control at its mirrored place within its window or frame. Text boxes and
// the example read in the language's direction too. A style that draws an
// indicator or a text box taller than the design's box gets a taller box
// about the same middle (a few pixels lower where a neighbour above grew),
// so the grid binds the columns exactly and the rows within that.
TEST_P(LookOfTheWindow, EveryControlSitsOnTheGridReadInTheLanguagesDirection) {
    auto d = Open();
    const Qt::LayoutDirection direction = TheLanguage().rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    EXPECT_EQ(d->layoutDirection(), direction);
    for (const QWidget* reading : {static_cast<QWidget*>(d->txtPrefix), static_cast<QWidget*>(d->txtSuffix),
                                   static_cast<QWidget*>(d->lblExample)})
        EXPECT_EQ(reading->layoutDirection(), direction) << NameOf(*d, reading).toStdString();
    for (const auto& place : DesignPlaces(*d)) {
        QRect expected = place.geometry;
        if (TheLanguage().rightToLeft)
            expected.moveLeft(place.widget->parentWidget()->width() - place.geometry.left() - place.geometry.width());
        const QRect placed = place.widget->geometry();
        EXPECT_EQ(placed.left(), expected.left()) << place.name;
        EXPECT_EQ(placed.right(), expected.right()) << place.name;
        EXPECT_GE(placed.height(), expected.height()) << place.name;
        EXPECT_NEAR(placed.center().y(), expected.center().y(), kRoomForStyleMoves) << place.name;
    }
}

// Measured here from the style's own metrics, independently of how the window
// chose its font.
TEST_P(LookOfTheWindow, EveryCaptionFitsItsControl) {
    auto d = Open();
    const auto trace = [&](const QWidget* control) { return NameOf(*d, control).toStdString(); };
    const auto advance = [](const QWidget* w, const QString& text) {
        return w->fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, text).width();
    };

    for (QLabel* label : {d->lblPrefix, d->lblBEdatePref, d->lblSuffix, d->lblNames, d->lblDigits}) {
        SCOPED_TRACE(trace(label));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
        EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height());
    }
    {
        SCOPED_TRACE("lblWatchExample");
        const QRect room = d->lblWatchExample->contentsRect();
        const QRect needed = d->lblWatchExample->fontMetrics().boundingRect(
            QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, d->lblWatchExample->text());
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
    }
    // The room the style gives a toggle's caption, beside its indicator: the
    // style's own word, as Adwaita starts the caption two pixels nearer than
    // its indicator width and label spacing add up to.
    const auto captionRoom = [](const QAbstractButton* b) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
        return b->style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, b)
            .intersected(b->rect())
            .width();
    };
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             d->chkDual, d->chkEquinox, d->chkSunset, d->optGreg1st, d->optBahai1st, d->optGregShort,
             d->optGregLong}) {
        SCOPED_TRACE(trace(button));
        EXPECT_LE(advance(button, button->text()), captionRoom(button));
        EXPECT_LE(button->fontMetrics().height(), button->height());
    }
    {
        SCOPED_TRACE("chkVoice");  // wraps its caption beside the box
        const int room = captionRoom(d->chkVoice);
        const QRect needed = d->chkVoice->fontMetrics().boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap,
                                                                     d->chkVoice->text());
        EXPECT_LE(needed.width(), room);
        EXPECT_LE(needed.height(), d->chkVoice->height());
    }
    for (QPushButton* button : {d->cmdDefault, d->cmdSaveExit, d->cmdChoosePlace, d->cmdNotices}) {
        SCOPED_TRACE(trace(button));
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        EXPECT_LE(advance(button, button->text()) + 2 * margin, button->width());
        EXPECT_LE(button->fontMetrics().height(), button->height());
    }
    for (QGroupBox* frame : {d->frmExample, d->frmDual, d->Frame1}) {
        SCOPED_TRACE(trace(frame));
        EXPECT_LT(advance(frame, frame->title()), frame->width() - 16);
    }
    for (ArrowClearComboBox* list : {d->cmbPrefs, d->cmbNames, d->cmbDigits}) {
        // The room the list's text is drawn in, clear of the arrow.
        const QRect field = list->TextRect();
        for (int i = 0; i < list->count(); ++i) {
            SCOPED_TRACE(list->itemText(i).toStdString());
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), field.width());
            EXPECT_LE(list->fontMetrics().height(), field.height());
        }
    }
}

// The place's row at its longest usual contents: a city with a long region
// and country on a long zone, and the city of the longest zone's name. Shown
// whole on its two lines, never cut and never carried off to a tool tip.
TEST_P(LookOfTheWindow, ThePlaceRowShowsLongPlacesWhole) {
    struct Row {
        const char* name;
        QMap<QString, QString> stored;
    };
    const Row rows[] = {
        {"a chosen city",
         {{"Place", "San Jose, California, United States of America"}, {"Latitude", "37.3394"},
          {"Longitude", "-121.895"}, {"Time Zone", "America/Los_Angeles"}}},
        {"a city with a long region",
         {{"Place", "East London, Province of Eastern Cape, South Africa"}, {"Latitude", "-33.0153"},
          {"Longitude", "27.9116"}, {"Time Zone", "Africa/Johannesburg"}}},
        {"the time zone's city", {}},
    };
    fake.clock.zone = "America/Argentina/ComodRivadavia";
    fake.clock.zonePlace = astro::Place{-43.25, -65.5};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fake.store.values = row.stored;
        auto d = Open();
        const QString shown = d->lblPlace->text();
        EXPECT_FALSE(shown.contains(QStringLiteral("\u2026"))) << shown.toStdString();
        EXPECT_EQ(d->lblPlace->toolTip(), "") << shown.toStdString();
        const QRect room = d->lblPlace->contentsRect();
        const QRect needed =
            d->lblPlace->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, shown);
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        // In the window, clear of the buttons beside and above it.
        EXPECT_TRUE(d->rect().contains(d->lblPlace->geometry()));
        for (const QWidget* neighbour : std::initializer_list<const QWidget*>{d->cmdChoosePlace, d->cmdDefault,
                                                                              d->cmdSaveExit, d->chkSunset})
            EXPECT_FALSE(d->lblPlace->geometry().intersects(neighbour->geometry())) << NameOf(*d, neighbour).toStdString();
    }
}

// Every access key of the window leads to one control: a translation that
// gives two captions the same letter leaves the second out of reach.
TEST_P(LookOfTheWindow, NoTwoControlsShareAnAccessKey) {
    auto d = Open();
    QMap<QKeySequence, QString> taken;
    for (const QAbstractButton* button : d->findChildren<QAbstractButton*>()) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty()) continue;
        const QString name = NameOf(*d, button);
        EXPECT_FALSE(taken.contains(key)) << name.toStdString() << " and " << taken.value(key).toStdString() << ": "
                                          << key.toString().toStdString();
        taken.insert(key, name);
    }
    EXPECT_GE(taken.size(), 3) << "Default, Save and Exit, Choose";
}

// What the style draws, not only what the font needs: a text box's text area
// as its frame and padding leave it (with the focus, which some styles draw
// thicker), and the indicators of the check boxes and option buttons, which
// must lie within their control and where their frame or the window shows them.
TEST_P(LookOfTheWindow, EveryTextBoxAndIndicatorIsDrawnWhole) {
    auto d = OpenActive();
    const auto trace = [&](const QWidget* control) { return NameOf(*d, control).toStdString(); };
    for (QLineEdit* box : {d->txtPrefix, d->txtSuffix}) {
        SCOPED_TRACE(trace(box));
        box->setText(QStringLiteral("typed; jqgy"));
        box->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
        // As QLineEdit fills in its own panel before it paints.
        QStyleOptionFrame panel;
        panel.initFrom(box);
        panel.rect = box->contentsRect();
        panel.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box);
        panel.midLineWidth = 0;
        panel.state |= QStyle::State_Sunken;
        ASSERT_TRUE(panel.state & QStyle::State_HasFocus);
        const QRect text = box->style()->subElementRect(QStyle::SE_LineEditContents, &panel, box)
                               .marginsRemoved(box->textMargins());
        const QFontMetrics metrics = box->fontMetrics();
        EXPECT_GE(text.height(), metrics.ascent() + metrics.descent())
            << "room " << text.height() << ", text " << metrics.ascent() << " + " << metrics.descent();
        EXPECT_TRUE(box->rect().contains(text));
    }
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             d->chkVoice, d->chkDual, d->chkEquinox, d->chkSunset, d->optGreg1st, d->optBahai1st,
             d->optGregShort, d->optGregLong}) {
        SCOPED_TRACE(trace(button));
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect indicator = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
        ASSERT_FALSE(indicator.isEmpty());
        const auto show = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
        };
        EXPECT_TRUE(button->rect().contains(indicator)) << show(indicator) << " in " << show(button->rect());
        // Clipped by the frame or the window it stands in.
        const QRect inParent = indicator.translated(button->pos());
        EXPECT_TRUE(button->parentWidget()->rect().contains(inParent))
            << show(inParent) << " in " << show(button->parentWidget()->rect());
        // Nor covered by a neighbour.
        EXPECT_EQ(button->visibleRegion().intersected(indicator), QRegion(indicator))
            << "visible: " << show(button->visibleRegion().intersected(indicator).boundingRect());
    }
}

// The pattern list's text, drawn in full, leaves every pixel of the arrow's
// place as it is without any text: in Adwaita read from the right the style
// sets the text against the right edge, where it also draws the arrow.
TEST_P(LookOfTheWindow, ThePatternListsTextStaysClearOfItsArrow) {
    auto d = OpenActive();
    QComboBox* list = d->cmbPrefs;
    int longest = 0;
    for (int i = 1; i < list->count(); ++i)
        if (list->fontMetrics().horizontalAdvance(list->itemText(i)) >
            list->fontMetrics().horizontalAdvance(list->itemText(longest)))
            longest = i;
    list->setCurrentIndex(longest);
    const QString text = list->itemText(longest);
    SCOPED_TRACE(text.toStdString());
    const QImage withText = list->grab().toImage();
    list->setItemText(longest, QString());
    const QImage withoutText = list->grab().toImage();
    list->setItemText(longest, text);
    ASSERT_EQ(withText.size(), withoutText.size());

    QStyleOptionComboBox option;
    option.initFrom(list);
    option.frame = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    ASSERT_FALSE(arrow.isEmpty());
    const qreal scale = withText.devicePixelRatio();
    int touched = 0, drawn = 0;
    for (int y = 0; y < withText.height(); ++y)
        for (int x = 0; x < withText.width(); ++x) {
            if (withText.pixel(x, y) == withoutText.pixel(x, y)) continue;
            ++drawn;
            if (arrow.contains(QPoint(static_cast<int>(x / scale), static_cast<int>(y / scale)))) ++touched;
        }
    EXPECT_GT(drawn, 0) << "the text is drawn at all";
    EXPECT_EQ(touched, 0) << "pixels of the text in the arrow's place " << arrow.x() << ".." << arrow.right();
}

struct ExampleRow {
    const char* name;
    QMap<QString, QString> stored;
    QString fullText;
    QString date = {};  // shown whole, when the row names it
};

const QString kLongPrefix = QStringLiteral("Minutes of the meeting of the Spiritual Assembly held on the evening of the day ");
const QString kLongSuffix = QStringLiteral(" with the friends who came from the three villages nearby for the feast");

TEST_P(LookOfTheWindow, TheExampleShowsItsWholeTextOrCarriesItAsToolTip) {
    const ExampleRow rows[] = {
        {"nothing stored", {}, "1 Bahá 157 BE"},
        {"minutes, dual, long form",
         {{"Prefix", "Minutes of "}, {"Dual Dates", "True"}, {"Gregorian Short", "False"},
          {"BE Date Format", "dddd mmmm y BE"}},
         "Minutes of long 2000-3-21, Fidál (Grace) Bahá (Splendor) 157 BE"},
        {"long prefix, Badí' first",
         {{"Prefix", kLongPrefix}, {"Dual Dates", "True"}, {"Gregorian First", "False"},
          {"Gregorian Short", "False"}, {"BE Date Format", "dddd mmmm y BE"}},
         "Minutes of the meeting of the Spiritual Assembly held on the evening of the day "
         "Fidál (Grace) Bahá (Splendor) 157 BE, long 2000-3-21"},
        {"long prefix and suffix",
         {{"Prefix", kLongPrefix}, {"Suffix", kLongSuffix}, {"BE Date Format", "ddde d, mmme y BE"}},
         "Minutes of the meeting of the Spiritual Assembly held on the evening of the day "
         "Grace 1, Splendor 157 BE with the friends who came from the three villages nearby for the feast",
         "Grace 1, Splendor 157 BE"},
        // Stored by hand or by another program: the text boxes limit only typing.
        {"a prefix of 20,000 characters", {{"Prefix", QString(20000, u'x')}}, QString(20000, u'x') + "1 Bahá 157 BE"},
        {"a prefix of 1,000,000 characters", {{"Prefix", QString(1000000, u'x')}},
         QString(1000000, u'x') + "1 Bahá 157 BE"},
        {"a suffix of 1,000,000 characters", {{"Suffix", QString(1000000, u'x')}},
         "1 Bahá 157 BE" + QString(1000000, u'x')},
        // A Persian date beside a long English prefix: cut in the prefix, the
        // date kept whole between its isolates.
        {"a Persian date after a long prefix",
         {{"Prefix", kLongPrefix + kLongPrefix}, {"Names", "Persian"}, {"Digits", "Persian"},
          {"BE Date Format", "dddd mmmm y BE"}},
         kLongPrefix + kLongPrefix + "\u2068فضال (بخشش) بهاء (درخشش) ۱۵۷ BE\u2069",
         "\u2068فضال (بخشش) بهاء (درخشش) ۱۵۷ BE\u2069"},
        // Too long on both sides for one cut to keep the date.
        {"long texts around a dual date",
         {{"Prefix", kLongPrefix + kLongPrefix}, {"Suffix", kLongSuffix + kLongSuffix}, {"Dual Dates", "True"},
          {"Gregorian First", "False"}, {"Gregorian Short", "False"}, {"BE Date Format", "ddde d, mmme y BE"}},
         kLongPrefix + kLongPrefix + "Grace 1, Splendor 157 BE, long 2000-3-21" + kLongSuffix + kLongSuffix,
         "Grace 1, Splendor 157 BE, long 2000-3-21"},
    };
    for (const ExampleRow& row : rows) {
        SCOPED_TRACE(row.name);
        fake.store.values = row.stored;
        auto d = Open();
        const QString& full = row.fullText;
        const QString shown = d->lblExample->text();
        const QRect room = d->lblExample->contentsRect();
        const QRect needed = d->lblExample->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                                       Qt::TextWordWrap, shown);
        EXPECT_LE(needed.width(), room.width()) << shown.toStdString();
        EXPECT_LE(needed.height(), room.height()) << shown.toStdString();
        const QFontMetrics metrics = d->lblExample->fontMetrics();
        EXPECT_LE(needed.height(), metrics.boundingRect(QRect(0, 0, 1000, 1000), 0, "A\nA").height())
            << "more than two lines";
        if (shown == full) {
            EXPECT_EQ(d->lblExample->toolTip(), "");
        } else {
            EXPECT_EQ(QTextDocumentFragment::fromHtml(d->lblExample->toolTip()).toPlainText(), full);
            // One cut, or one on each side of the whole date.
            const QString ellipsis = QStringLiteral("\u2026");
            const qsizetype cuts = shown.count(ellipsis);
            if (cuts != 1) {
                EXPECT_EQ(cuts, 2) << shown.toStdString();
                const qsizetype date = row.date.isEmpty() ? -1 : shown.indexOf(row.date);
                EXPECT_LT(shown.indexOf(ellipsis), date) << shown.toStdString();
                EXPECT_GT(shown.lastIndexOf(ellipsis), date) << shown.toStdString();
            }
            if (!row.date.isEmpty()) {
                EXPECT_TRUE(shown.contains(row.date)) << shown.toStdString();
            }
            EXPECT_TRUE(shown.startsWith(full.left(1))) << shown.toStdString();
            // The date's end: "BE" for a Badí' date last, the Gregorian year otherwise.
            const QString dateEnd = full.contains("long 2000-3-21") && !full.endsWith("157 BE") ? "21" : "BE";
            EXPECT_TRUE(shown.contains(dateEnd)) << shown.toStdString();
        }
    }
}

TEST_P(LookOfTheWindow, ToolTipsAreWrappedAtAReadableWidth) {
    fake.store.values = {{"Prefix", kLongPrefix}, {"Suffix", kLongSuffix}};
    auto d = Open();
    for (QWidget* control : {static_cast<QWidget*>(d->chkEquinox), static_cast<QWidget*>(d->lblExample)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        ASSERT_FALSE(control->toolTip().isEmpty());
        QToolTip::showText(control->mapToGlobal(QPoint(2, 2)), control->toolTip(), control);
        // Qt deletes the tip's label once it is hidden, hence the guarded pointer.
        QPointer<QWidget> tip;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
            return tip != nullptr;
        }));
        // About sixty characters to a line, and more than one line.
        const QFontMetrics metrics(tip->font());
        EXPECT_LE(tip->width(), 70 * metrics.averageCharWidth());
        EXPECT_GE(tip->height(), 2 * metrics.lineSpacing());
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !tip || !tip->isVisible(); }));
    }
}

TEST_P(LookOfTheWindow, TheLongestRowIsCutAndTheShortOnesAreNot) {
    // Guards the row table above against a window so wide that nothing is ever cut.
    fake.store.values = {{"Prefix", kLongPrefix}, {"Suffix", kLongSuffix}};
    auto d = Open();
    EXPECT_NE(d->lblExample->toolTip(), "");
    fake.store.values = {{"Prefix", "Minutes of "}};
    auto e = Open();
    EXPECT_EQ(e->lblExample->text(), "Minutes of 1 Bahá 157 BE");
    EXPECT_EQ(e->lblExample->toolTip(), "");
}

TEST_P(LookOfTheWindow, TheRedItemsReadOnTheWindowAndTheButtonsDoNotTurnRed) {
    auto d = Open();
    const QPalette window = d->palette();
    if (TheLook().darkPalette || std::string(TheLook().style) == "Adwaita-Dark") {
        ASSERT_LT(Luminance(window.color(QPalette::Active, QPalette::Window)), 0.1) << "a dark row needs a dark window";
    }
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        SCOPED_TRACE(group == QPalette::Active ? "active window" : "inactive window");
        const QColor background = window.color(group, QPalette::Window);
        for (QWidget* red : std::initializer_list<QWidget*>{d->frmExample, d->lblWatchExample}) {
            SCOPED_TRACE(NameOf(*d, red).toStdString());
            const QColor colour = red->palette().color(group, QPalette::WindowText);
            EXPECT_GE(Contrast(colour, background), 4.5) << colour.name().toStdString();
            EXPECT_GE(colour.red() - std::max(colour.green(), colour.blue()), 60) << colour.name().toStdString();
            if (Luminance(background) > 0.5) {
                EXPECT_EQ(colour, QColor(192, 0, 0));
            }
        }
        EXPECT_EQ(d->lblExample->palette().color(group, QPalette::WindowText),
                  window.color(group, QPalette::WindowText));
        for (QPushButton* button : {d->cmdDefault, d->cmdSaveExit}) {
            SCOPED_TRACE(NameOf(*d, button).toStdString());
            EXPECT_EQ(button->palette().color(group, QPalette::ButtonText),
                      QApplication::palette().color(group, QPalette::ButtonText));
        }
    }
}

// The styles draw a frame's title each in their own way; the red must reach
// the pixels, not only the palette.
TEST_P(LookOfTheWindow, TheExampleCaptionIsDrawnInTheRed) {
    auto d = Open();
    const QColor red = d->frmExample->palette().color(QPalette::WindowText);
    const QImage picture = d->frmExample->grab().toImage();
    // The title's band is 16 pixels of the window's, more of the picture's
    // at a larger scale.
    const int band = qRound(16 * picture.devicePixelRatio());
    int redPixels = 0;
    for (int y = 0; y < std::min(picture.height(), band); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.red() - red.red()) <= 24 && std::abs(pixel.green() - red.green()) <= 24 &&
                std::abs(pixel.blue() - red.blue()) <= 24)
                ++redPixels;
        }
    EXPECT_GE(redPixels, 5);
}

// The small sizes are drawn each on its own pixel grid: the large drawing,
// scaled down to 16 pixels, ran its star and rule into one red blob.
TEST_F(PreferencesWindow, TheWindowIconHasItsOwnDrawingAtEachSmallSize) {
    auto d = Open();
    const QIcon icon = d->windowIcon();
    const QIcon scalable(QStringLiteral(":/org.orvadel.Orvadel.svg"));
    const auto image = [](const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); };
    for (const int pixels : {16, 24, 32}) {
        SCOPED_TRACE(pixels);
        const QSize size(pixels, pixels);
        EXPECT_TRUE(icon.availableSizes().contains(size));
        const QImage shown = image(icon.pixmap(size, 1.0));
        const QImage drawn = QImage(DrawnIconPath(pixels)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), size);
        EXPECT_EQ(shown, drawn);
        EXPECT_NE(shown, image(scalable.pixmap(size, 1.0)));
        // The star's red, the paper and the board each in their own pixels,
        // the red a small part: a readable star on a clipboard.
        int red = 0, paper = 0, board = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                red += pixel == qRgb(0xc0, 0x00, 0x00);
                paper += pixel == qRgb(0xfd, 0xf8, 0xec);
                board += pixel == qRgb(0x7a, 0x4b, 0x1e);
            }
        const int area = pixels * pixels;
        EXPECT_GE(red, area / 20);
        EXPECT_LE(red, area / 6);
        EXPECT_GE(paper, area / 4);
        EXPECT_GE(board, area / 8);
    }
}

// A style chosen while the window is open: the font is fitted again.
TEST_F(PreferencesWindow, AStyleChangedWhileOpenRefitsTheCaptions) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    auto d = Open();
    const auto radioFits = [&] {
        QRadioButton* option = d->optGreg1st;
        const QStyle* style = option->style();
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
                   option->fontMetrics().horizontalAdvance(option->text()) <=
               option->width();
    };
    ASSERT_TRUE(radioFits());
    const double before = d->font().pointSizeF();
    QStyle* adwaita = QStyleFactory::create(QStringLiteral("Adwaita"));
    ASSERT_NE(adwaita, nullptr);
    QApplication::setStyle(adwaita);
    EXPECT_TRUE(radioFits());
    EXPECT_LT(d->font().pointSizeF(), before);  // Adwaita's indicators are wider than Fusion's
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_EQ(d->font().pointSizeF(), before);
}

INSTANTIATE_TEST_SUITE_P(Styles, LookOfTheWindow,
                         ::testing::Combine(::testing::ValuesIn(kLooks), ::testing::ValuesIn(kLanguages)),
                         [](const ::testing::TestParamInfo<std::tuple<Look, Language>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
// The month view under each style and palette, in each language and at a
// small and a large font: every caption and every day shown whole, the
// marks readable on their colours, and the colours there at all. ctest runs
// these with the system's fonts and with Liberation hidden, at scale 1 and 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include "preferences/window_language.h"
#include "system/translation.h"
#include "tests/month_view_fixture.h"
#include "widgets/readable_colour.h"
#include "tests/dark_palette.h"

namespace orvadel {
namespace {

using testing::DayCells;
using testing::Month;

struct Look {
    const char* name;
    const char* style;
    bool darkPalette;
};
void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }
const Look kLooks[] = {
    {"Fusion", "Fusion", false}, {"FusionDark", "Fusion", true}, {"Windows", "Windows", false},
    {"Adwaita", "Adwaita", false}, {"AdwaitaDark", "Adwaita-Dark", false},
};

struct Language {
    const char* name;
    const char* code;
};
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }
const Language kLanguages[] = {{"English", ""}, {"German", "de"}, {"French", "fr"},
                               {"Spanish", "es"}, {"Persian", "fa"}, {"Arabic", "ar"}};

// The preferences window's sizes at the small end, a large desktop font at the other.
const double kPointSizes[] = {7.0, 16.0};

class LookOfTheMonthView : public testing::MonthViewTest,
                           public ::testing::WithParamInterface<std::tuple<Look, Language, double>> {
protected:
    void SetUp() override {
        const auto& [look, language, points] = GetParam();
        const QString code = QString::fromLatin1(language.code);
        if (code.isEmpty())
            UseTranslation(QString(), {});
        else
            ASSERT_TRUE(UseTranslation(code, {QStringLiteral(ORVADEL_TRANSLATIONS_DIR)}));
        QApplication::setLayoutDirection(DirectionOf(code));
        QStyle* style = QStyleFactory::create(QString::fromLatin1(look.style));
        ASSERT_NE(style, nullptr) << look.style << " is not installed";
        QApplication::setStyle(style);
        QApplication::setPalette(look.darkPalette ? testing::DarkPalette() : style->standardPalette());
        font_ = QApplication::font();
        QFont sized = font_;
        sized.setPointSizeF(points);
        QApplication::setFont(sized);
    }
    void TearDown() override {
        QApplication::setFont(font_);
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        QApplication::setStyle(fusion);
        QApplication::setPalette(fusion->standardPalette());
        UseTranslation(QString(), {});
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    QFont font_;
};

// The months with the longest names and marks: Mashíyyat's title, 'Alá's
// days that are both the Fast and reckoned, Ayyám-i-Há.
const BadiDate kWidestMonths[] = {{184, 11, 1}, {221, 20, 1}, {184, 19, 1}, {184, 1, 1}};

TEST_P(LookOfTheMonthView, EveryCaptionAndEveryDayIsShownWhole) {
    for (const BadiDate& month : kWidestMonths) {
        SCOPED_TRACE(month.month);
        auto view = Open(month, BadiCalendar::Equinox);
        for (const QLabel* label : view->findChildren<QLabel*>()) {
            if (label->isHidden() || label->text().isEmpty()) continue;
            SCOPED_TRACE(label->text().toStdString());
            const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), 0, label->text());
            EXPECT_LE(needed.width(), label->contentsRect().width());
            EXPECT_LE(needed.height(), label->contentsRect().height());
        }
        for (const QPushButton* button : view->findChildren<QPushButton*>()) {
            SCOPED_TRACE(button->text().toStdString());
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            EXPECT_LE(button->fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, button->text()).width() +
                          2 * margin,
                      button->width());
        }
        const QHeaderView* head = view->grid->horizontalHeader();
        for (int column = 0; column < 7; ++column) {
            const QString text = view->grid->horizontalHeaderItem(column)->text();
            SCOPED_TRACE(text.toStdString());
            EXPECT_LE(head->fontMetrics().horizontalAdvance(text), head->sectionSize(column));
            EXPECT_LE(head->fontMetrics().height(), head->height());
        }
        // Each day's two lines in its cell, in its own font (today's is bold),
        // and the grid whole in the window.
        for (const QTableWidgetItem* cell : DayCells(*view)) {
            SCOPED_TRACE(cell->text().toStdString());
            const QFontMetrics metrics(cell->font());
            const QRect needed = metrics.boundingRect(QRect(0, 0, 10000, 10000), 0, cell->text());
            const QRect room = view->grid->visualItemRect(cell);
            // The delegate keeps the focus frame's margin and a pixel clear on either side.
            const int margin = view->grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view->grid) + 1;
            EXPECT_LE(needed.width() + 2 * margin, room.width());
            EXPECT_LT(needed.height(), room.height());
            EXPECT_TRUE(view->grid->viewport()->rect().contains(room));
        }
        EXPECT_TRUE(view->rect().contains(view->grid->geometry()));
    }
}

// Colour and symbol: every marked day on a colour of its own that its text
// reads on, in the palette of the look, light or dark; the key likewise.
TEST_P(LookOfTheMonthView, TheMarksReadOnTheirColours) {
    for (const BadiDate& month : {BadiDate{184, 1, 1}, BadiDate{184, 19, 1}, BadiDate{184, 20, 1}}) {
        auto view = Open(month);
        const QColor base = view->grid->palette().color(QPalette::Base);
        int marked = 0;
        for (const QTableWidgetItem* cell : DayCells(*view)) {
            if (cell->background().style() == Qt::NoBrush) continue;
            ++marked;
            SCOPED_TRACE(cell->text().toStdString());
            const QColor background = cell->background().color();
            EXPECT_GE(ContrastRatio(cell->foreground().color(), background), kReadableContrast);
            EXPECT_GT(std::abs(background.hue() - base.hue()) + std::abs(background.saturation() - base.saturation()),
                      30)
                << "a colour, not the grid's own";
        }
        EXPECT_GE(marked, 1);
        for (const QLabel* key : view->keys) {
            if (!key->autoFillBackground()) continue;
            SCOPED_TRACE(key->text().toStdString());
            EXPECT_GE(ContrastRatio(key->palette().color(QPalette::WindowText), key->palette().color(QPalette::Window)),
                      kReadableContrast);
        }
    }
}

// Read from the right in Persian and Arabic, from the left in the others.
TEST_P(LookOfTheMonthView, TheGridRunsInTheLanguagesDirection) {
    auto view = Open(Month(183, 14));
    const bool rightToLeft = QString::fromLatin1(std::get<1>(GetParam()).code) == "fa" ||
                             QString::fromLatin1(std::get<1>(GetParam()).code) == "ar";
    const int saturday = view->grid->visualRect(view->grid->model()->index(1, 0)).left();
    const int friday = view->grid->visualRect(view->grid->model()->index(1, 6)).left();
    EXPECT_EQ(saturday > friday, rightToLeft);
    EXPECT_EQ(view->previousMonth->x() > view->nextMonth->x(), rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(Styles, LookOfTheMonthView,
                         ::testing::Combine(::testing::ValuesIn(kLooks), ::testing::ValuesIn(kLanguages),
                                            ::testing::ValuesIn(kPointSizes)),
                         [](const ::testing::TestParamInfo<std::tuple<Look, Language, double>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name +
                                    "_" + std::to_string(static_cast<int>(std::get<2>(info.param))) + "pt";
                         });

}  // namespace
}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "month_view/month_view.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "calendar/badi_arithmetic.h"
#include "compose/compose.h"
#include "listings/listing_names.h"
#include "listings/listing_words.h"
#include "system/translation.h"
#include "widgets/readable_colour.h"

namespace orvadel {
namespace {

// The hues of the marks, laid over the palette's own background so that
// they keep to a light or a dark desktop; the text colour is then made to
// read on the mixture.
const QColor kHolyDayHue(205, 40, 40);
const QColor kFeastHue(40, 150, 70);
const QColor kAyyamIHaHue(215, 150, 0);
const QColor kFastHue(50, 100, 215);
constexpr double kHueShare = 0.35;

// The order of the tests is the order of rank: a day takes one colour, though its symbols name
// each of its marks. A Holy Day that is also a Feast comes out red, with "+*" beside its number.
// The provisional mark has no hue, so it leaves the choice as it is.
std::optional<QColor> HueOf(const DayMarks& marks) {
    if (marks.holyDay) return kHolyDayHue;
    if (marks.feast) return kFeastHue;
    if (marks.ayyamIHa) return kAyyamIHaHue;
    if (marks.fast) return kFastHue;
    return std::nullopt;
}

// Each channel is a weighted mean of the two colours. A white base (255) under the Holy Day's
// green (40) gives 255 * 0.65 + 40 * 0.35 + 0.5 = 180.25, so 180. The added 0.5 makes the cast
// round instead of cutting off, and weights that sum to 1 keep the result within 0 to 255.
QColor Mixed(const QColor& base, const QColor& hue) {
    const auto mix = [](double a, double b) { return static_cast<int>(a * (1 - kHueShare) + b * kHueShare + 0.5); };
    // Both are turned to RGB first, since a palette colour may be held in another colour model.
    const QColor b = base.toRgb(), h = hue.toRgb();
    return QColor(mix(b.red(), h.red()), mix(b.green(), h.green()), mix(b.blue(), h.blue()));
}

// Rich text that shows `lines` as they are: a place's name is the user's
// text, never markup.
QString ToolTipOf(const QStringList& lines) {
    // The lines are escaped one by one before they are joined, so that the <br> between them stays
    // markup while a "<" inside a line is shown as a character.
    QStringList escaped;
    for (const QString& line : lines) escaped << line.toHtmlEscaped();
    // The pre style keeps runs of spaces and stops Qt from wrapping the lines. Only one arg() call
    // follows, so a "%1" within a line is not taken for a place to fill in.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(escaped.join(QStringLiteral("<br>")));
}

// "1 +*" over "03-21": the Badí' day and its marks over the civil month and day.
QString CellText(const SheetDay& day) {
    const auto ymd = day.civil.Ymd();
    // The fields are two digits wide and padded with zeros, so March 21 gives "03-21". The chrono
    // month and day are cast to unsigned because arg() takes numbers, not chrono types.
    const QString civil = QStringLiteral("%1-%2")
                              .arg(unsigned{ymd.month()}, 2, 10, QLatin1Char('0'))
                              .arg(unsigned{ymd.day()}, 2, 10, QLatin1Char('0'));
    const QString symbols = MarkSymbols(day.marks);
    return (symbols.isEmpty() ? QString::number(day.day) : QStringLiteral("%1 %2").arg(day.day).arg(symbols)) +
           QLatin1Char('\n') + civil;
}

// Today's day in a frame of the palette's highlight, whether or not it is
// the selected one, so that it shows beside the selection.
class TodayFrame final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The cell is drawn in the usual way first and the frame laid over it. Whether it is today
    // comes from kTodayRole, which PaintDays sets, so the delegate holds no date of its own.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(MonthView::kTodayRole).toBool()) return;
        // The view uses one painter for many cells, so the pen must be put back or it would carry
        // over into the next one.
        painter->save();
        QPen pen(option.palette.color(QPalette::Highlight), 2);
        // A selected cell is normally filled with the highlight colour, on which a highlight frame
        // would vanish, so the frame takes the text colour there.
        if (option.state & QStyle::State_Selected) pen.setColor(option.palette.color(QPalette::Text));
        painter->setPen(pen);
        // A pen 2 pixels wide reaches 1 pixel to each side of its line. In a cell 40 wide the line
        // runs from 1 to 38 and the stroke from 0 to 39, which stays inside the cell.
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
};

// The tip doubles as the accessible name, since a caption that is only an arrow tells a screen
// reader nothing.
QPushButton* Button(const QString& text, const QString& tip, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

QLabel* PlainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    // A QLabel guesses by default whether its text is rich. The footer carries a place's name and
    // the status a message from the stamper, and both must appear as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// Members are set in the order the class declares them: facts_ comes first, and today_ and
// selected_ read from it, not from the parameter that has been moved out. The stamper is kept by
// reference and must outlive the window.
MonthView::MonthView(MonthViewFacts facts, DayStamper& stamper, std::optional<BadiDate> shown, QWidget* parent)
    : QWidget(parent, Qt::Window), facts_(std::move(facts)), stamper_(stamper), today_(facts_.today()),
      selected_(FirstViewedDay(facts_.calendar)), sheet_{} {
    // The widgets must exist before Select runs, as it writes to the grid and the buttons.
    Build();
    CivilDate start = today_.value_or(FirstViewedDay(facts_.calendar));
    if (shown) {
        try {
            const CivilDate first = BadiToCivil(std::max<BadiYear>(shown->year, 1), shown->month, 1, facts_.calendar);
            // Today is converted to the view's own calendar before year and month are compared, as
            // the same civil day can fall on another Badí' day in the other calendar.
            const bool holdsToday = today_ && ToBadiDate(*today_, facts_.calendar).year == shown->year &&
                                    ToBadiDate(*today_, facts_.calendar).month == shown->month;
            start = holdsToday ? *today_ : first;
        } catch (const std::out_of_range&) {
            start = shown->year < 1 ? FirstViewedDay(facts_.calendar) : LastViewedDay(facts_.calendar);
        }
    }
    Select(start);
    // The arrows, Home, End and Enter work only while the grid has the focus, so it gets it from
    // the start.
    grid->setFocus();
    // The day changes while the window is open: at midnight, or at the
    // sunset at the place. A look once a minute keeps the frame on today.
    dayWatch_ = new QTimer(this);
    dayWatch_->setInterval(60 * 1000);
    // Most ticks end in CheckToday's first comparison; the grid is painted again only when the day
    // has changed.
    connect(dayWatch_, &QTimer::timeout, this, &MonthView::CheckToday);
    dayWatch_->start();
}

// Runs once, from the constructor, after facts_ is set: the calendar decides the key's entries and
// the place the footer's lines. FitGrid comes last because it measures the headers, the title, the
// buttons and the legend made here.
void MonthView::Build() {
    setWindowTitle(Translate("MonthView", "Badí' Month"));
    // The arrows point the way the days run. The angle quotation marks are
    // mirrored glyphs: read from the right, the text shows each turned round.
    const QString back = QStringLiteral("\u2039");
    const QString on = QStringLiteral("\u203A");
    previousYear = Button(back + back, Translate("MonthView", "Previous year (Ctrl+Page Up)"), this);
    previousMonth = Button(back, Translate("MonthView", "Previous month (Page Up)"), this);
    nextMonth = Button(on, Translate("MonthView", "Next month (Page Down)"), this);
    nextYear = Button(on + on, Translate("MonthView", "Next year (Ctrl+Page Down)"), this);
    todayButton = Button(Translate("MonthView", "&Today"), Translate("MonthView", "Back to today (Ctrl+Home)"), this);
    for (QPushButton* button : {previousYear, previousMonth, nextMonth, nextYear, todayButton}) {
        button->setAutoDefault(false);
        // A click on a button leaves the focus in the grid, so the arrow keys go on moving the
        // day. Tab still reaches the buttons.
        button->setFocusPolicy(Qt::TabFocus);
    }
    // A year is moved as kAlaMonth months, because Ayyám-i-Há counts as a month of its own and the
    // step must land on the same month of the year before.
    connect(previousYear, &QPushButton::clicked, this, [this] { MoveByMonths(-kAlaMonth); });
    connect(previousMonth, &QPushButton::clicked, this, [this] { MoveByMonths(-1); });
    connect(nextMonth, &QPushButton::clicked, this, [this] { MoveByMonths(1); });
    connect(nextYear, &QPushButton::clicked, this, [this] { MoveByMonths(kAlaMonth); });
    connect(todayButton, &QPushButton::clicked, this, &MonthView::GoToToday);

    title = PlainLabel(this);
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    range = PlainLabel(this);
    range->setAlignment(Qt::AlignCenter);

    grid = new QTableWidget(kSheetWeeks, 7, this);
    // The view does not take ownership of a delegate set on it; making the grid its parent is what
    // frees it.
    grid->setItemDelegate(new TodayFrame(grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->verticalHeader()->hide();
    // With fixed sections the user cannot drag the columns or rows away from the sizes FitGrid
    // works out.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    // Tab leaves the grid for the next widget instead of going from cell to cell.
    grid->setTabKeyNavigation(false);
    for (int column = 0; column < 7; ++column) {
        // Adding days to a chrono weekday wraps round the week: column 0 is Saturday, column 1
        // Sunday and column 6 Friday.
        const auto weekday = std::chrono::Saturday + std::chrono::days{column};
        auto* head = new QTableWidgetItem(WeekdayAbbreviation(weekday));
        head->setToolTip(BadiWeekdayName(weekday));
        grid->setHorizontalHeaderItem(column, head);
        for (int week = 0; week < kSheetWeeks; ++week) grid->setItem(week, column, new QTableWidgetItem);
    }
    // The filter sees a key before the table does. Without it the table would use the arrows and
    // Page Up and Down to move its own current cell, and could not step into the next month.
    grid->installEventFilter(this);
    // Carries a click on a day into Select. The date is read from the cell as a count of days
    // since 1970-01-01; a blank cell has none and is passed over. Select and PaintDays hold the
    // grid's signals back when they set the current cell, so this does not run in answer to them.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        const QTableWidgetItem* cell = grid->item(row, column);
        if (cell && cell->data(kDateRole).isValid())
            Select(CivilDate(std::chrono::sys_days{std::chrono::days{cell->data(kDateRole).toLongLong()}}));
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        const QTableWidgetItem* cell = grid->item(row, column);
        if (!cell || !cell->data(kDateRole).isValid()) return;
        // The clicked day is selected first, because StampSelected takes its date from selected_.
        Select(CivilDate(std::chrono::sys_days{std::chrono::days{cell->data(kDateRole).toLongLong()}}));
        StampSelected();
    });

    legend = PlainLabel(this);
    legend->setAlignment(Qt::AlignLeading | Qt::AlignTop);

    keyRow = new QWidget(this);
    auto* keyLayout = new QHBoxLayout(keyRow);
    keyLayout->setContentsMargins(0, 0, 0, 0);
    struct KeyEntry {
        DayMarks marks;
        QString name;
    };
    std::vector<KeyEntry> entries{{{.holyDay = true}, Translate("MonthView", "Holy Day")},
                                  {{.feast = true}, Translate("MonthView", "Feast")},
                                  {{.ayyamIHa = true}, Translate("MonthView", "Ayyám-i-Há")},
                                  {{.fast = true}, Translate("MonthView", "the Fast")}};
    // Only the equinox calendar gets a key entry for the provisional mark.
    if (facts_.calendar == BadiCalendar::Equinox)
        entries.push_back({{.provisional = true}, Translate("MonthView", "provisional")});
    for (const KeyEntry& entry : entries) {
        QLabel* label = PlainLabel(keyRow);
        // Any() leaves the provisional mark out, so the entry with that mark alone takes its
        // symbol directly.
        const QString symbol = entry.marks.Any() ? MarkSymbols(entry.marks) : QString(kProvisionalSymbol);
        label->setText(symbol + QLatin1Char(' ') + entry.name);
        // The marks are packed into bits so that PaintDays can find the label's colour again: Holy
        // Day 1, Feast 2, Ayyám-i-Há 4, the Fast 8. The provisional entry is stored as 0, which
        // gives no hue. The order must match the unpacking there.
        label->setProperty("marks", QVariant::fromValue(static_cast<int>(entry.marks.holyDay) |
                                                        static_cast<int>(entry.marks.feast) << 1 |
                                                        static_cast<int>(entry.marks.ayyamIHa) << 2 |
                                                        static_cast<int>(entry.marks.fast) << 3));
        // A label does not paint its background unless told to, and the colour PaintDays puts in
        // its palette would not show.
        label->setAutoFillBackground(entry.marks.Any());
        label->setContentsMargins(4, 1, 4, 1);
        keyLayout->addWidget(label);
        keys << label;
    }
    keyLayout->addStretch();

    footer = PlainLabel(this);
    footer->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    QString foot = Translate("MonthView", "Each day begins at sunset on the evening before.");
    if (facts_.place) foot += QLatin1Char('\n') + Translate("MonthView", "Hours %1").arg(PlaceInTitle(*facts_.place));
    foot += QLatin1Char('\n') + Translate("MonthView", "Enter or a double click puts the day's date on the clipboard.");
    footer->setText(foot);
    status = PlainLabel(this);
    status->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    // Stays hidden until a stamp fails; StampSelected shows and hides it.
    status->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(previousYear);
    top->addWidget(previousMonth);
    top->addWidget(title, 1);
    top->addWidget(nextMonth);
    top->addWidget(nextYear);
    top->addSpacing(8);
    top->addWidget(todayButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(range);
    layout->addWidget(grid, 0, Qt::AlignHCenter);
    layout->addWidget(legend);
    layout->addWidget(keyRow);
    layout->addWidget(footer);
    layout->addWidget(status);
    // The window keeps to the size its contents ask for and cannot be resized by hand. It grows by
    // itself when the status line appears.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitGrid();
}

// The cells are as wide as the widest day can need, whatever the month, so
// that the window keeps its size from month to month.
void MonthView::FitGrid() {
    // Today's cell is set in bold, so bold is measured for each of them.
    QFont bold = grid->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 4);
    const QString widest = QStringLiteral("88 ") + kHolyDaySymbol + kFeastSymbol + kFastSymbol + kProvisionalSymbol;
    int width = std::max(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(QStringLiteral("88-88")));
    // A translated weekday name can be wider than any day's text, so the headers count towards the
    // width too.
    for (int column = 0; column < 7; ++column)
        width = std::max(width, grid->horizontalHeader()->fontMetrics().horizontalAdvance(
                                    grid->horizontalHeaderItem(column)->text()) +
                                    2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid));
    width += margin;
    // Two lines to a cell: the Badí' day over the civil date.
    const int height = 2 * metrics.lineSpacing() + margin;
    for (int column = 0; column < 7; ++column) grid->setColumnWidth(column, width);
    for (int week = 0; week < kSheetWeeks; ++week) grid->setRowHeight(week, height);
    const int frame = 2 * grid->frameWidth();
    grid->horizontalHeader()->setMinimumHeight(grid->horizontalHeader()->sizeHint().height());
    // The scroll bars are off, so the size must hold the header, all the rows and the frame on
    // both sides exactly, or the last row or column would be cut.
    grid->setFixedSize(7 * width + frame, grid->horizontalHeader()->sizeHint().height() + kSheetWeeks * height + frame);

    // The title as wide as the widest month's, for the same reason.
    int titleWidth = 0;
    // Each month's name is measured as translated, with 8888 standing for a year of four wide
    // digits.
    for (BadiMonth month = 1; month <= kAlaMonth; ++month)
        titleWidth = std::max(titleWidth, title->fontMetrics().horizontalAdvance(
                                              Translate("MonthView", "%1 (%2) %3 BE")
                                                  .arg(MonthName(month), MonthMeaning(month))
                                                  .arg(8888)));
    title->setMinimumWidth(titleWidth + 8);
    // A style sizes a push button to its own minimum, or to the caption with
    // less room than its margins ask: "&Aujourd'hui" would be cut.
    for (QPushButton* button : {previousYear, previousMonth, nextMonth, nextYear, todayButton}) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        // The caption is measured with its mnemonic understood, so the "&" that marks the shortcut
        // letter adds no width.
        button->setMinimumWidth(
            button->fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, button->text()).width() + 2 * margin);
    }
    // Room for three lines is kept even when a month has fewer, so that the window does not
    // shrink; a longer legend still makes it grow.
    legend->setMinimumHeight(3 * legend->fontMetrics().lineSpacing());
}

// The moves, the clicks and the opening all end here. The day is brought within the viewed range
// before it is converted, so callers may pass one beyond either end.
void MonthView::Select(CivilDate day) {
    day = std::clamp(day, FirstViewedDay(facts_.calendar), LastViewedDay(facts_.calendar));
    // Set before Show, since PaintDays compares each day with it to find the current cell.
    selected_ = day;
    const BadiDate date = ToBadiDate(day, facts_.calendar);
    // The sheet is made again only when the month changes; a move within the month just shifts the
    // current cell. The empty list of days marks the first call, when sheet_ holds no month yet.
    if (sheet_.days.empty() || sheet_.year != date.year || sheet_.month != date.month) {
        sheet_ = MakeMonthSheet(date.year, date.month, facts_.calendar, facts_.place);
        Show();
    }
    for (const SheetDay& shown : sheet_.days) {
        if (shown.civil != day) continue;
        // Setting the current cell would otherwise emit currentCellChanged and call Select again
        // from within itself.
        const QSignalBlocker quiet(grid);
        grid->setCurrentCell(shown.week, shown.column);
    }
    // MovedByMonths gives back the day it was given when the move would leave the range, so an
    // unchanged day means there is nowhere to go. On the first viewed day both back buttons are
    // therefore disabled.
    previousMonth->setEnabled(MovedByMonths(day, -1, facts_.calendar) != day);
    previousYear->setEnabled(MovedByMonths(day, -kAlaMonth, facts_.calendar) != day);
    nextMonth->setEnabled(MovedByMonths(day, 1, facts_.calendar) != day);
    nextYear->setEnabled(MovedByMonths(day, kAlaMonth, facts_.calendar) != day);
    todayButton->setEnabled(today_.has_value());
}

void MonthView::Show() {
    title->setText(sheet_.title);
    range->setText(sheet_.range);
    legend->setText(sheet_.legend.join(QLatin1Char('\n')));
    PaintDays();
}

// Fills the whole grid from sheet_, today_ and the palette, so it can be called whenever one of
// them changes without making the sheet again. The labels of the key are coloured here too, to
// stay in step with the cells.
void MonthView::PaintDays() {
    const QPalette palette = grid->palette();
    // Holds back only the grid's own signals, so Select is not entered halfway through the
    // painting; the model still tells the view what to redraw.
    const QSignalBlocker quiet(grid);
    for (int week = 0; week < kSheetWeeks; ++week)
        for (int column = 0; column < 7; ++column) {
            auto* blank = new QTableWidgetItem;
            // A cell outside the month can be neither selected nor enabled, and it carries no
            // date. A fresh item also drops the colours, font and tip of the month shown before.
            blank->setFlags(Qt::NoItemFlags);
            grid->setItem(week, column, blank);  // deletes the one it replaces
        }
    for (const SheetDay& day : sheet_.days) {
        QTableWidgetItem* cell = grid->item(day.week, day.column);
        const bool current = day.civil == selected_;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        cell->setText(CellText(day));
        cell->setTextAlignment(Qt::AlignCenter);
        // The same count of days since 1970-01-01 that the click handlers turn back into a date.
        cell->setData(kDateRole, QVariant::fromValue<qlonglong>(day.civil.Days().time_since_epoch().count()));
        QStringList lines = day.lines;
        const bool today = today_ && *today_ == day.civil;
        // Added to a copy of the lines: the sheet stays as it was made, and "Today" cannot linger
        // on a day once it has passed.
        if (today) lines.prepend(Translate("MonthView", "Today"));
        cell->setData(kTodayRole, today);
        cell->setToolTip(ToolTipOf(lines));
        // Screen readers get the plain lines, not the HTML of the tool tip.
        cell->setData(Qt::AccessibleTextRole, lines.join(QStringLiteral("; ")));
        if (today) {
            QFont bold = grid->font();
            bold.setBold(true);
            cell->setFont(bold);
        }
        if (const auto hue = HueOf(day.marks)) {
            // Mixed from the palette as it is now, so a day without a hue keeps the grid's own
            // background and the others follow a change of theme.
            const QColor background = Mixed(palette.color(QPalette::Base), *hue);
            cell->setBackground(background);
            cell->setForeground(ReadableOn(palette.color(QPalette::Text), background));
        }
        if (current) grid->setCurrentCell(day.week, day.column);
    }
    for (QLabel* label : keys) {
        const int bits = label->property("marks").toInt();
        // Undoes the packing done in Build: 2 gives the Feast alone, and 0 no mark at all, so that
        // label keeps its own colours.
        const DayMarks marks{.holyDay = (bits & 1) != 0, .feast = (bits & 2) != 0, .ayyamIHa = (bits & 4) != 0,
                             .fast = (bits & 8) != 0};
        QPalette colours = label->palette();
        if (const auto hue = HueOf(marks)) {
            const QColor background = Mixed(palette.color(QPalette::Base), *hue);
            colours.setColor(QPalette::Window, background);
            colours.setColor(QPalette::WindowText, ReadableOn(palette.color(QPalette::Text), background));
        }
        // The palette change this causes is sent to the label, not to the window, so changeEvent
        // does not call back into here.
        label->setPalette(colours);
    }
}

// Counts in civil days from the selection, so a step past the month's end opens the next month;
// Select stops it at the ends of the range.
void MonthView::MoveByDays(int days) { Select(selected_.PlusDays(days)); }

void MonthView::MoveByMonths(int months) { Select(MovedByMonths(selected_, months, facts_.calendar)); }

void MonthView::GoToToday() {
    if (today_) Select(*today_);
}

void MonthView::StampSelected() {
    // The stamper returns a message only when it fails. Success gives no value, which also hides
    // the message of an earlier failure.
    const auto problem = stamper_.Stamp(selected_);
    status->setVisible(problem.has_value());
    if (problem) status->setText(Translate("MonthView", "The date could not be stamped: %1").arg(*problem));
}

// The two optionals are compared whole, so gaining or losing a known today counts as a change as
// well. The selection is left where the user put it.
void MonthView::CheckToday() {
    const auto now = facts_.today();
    if (now == today_) return;
    // Must come before PaintDays, which reads it to place the frame.
    today_ = now;
    PaintDays();
    todayButton->setEnabled(today_.has_value());
}

// Reached two ways: from the event filter with fromGrid true, and from keyPressEvent with it false
// when another part has the focus. Returns true when the key has been used up.
bool MonthView::HandleKey(QKeyEvent* event, bool fromGrid) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    // In a right-to-left layout the week runs from the right, so the cell to the left is the next
    // day and the two arrows swap.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const BadiDate date = ToBadiDate(selected_, facts_.calendar);
    switch (event->key()) {
        case Qt::Key_PageUp: MoveByMonths(control ? -kAlaMonth : -1); return true;
        case Qt::Key_PageDown: MoveByMonths(control ? kAlaMonth : 1); return true;
        case Qt::Key_Escape: close(); return true;
        default: break;
    }
    // Tested ahead of the grid's keys, so that Home with Ctrl goes to today and plain Home falls
    // through to the first day of the month.
    if (event->key() == Qt::Key_Home && control) {
        GoToToday();
        return true;
    }
    // Outside the grid these keys are left to the widget that has the focus.
    if (!fromGrid) return false;
    switch (event->key()) {
        case Qt::Key_Left: MoveByDays(mirrored ? 1 : -1); return true;
        case Qt::Key_Right: MoveByDays(mirrored ? -1 : 1); return true;
        case Qt::Key_Up: MoveByDays(-7); return true;
        case Qt::Key_Down: MoveByDays(7); return true;
        // From day 7 this moves 1 - 7 = -6 days, to day 1.
        case Qt::Key_Home: MoveByDays(1 - date.day); return true;
        // From day 7 of a month of 19 days this moves 19 - 7 = 12 days on. The length is asked for
        // because Ayyám-i-Há is shorter.
        case Qt::Key_End: MoveByDays(MonthLength(date.year, date.month, facts_.calendar) - date.day); return true;
        case Qt::Key_Enter:
        case Qt::Key_Return: StampSelected(); return true;
        default: return false;
    }
}

bool MonthView::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the key from the table, which would otherwise act on it a second time.
    if (watched == grid && event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event), true))
        return true;
    return QWidget::eventFilter(watched, event);
}

void MonthView::keyPressEvent(QKeyEvent* event) {
    // A key not used here goes to the base class, which lets it pass on in the usual way.
    if (!HandleKey(event, false)) QWidget::keyPressEvent(event);
}

// A palette or a style chosen while the window is open: the colours are
// mixed again from it, and the cells measured again.
void MonthView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Change events can arrive before Build has made the grid, as when the window title is set.
    if (!grid) return;
    if (event->type() == QEvent::PaletteChange) PaintDays();
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) FitGrid();
}

}  // namespace orvadel

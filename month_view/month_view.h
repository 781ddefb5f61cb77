// SPDX-License-Identifier: GPL-3.0-or-later
// The Badí' month at a glance: a window with the month's days in weeks from
// Saturday, the kept days marked, today's framed, and a day's date stamped
// on Enter or a double click.
#pragma once

#include <QList>
#include <QWidget>
#include <optional>

#include "calendar/badi_arithmetic.h"
#include "interfaces/day_stamper.h"
#include "month_view/month_sheet.h"
#include "month_view/month_view_facts.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace orvadel {

class MonthView final : public QWidget {
    Q_OBJECT

public:
    // Opens on `shown` (its year and month), or on today's month without it;
    // on today when the month holds it, else on its first day. A month the
    // calendar does not reach opens the nearest it does.
    MonthView(MonthViewFacts facts, DayStamper& stamper, std::optional<BadiDate> shown = std::nullopt,
              QWidget* parent = nullptr);

    CivilDate Selected() const { return selected_; }
    const MonthSheet& Sheet() const { return sheet_; }

    // Moves the selection, as the keys and the buttons do.
    void MoveByDays(int days);
    void MoveByMonths(int months);
    void GoToToday();
    // Stamps the selected day's date.
    void StampSelected();
    // Asks the facts which day is today and frames it, if it changed: once
    // a minute while the window is open.
    void CheckToday();

    // The parts, for the tests and the screenshots.
    QPushButton* previousYear = nullptr;
    QPushButton* previousMonth = nullptr;
    QPushButton* nextMonth = nullptr;
    QPushButton* nextYear = nullptr;
    QPushButton* todayButton = nullptr;
    QLabel* title = nullptr;
    QLabel* range = nullptr;
    QTableWidget* grid = nullptr;
    QLabel* legend = nullptr;
    QWidget* keyRow = nullptr;  // each mark's symbol on its colour, and its name
    QList<QLabel*> keys;
    QLabel* footer = nullptr;
    QLabel* status = nullptr;

    // Where the grid keeps a day's civil date, and whether it is today.
    static constexpr int kDateRole = Qt::UserRole + 1;
    static constexpr int kTodayRole = Qt::UserRole + 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Build();
    void Select(CivilDate day);
    void Show();
    void PaintDays();
    void FitGrid();
    bool HandleKey(QKeyEvent* event, bool fromGrid);

    MonthViewFacts facts_;
    DayStamper& stamper_;
    std::optional<CivilDate> today_;
    CivilDate selected_;
    MonthSheet sheet_;
    QTimer* dayWatch_ = nullptr;
};

}  // namespace orvadel

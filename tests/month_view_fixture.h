// SPDX-License-Identifier: GPL-3.0-or-later
// A month view over a clock that stands still and a stamper that records,
// and its cells by the day they show.
#pragma once

#include <gtest/gtest.h>

#include <QTableWidget>
#include <memory>

#include "month_view/month_view.h"
#include "tests/doubles/recording_day_stamper.h"

namespace orvadel::testing {

// Thursday, 4 Qawl 183 BE: the Day of the Covenant.
inline const CivilDate kCovenant183 = CivilDate::FromYmd(2026, 11, 26);

class MonthViewTest : public ::testing::Test {
protected:
    RecordingDayStamper stamper;
    std::optional<CivilDate> today = kCovenant183;

    MonthViewFacts Facts(BadiCalendar calendar = BadiCalendar::Fixed, std::optional<ListingPlace> place = {}) {
        return MonthViewFacts{calendar, std::move(place), [this] { return today; }, {}};
    }
    std::unique_ptr<MonthView> Open(std::optional<BadiDate> shown = std::nullopt,
                                    BadiCalendar calendar = BadiCalendar::Fixed,
                                    std::optional<ListingPlace> place = {}) {
        auto view = std::make_unique<MonthView>(Facts(calendar, std::move(place)), stamper, shown);
        view->show();
        return view;
    }
};

inline BadiDate Month(BadiYear year, BadiMonth month) { return BadiDate{year, month, 1}; }

// The grid's cell that shows `day`, or nullptr.
inline QTableWidgetItem* CellOf(const MonthView& view, CivilDate day) {
    for (int row = 0; row < view.grid->rowCount(); ++row)
        for (int column = 0; column < view.grid->columnCount(); ++column) {
            QTableWidgetItem* cell = view.grid->item(row, column);
            if (cell && cell->data(MonthView::kDateRole).toLongLong() == day.Days().time_since_epoch().count() &&
                cell->data(MonthView::kDateRole).isValid())
                return cell;
        }
    return nullptr;
}

// Every cell that shows a day.
inline std::vector<QTableWidgetItem*> DayCells(const MonthView& view) {
    std::vector<QTableWidgetItem*> cells;
    for (int row = 0; row < view.grid->rowCount(); ++row)
        for (int column = 0; column < view.grid->columnCount(); ++column)
            if (QTableWidgetItem* cell = view.grid->item(row, column); cell && cell->data(MonthView::kDateRole).isValid())
                cells.push_back(cell);
    return cells;
}

}  // namespace orvadel::testing

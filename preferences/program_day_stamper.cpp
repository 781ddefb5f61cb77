// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences/program_day_stamper.h"

#include <QProcess>

#include "compose/compose.h"
#include "system/translation.h"

namespace orvadel {

std::optional<QString> ProgramDayStamper::Stamp(CivilDate day) {
    const QString program = QString::fromStdString((process_.ProgramDirectory() / "orvadel").string());
    // Detached: started by a child that ends at once, so no zombie waits on
    // a window that may stay open all day.
    if (QProcess::startDetached(program, {QStringLiteral("--date"), IsoDate(day.Days())})) return std::nullopt;
    return Translate("MonthView", "cannot run %1").arg(program);
}

}  // namespace orvadel

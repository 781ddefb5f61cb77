// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/observance_command.h"

#include <stdexcept>

#include "compose/compose.h"
#include "listings/icalendar.h"
#include "listings/month_grid.h"
#include "listings/observance_listing.h"
#include "compose/settings.h"
#include "cli/version.h"
#include "system/translation.h"

namespace orvadel {
namespace {

const char* OptionName(OptionRequest::Action action) {
    switch (action) {
        case OptionRequest::Action::Feasts: return "--feasts";
        case OptionRequest::Action::ICalendar: return "--ics";
        case OptionRequest::Action::Month: return "--month";
        default: return "--holy-days";
    }
}

}  // namespace

std::variant<QByteArray, int> ObservanceText(const Host& host, const OptionRequest& request, bool terminal) {
    Settings settings;
    for (const QString& warning : LoadSettings(host.store, settings)) host.messages.Warn(warning);
    if (request.stamp.calendar) settings.calendar = *request.stamp.calendar;
    BadiCalendar calendar = settings.calendar;
    BadiYearRange years{};
    BadiMonth month = request.month.value_or(1);
    std::optional<CivilDate> today;
    if (request.years) {
        years = *request.years;
        if (terminal) today = host.clock.Today();
    } else {
        try {
            today = host.clock.Today();
            calendar = CalendarFor(settings, *today);
            if (calendar != settings.calendar) host.messages.Warn(EquinoxFallbackWarning(*today));
            const BadiDate date = ToBadiDate(*today, calendar);
            years = {date.year, date.year};
            month = date.month;
        } catch (const std::out_of_range&) {
            host.messages.Warn(
                Translate("Messages", "the clock's date lies outside the years 1 to 9999 that the calendar covers"));
            return 1;
        }
    }
    QByteArray text;
    try {
        if (request.action == OptionRequest::Action::Month)
            return MonthGrid(years.first, month, calendar, terminal ? today : std::nullopt);
        if (request.action == OptionRequest::Action::ICalendar) {
            const std::string file = ICalendarFile(years.first, years.last, calendar, host.clock.Today(), kVersion);
            return QByteArray(file.data(), static_cast<qsizetype>(file.size()));
        }
        for (int year = years.first; year <= years.last; ++year) {
            if (year == 0) continue;
            if (!text.isEmpty()) text += '\n';
            text += request.action == OptionRequest::Action::Feasts
                        ? FeastListing(static_cast<BadiYear>(year), calendar)
                        : HolyDayListing(static_cast<BadiYear>(year), calendar);
        }
    } catch (const std::out_of_range& error) {
        host.messages.Warn(QStringLiteral("%1: %2").arg(QString::fromLatin1(OptionName(request.action)),
                                                       QString::fromUtf8(error.what())));
        return 2;
    }
    return text;
}

}  // namespace orvadel

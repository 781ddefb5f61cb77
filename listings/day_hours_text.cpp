// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/day_hours_text.h"

#include "calendar/day_hours.h"
#include "listings/listing_words.h"
#include "system/translation.h"

namespace orvadel {

QString DayBeginsText(CivilDate day, const ListingPlace& place) {
    const DayEnd begins = DayBegins(day.Days(), place.where, place.offset);
    const auto date = ClockDate(begins.at, place.offset);
    QString text = Translate("Listings", "begins %1 %2")
                       .arg(WeekdayAbbreviation(std::chrono::weekday{date}), ClockTime(begins.at, place.offset));
    if (!begins.bySunset) text += Translate("Listings", " (no sunset)");
    return text;
}

QString CommemorationText(const Observance& day, const ListingPlace& place) {
    const auto at = CommemorationAt(day, place.where, place.offset, place.standard);
    if (!at) return {};
    QString time = ClockTime(*at, place.offset);
    const auto date = ClockDate(*at, place.offset);
    if (date != day.first.Days()) time += QLatin1Char(' ') + WeekdayAbbreviation(std::chrono::weekday{date});
    QString text = (day.hour.approximate ? Translate("Listings", "about %1") : Translate("Listings", "at %1")).arg(time);
    const int hours = day.hour.minutes / 60;
    const int minutes = day.hour.minutes % 60;
    if (day.hour.from == CommemorationHour::From::Sunset)
        return text + Translate("Listings", " (%1 h %2 min after sunset)").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
    const QString standard =
        QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
    return text + Translate("Listings", " (%1 standard time)").arg(standard);
}

}  // namespace orvadel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/day_hours_text.h"

#include <QtGlobal>

#include "calendar/day_hours.h"
#include "listings/listing_words.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// The weekday after the time when the clocks show it on another date than `day`.
QString TimeOn(Instant moment, std::chrono::sys_days day, const ListingPlace& place) {
    QString time = ClockTime(moment, place.offset);
    // The date is read off the same clock as the time, so a moment past midnight there counts to
    // the next date.
    const auto date = ClockDate(moment, place.offset);
    if (date != day) time += QLatin1Char(' ') + WeekdayAbbreviation(std::chrono::weekday{date});
    return time;
}

}  // namespace

QString DayBeginsText(CivilDate day, const ListingPlace& place) {
    // DayBegins is asked by the day's label but answers with a moment on the evening before, so
    // the weekday comes from that moment's date on the place's clock: a day labelled Saturday
    // reads "begins Fri 20:53".
    const DayEnd begins = DayBegins(day.Days(), place.where, place.offset);
    const auto date = ClockDate(begins.at, place.offset);
    QString text = Translate("Listings", "begins %1 %2")
                       .arg(WeekdayAbbreviation(std::chrono::weekday{date}), ClockTime(begins.at, place.offset));
    if (!begins.bySunset)
        text += place.where ? Translate("Listings", " (no sunset)") : Translate("Listings", " (no place known)");
    return text;
}

QString FastBeginsText(CivilDate first, const ListingPlace& place) {
    // Unlike DayBeginsText, this takes the sunrise of `first` itself, not an hour of its eve.
    const FastingHours hours = FastingHoursOf(first.Days(), place.where, place.offset);
    const auto date = ClockDate(hours.sunrise, place.offset);
    const QString begins = Translate("Listings", "begins %1 %2")
                               .arg(WeekdayAbbreviation(std::chrono::weekday{date}), ClockTime(hours.sunrise, place.offset));
    if (!hours.sunriseByClock) return begins + Translate("Listings", " (sunrise)");
    return begins + (place.where ? Translate("Listings", " (no sunrise)") : Translate("Listings", " (no place known)"));
}

QString CommemorationText(const Observance& day, const ListingPlace& place) {
    // A day without an hour ends here, before `day.hour` is read.
    const auto at = CommemorationAt(day, place.where, place.offset, place.standard);
    if (!at) return {};
    // Compared with the day's own label, so an hour counted from sunset often gains a weekday:
    // when a day labelled Saturday begins Fri 20:53, two hours later is still Friday, giving
    // "22:53 Fri".
    const QString time = TimeOn(*at, day.first.Days(), place);
    QString text = (day.hour.approximate ? Translate("Listings", "about %1") : Translate("Listings", "at %1")).arg(time);
    // Minutes after the day's beginning, or a standard time of day; both split alike: 125 gives 2
    // h 05 min, 180 gives 03:00.
    const int hours = day.hour.minutes / 60;
    const int minutes = day.hour.minutes % 60;
    if (day.hour.from == CommemorationHour::From::Sunset) {
        // Counted from what began the day, and named as what it was.
        const char* from = QT_TRANSLATE_NOOP("Listings", " (%1 h %2 min after sunset)");
        if (!DayBegins(day.first.Days(), place.where, place.offset).bySunset)
            from = place.where ? QT_TRANSLATE_NOOP("Listings", " (%1 h %2 min after 18:00, the Sun not setting)")
                               : QT_TRANSLATE_NOOP("Listings", " (%1 h %2 min after 18:00, no place being known)");
        // The strings above are only marked for translation; the lookup happens here, once one is
        // chosen.
        return text + Translate("Listings", from).arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
    }
    const QString standard =
        QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
    return text + Translate("Listings", " (%1 standard time)").arg(standard);
}

QString EveBeginningText(CivilDate day, const ListingPlace& place, std::optional<Instant> now) {
    const DayEnd begins = DayBegins(day.Days(), place.where, place.offset);
    // Compared with the eve's date, one before the label, so a weekday appears only if the day
    // begins on some other date than its eve.
    const QString time = TimeOn(begins.at, day.PlusDays(-1).Days(), place);
    // By the minute as printed, so that at 20:53 it does not still say 20:53 is to come.
    if (now && MinuteInstant(begins.at, place.offset) <= *now) {
        // Reaching the printed minute is enough for the past tense; without `now` this branch is
        // never taken.
        if (begins.bySunset) return Translate("Listings", "began at %1").arg(time);
        return (place.where ? Translate("Listings", "began at %1, the Sun not setting")
                            : Translate("Listings", "began at %1, no place being known"))
            .arg(time);
    }
    if (begins.bySunset) return Translate("Listings", "begins tonight at %1").arg(time);
    return (place.where ? Translate("Listings", "begins tonight at %1, the Sun not setting")
                        : Translate("Listings", "begins tonight at %1, no place being known"))
        .arg(time);
}

}  // namespace orvadel

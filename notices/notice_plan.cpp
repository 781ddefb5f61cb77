// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/notice_plan.h"

#include <algorithm>
#include <stdexcept>

#include "calendar/day_hours.h"
#include "calendar/observances.h"
#include "compose/compose.h"
#include "listings/day_hours_text.h"
#include "listings/icalendar.h"
#include "listings/listing_names.h"
#include "system/translation.h"

namespace orvadel {
namespace {

using std::chrono::days;
using std::chrono::minutes;
using std::chrono::sys_days;

// The Holy Days, Feasts and the Fast of every Badí' year that overlaps the
// civil years of `first` .. `last`, those the calendar covers.
std::vector<Observance> KeptDays(BadiCalendar calendar, sys_days first, sys_days last) {
    const int firstYear = int{std::chrono::year_month_day{first}.year()};
    const int lastYear = int{std::chrono::year_month_day{last}.year()};
    std::vector<Observance> kept;
    // The early months of a civil year belong to the Badí' year begun the spring before. For
    // February 2026 the year beginning in 2026 is 183, so the loop starts at 182.
    const int from = std::max<int>(BadiYearBeginningIn(firstYear) - 1, kFirstObservanceYear);
    const int to = std::min<int>(BadiYearBeginningIn(lastYear), LastObservanceYear(calendar));
    for (int year = from; year <= to; ++year) {
        // The count can run from negative years to positive ones; 0 is passed over on the way.
        if (year == 0) continue;
        try {
            const std::vector<Observance> days = ObservancesOf(static_cast<BadiYear>(year), calendar);
            kept.insert(kept.end(), days.begin(), days.end());
        } catch (const std::out_of_range&) {
            // A year at the calendar's edge: it has no notices.
        }
    }
    return kept;
}

// Why an hour stands at 18:00 or 06:00 where the listings read the Sun.
QString ByTheClock(const ListingPlace& place) {
    return place.where ? Translate("Notices", " (by the clock: the Sun does not rise or set there that day)")
                       : Translate("Notices", " (by the clock: no place is known)");
}

QString BeginsBody(const Observance& day, const ListingPlace& place, const DayEnd& begins) {
    QString body = Translate("Notices", "%1 begins at %2").arg(ObservanceTitle(day), ClockTime(begins.at, place.offset));
    // A start taken from the sunset needs no note; one set by the clock says why.
    if (!begins.bySunset) body += ByTheClock(place);
    // The hour it is kept at, in the Holy Day listing's own words.
    if (day.kind == ObservanceKind::HolyDay && place.where) {
        // An empty text adds no second line to the body.
        const QString kept = CommemorationText(day, place);
        if (!kept.isEmpty()) body += QLatin1Char('\n') + Translate("Listings", "commemorated %1").arg(kept);
    }
    return body;
}

void AddKeptDay(const NoticePlan& plan, const Observance& day, std::vector<PlannedNotice>& notices) {
    // With the lead off, the notice at the beginning itself is dropped too, not only the one
    // ahead.
    if (plan.notices.lead == NoticeLead::Off) return;
    if (day.kind != ObservanceKind::HolyDay && day.kind != ObservanceKind::Feast) return;
    const ListingPlace& place = plan.place;
    const DayEnd begins = DayBegins(day.first.Days(), place.where, place.offset);
    const Instant minute = MinuteInstant(begins.at, place.offset);
    const Instant ends = BadiDayEnd(day.last.Days(), place.where, place.offset).at;
    const QString name = ObservanceTitle(day);
    const QString uid = QString::fromStdString(EventUid(day));
    // The three instants are when it is due, when it lapses and the minute it tells of. Begins is
    // due at that very minute and lasts until the end of the observance's last day.
    notices.push_back({NoticeKind::Begins, day.first, minutes{0}, minute, ends, minute, name,
                       BeginsBody(day, place, begins), uid});
    const minutes ahead = LeadBefore(plan.notices.lead);
    // With a lead of 60 and a day beginning at 20:15, this one is due at 19:15 and lapses at
    // 20:15, just as Begins falls due, so a late wake gives only one of them. The body stays empty
    // because NoticeBody writes it when the notice is given.
    if (ahead > minutes{0})
        notices.push_back({NoticeKind::Ahead, day.first, ahead, minute - ahead, minute, minute, name, {}, uid});
}

void AddFast(const NoticePlan& plan, const Observance& fast, std::vector<PlannedNotice>& notices) {
    if (!plan.notices.fast || fast.kind != ObservanceKind::Fast) return;
    const ListingPlace& place = plan.place;
    // Both ends count: from 2 to 20 March is 18 days apart, hence 19 days.
    const int length = fast.last.DaysSince(fast.first) + 1;
    for (CivilDate date = fast.first; date <= fast.last; date = date.PlusDays(1)) {
        const FastingHours hours = FastingHoursOf(date.Days(), place.where, place.offset);
        // The following day's sunrise is when this day's sunset notice lapses. On the last day it
        // is reckoned for a date after the Fast.
        const FastingHours next = FastingHoursOf(date.PlusDays(1).Days(), place.where, place.offset);
        const QString summary =
            Translate("Notices", "The Fast, day %1 of %2").arg(date.DaysSince(fast.first) + 1).arg(length);
        const QString sunriseNote = hours.sunriseByClock ? ByTheClock(place) : QString();
        const QString sunsetNote = hours.sunsetByClock ? ByTheClock(place) : QString();
        const Instant sunrise = MinuteInstant(hours.sunrise, place.offset);
        const Instant sunset = MinuteInstant(hours.sunset, place.offset);
        // The sunrise notice lapses at the same day's sunset. The observance stays empty, since
        // the date and kind already make the key unique.
        notices.push_back({NoticeKind::Sunrise, date, minutes{0}, sunrise, sunset, sunrise, summary,
                           Translate("Notices", "Sunrise at %1: the day's fast begins%2")
                               .arg(ClockTime(hours.sunrise, place.offset), sunriseNote),
                           {}});
        notices.push_back({NoticeKind::Sunset, date, minutes{0}, sunset, MinuteInstant(next.sunrise, place.offset),
                           sunset, summary,
                           Translate("Notices", "Sunset at %1: the day's fast ends%2")
                               .arg(ClockTime(hours.sunset, place.offset), sunsetNote),
                           {}});
    }
}

// "in 15 min", "in 1 h", "in 1 h 05 min": from the minute now to the minute it tells of.
QString HowSoon(minutes left) {
    // A moment past the hour would give a negative count; it reads "in 0 min" instead.
    const long long count = std::max<long long>(left.count(), 0);
    if (count < 60) return Translate("Notices", "in %1 min").arg(count);
    if (count % 60 == 0) return Translate("Notices", "in %1 h").arg(count / 60);
    // The minutes are padded to two digits: 65 gives 1 and 5, written "in 1 h 05 min".
    return Translate("Notices", "in %1 h %2 min").arg(count / 60).arg(count % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// NoticeRecord stores these keys and splits its lines at spaces, refusing the whole file for a
// line whose form it does not know. A change of form here must therefore be matched in KeyOf
// there. The lead is part of an Ahead key, so a notice given at 15 minutes does not count as given
// at 60.
QString PlannedNotice::Key() const {
    switch (kind) {
        case NoticeKind::Ahead:
            return QStringLiteral("ahead %1 %2 %3").arg(IsoDate(day.Days())).arg(ahead.count()).arg(observance);
        case NoticeKind::Begins: return QStringLiteral("begins %1 %2").arg(IsoDate(day.Days()), observance);
        case NoticeKind::Sunrise: return QStringLiteral("sunrise %1").arg(IsoDate(day.Days()));
        case NoticeKind::Sunset: break;
    }
    return QStringLiteral("sunset %1").arg(IsoDate(day.Days()));
}

std::vector<PlannedNotice> NoticesBetween(const NoticePlan& plan, Instant from, Instant to) {
    std::vector<PlannedNotice> notices;
    if (to <= from) return notices;
    // A day's notices fall from a day ahead of its eve to its last sunset.
    const sys_days first = std::chrono::floor<days>(from) - days{3};
    // The margin of three days catches days whose label lies outside the range though a notice
    // lies in it. A day labelled 23 May that begins at sunset on the 22nd has its notice of 1440
    // minutes ahead on the 21st.
    const sys_days last = std::chrono::floor<days>(to) + days{3};
    if (first < CivilDate::First() + days{3} || last > CivilDate::FromYmd(CivilDate::kLastYear, 12, 28).Days())
        return notices;
    for (const Observance& day : KeptDays(plan.calendar, first, last)) {
        // An observance of several days stays if any part of it touches the widened range.
        if (day.last.Days() < first || day.first.Days() > last) continue;
        AddKeptDay(plan, day, notices);
        AddFast(plan, day, notices);
    }
    // The widened range brings in notices too early or too late, so the exact bounds are applied
    // here. As `to` is left out, ranges laid end to end share no notice.
    std::erase_if(notices, [&](const PlannedNotice& notice) { return notice.at < from || notice.at >= to; });
    // Notices due at the same instant keep the order they were added in.
    std::stable_sort(notices.begin(), notices.end(),
                     [](const PlannedNotice& a, const PlannedNotice& b) { return a.at < b.at; });
    return notices;
}

std::optional<PlannedNotice> NextNoticeAfter(const NoticePlan& plan, Instant after) {
    // A quarter of a year at a time: the notices of one year are few, and
    // most wakes find the next one within weeks.
    constexpr days kStep{92};
    // Six steps of 92 days reach 552 days, and each begins where the one before ended.
    for (int step = 0; step < 6; ++step) {
        // The second added makes the search strictly later than `after`. NoticeKeeper::Tick gives
        // what is due before now plus one second, so its range and this one meet without a gap or
        // an overlap.
        const Instant from = after + std::chrono::seconds{1} + kStep * step;
        const std::vector<PlannedNotice> found = NoticesBetween(plan, from, from + kStep);
        // The list is sorted, so its front is the earliest.
        if (!found.empty()) return found.front();
    }
    return std::nullopt;
}

QString NoticeBody(const PlannedNotice& notice, const NoticePlan& plan, Instant now) {
    if (notice.kind != NoticeKind::Ahead) return notice.body;
    const UtcOffsetAt& offset = plan.place.offset;
    const QString time = ClockTime(notice.hour, offset);
    // Both dates are read on the place's clock, so "tomorrow" turns at midnight there: at 23:30 a
    // day beginning at 00:30 is "tomorrow at 00:30", not "in 1 h".
    const sys_days today = ClockDate(now, offset);
    const sys_days date = ClockDate(notice.hour, offset);
    QString when;
    // The time left is rounded to the nearest minute, so 14 min 40 s reads "in 15 min".
    if (date == today)
        when = Translate("Notices", "%1 begins at %2, %3")
                   .arg(notice.summary, time, HowSoon(std::chrono::round<minutes>(notice.hour - now)));
    else if (date == today + days{1})
        when = Translate("Notices", "%1 begins tomorrow at %2").arg(notice.summary, time);
    else
        when = Translate("Notices", "%1 begins on %2 at %3").arg(notice.summary, IsoDate(date), time);
    // The planned notice does not keep whether its hour came from the sunset, so the day's
    // beginning is reckoned again from its label.
    const DayEnd begins = DayBegins(notice.day.Days(), plan.place.where, offset);
    if (!begins.bySunset) when += ByTheClock(plan.place);
    return when;
}

}  // namespace orvadel

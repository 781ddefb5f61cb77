// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_file/ical_printer.h"

#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace orvadel::calendar_file {
namespace {

// libical says what went wrong in icalerrno, and by default aborts the
// process when it does: a file that cannot be printed is a line and a
// status, never a signal. Each print starts with a clear icalerrno and ends
// by reading it.
class Errors {
public:
    Errors() {
        icalerror_set_errors_are_fatal(0);
        icalerror_clear_errno();
    }
    // Why the print failed, or null: `printed` is the text it made, if any.
    const char* Problem(const char* printed) const {
        const icalerrorenum error = icalerrno;
        if (error == ICAL_NEWFAILED_ERROR || error == ICAL_ALLOCATION_ERROR) return "out of memory";
        if (error != ICAL_NO_ERROR) return icalerror_strerror(error);
        return printed ? nullptr : "out of memory";
    }
};

// libical 3.0 leaves some of its allocations unchecked (those of its lists
// of properties and components among them) and would crash on a null from
// malloc. Before each print a block far larger than the print takes is
// allocated and freed again, and the print fails as out of memory when that
// fails. A heuristic, not a reservation: it finds an address-space limit
// (RLIMIT_AS, `ulimit -v`), under which malloc returns null, while the
// margin is not yet used up. It cannot see a cgroup's memory limit: memory
// not yet touched does not count against it, and there no malloc fails, the
// kernel's OOM killer ends the process instead.
constexpr std::size_t kOpeningTakes = 8 << 20;  // the zone's rules read from the zone data
constexpr std::size_t kEventTakes = 1 << 20;    // an event takes a few kilobytes
bool MemoryFor(std::size_t bytes) {
    void* room = std::malloc(bytes);
    std::free(room);
    return room != nullptr;
}

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

icaltimetype TimeValue(const OrvadelCalendarTime& time) {
    icaltimetype value = time.kind == ORVADEL_CALENDAR_DATE ? icaltime_null_date() : icaltime_null_time();
    value.year = time.year;
    value.month = time.month;
    value.day = time.day;
    if (time.kind != ORVADEL_CALENDAR_DATE) {
        value.hour = time.hour;
        value.minute = time.minute;
        value.second = time.second;
    }
    if (time.kind == ORVADEL_CALENDAR_UTC) value.zone = icaltimezone_get_utc_timezone();
    return value;
}

// DTSTART or DTEND: a zoned time names its zone.
icalproperty* TimeProperty(icalproperty* (*make)(icaltimetype), const OrvadelCalendarTime& time, const char* zone) {
    icalproperty* property = make(TimeValue(time));
    if (property && time.kind == ORVADEL_CALENDAR_ZONED)
        icalproperty_add_parameter(property, icalparameter_new_tzid(zone ? zone : ""));
    return property;
}

// The zone of a timed file's clocks as libical builds it from the system's
// zone data; null for one it does not know (UTC among them).
icaltimezone* ZoneNamed(const char* name) {
    if (!name || !*name || std::strcmp(name, "UTC") == 0) return nullptr;
    icaltimezone* zone = icaltimezone_get_builtin_timezone(name);
    // Not knowing a zone is an answer, not a failure.
    icalerror_clear_errno();
    return zone;
}

// The zone's VTIMEZONE under the plain name ("Europe/London") rather than
// libical's own prefix before it: the name is what clients recognise, the
// rules what they need when they do not.
icalcomponent* NamedVTimezone(icaltimezone* zone, const char* name) {
    icalcomponent* component = icalcomponent_new_clone(icaltimezone_get_component(zone));
    if (component) icalproperty_set_tzid(icalcomponent_get_first_property(component, ICAL_TZID_PROPERTY), name);
    return component;
}

}  // namespace

char* PrintOpening(const OrvadelCalendarOpening& opening, int& zoned, const char*& problem) noexcept {
    const Errors errors;
    zoned = 0;
    if (!MemoryFor(kOpeningTakes)) {
        problem = "out of memory";
        return nullptr;
    }
    const Component file(icalcomponent_new_vcalendar());
    icalcomponent_add_property(file.get(), icalproperty_new_version("2.0"));
    // "-//Orvadel//Orvadel 1.2.3//EN", without an allocation that could throw.
    const char* version = opening.version ? opening.version : "";
    const std::size_t size = std::strlen(version) + 32;
    char* prodid = static_cast<char*>(std::malloc(size));
    if (prodid) std::snprintf(prodid, size, "-//Orvadel//Orvadel %s//EN", version);
    icalcomponent_add_property(file.get(), prodid ? icalproperty_new_prodid(prodid) : nullptr);
    std::free(prodid);
    icalcomponent_add_property(file.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(file.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    icalproperty* name = icalproperty_new_x(opening.name ? opening.name : "");
    if (name) icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(file.get(), name);
    if (icaltimezone* zone = ZoneNamed(opening.zone)) {
        icalcomponent_add_component(file.get(), NamedVTimezone(zone, opening.zone));
        zoned = 1;
    }
    char* printed = file ? icalcomponent_as_ical_string_r(file.get()) : nullptr;
    // The whole of an empty calendar, less its last line: the events go there.
    const std::size_t length = printed ? std::strlen(printed) : 0;
    const std::size_t closing = sizeof kClosing - 1;
    if (printed && (length < closing || std::strcmp(printed + length - closing, kClosing) != 0)) {
        std::free(printed);
        problem = "libical printed a calendar without its END line";
        return nullptr;
    }
    if ((problem = errors.Problem(printed))) {
        std::free(printed);
        return nullptr;
    }
    printed[length - closing] = '\0';
    return printed;
}

char* PrintEvent(const OrvadelCalendarEvent& event, const char*& problem) noexcept {
    const Errors errors;
    if (!MemoryFor(kEventTakes)) {
        problem = "out of memory";
        return nullptr;
    }
    const Component component(icalcomponent_new_vevent());
    icalcomponent* e = component.get();
    icalcomponent_add_property(e, icalproperty_new_uid(event.uid));
    icalcomponent_add_property(e, icalproperty_new_dtstamp(TimeValue(event.stamp)));
    icalcomponent_add_property(e, TimeProperty(icalproperty_new_dtstart, event.start, event.zone));
    icalcomponent_add_property(e, TimeProperty(icalproperty_new_dtend, event.end, event.zone));
    icalcomponent_add_property(e, icalproperty_new_summary(event.summary));
    icalcomponent_add_property(e, icalproperty_new_description(event.description));
    for (int i = 0; i < event.categoryCount; ++i)
        icalcomponent_add_property(e, icalproperty_new_categories(event.categories[i]));
    if (event.transparent) icalcomponent_add_property(e, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (event.alarm != ORVADEL_CALENDAR_NO_ALARM) {
        icalcomponent* alarm = icalcomponent_new_valarm();
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icaltriggertype trigger{};
        trigger.time = icaltime_null_time();
        trigger.duration = icaldurationtype_null_duration();
        if (event.alarm == ORVADEL_CALENDAR_ALARM_AT)
            // RFC 5545 wants an absolute trigger in UTC.
            trigger.time = TimeValue(event.at);
        else
            trigger.duration = icaldurationtype_from_int(-static_cast<int>(event.secondsBefore));
        icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
        icalcomponent_add_property(alarm, icalproperty_new_description(event.summary));
        if (alarm) icalcomponent_add_component(e, alarm);
    }
    char* printed = e ? icalcomponent_as_ical_string_r(e) : nullptr;
    if ((problem = errors.Problem(printed))) {
        std::free(printed);
        return nullptr;
    }
    return printed;
}

void Release(char* text) noexcept { std::free(text); }

}  // namespace orvadel::calendar_file

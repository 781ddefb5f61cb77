// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the calendar engine on one core. The equinox calendar is meant
// to convert at least 20 million dates a second, as a table lookup per year.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/badi_arithmetic.h"
#include "calendar/badi_patterns.h"
#include "calendar/observances.h"
#include "calendar/twin_birthdays.h"
#include "calendar/day_start.h"
#include "dialog/preset_patterns.h"

namespace orvadel {
namespace {

// Every 37th day from 1800 to 2200: all months, weekdays and leap cases.
std::vector<CivilDate> SpreadOfDates() {
    std::vector<CivilDate> dates;
    for (auto date = CivilDate::FromYmd(1800, 1, 1); date.Year() < 2200; date = date.PlusDays(37))
        dates.push_back(date);
    return dates;
}

void CivilToBadi(benchmark::State& state) {
    const auto dates = SpreadOfDates();
    size_t i = 0;
    for (auto _ : state) {
        const CivilDate date = dates[i++ % dates.size()];
        benchmark::DoNotOptimize(BadiYearOf(date));
        benchmark::DoNotOptimize(BadiMonthOf(date));
        benchmark::DoNotOptimize(BadiDayOf(date));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CivilToBadi);

// Every 37th day over the span the equinox calendar reckons by the table.
std::vector<CivilDate> SpreadOfEquinoxDates() {
    std::vector<CivilDate> dates;
    for (auto date = CivilDate::FromYmd(2015, 3, 21); date.Days() <= LastEquinoxDay(); date = date.PlusDays(37))
        dates.push_back(date);
    return dates;
}

// One whole civil-to-Badí' conversion (year, month and day at once) per item,
// in either calendar over the same dates.
void CivilToBadiDate(benchmark::State& state, BadiCalendar calendar) {
    const auto dates = SpreadOfEquinoxDates();
    benchmark::DoNotOptimize(ToBadiDate(dates.front(), calendar));  // the table is filled outside the timing
    size_t i = 0;
    for (auto _ : state) {
        const CivilDate date = dates[i++ % dates.size()];
        benchmark::DoNotOptimize(ToBadiDate(date, calendar));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(CivilToBadiDate, fixed, BadiCalendar::Fixed);
BENCHMARK_CAPTURE(CivilToBadiDate, equinox, BadiCalendar::Equinox);

void BadiToCivilDate(benchmark::State& state) {
    struct Badi { BadiYear y; BadiMonth m; BadiDay d; };
    std::vector<Badi> badi;
    for (const CivilDate date : SpreadOfDates())
        badi.push_back({BadiYearOf(date), BadiMonthOf(date), BadiDayOf(date)});
    size_t i = 0;
    for (auto _ : state) {
        const Badi& b = badi[i++ % badi.size()];
        benchmark::DoNotOptimize(BadiToCivil(b.y, b.m, b.d));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BadiToCivilDate);

// All the observances of one Badí' year: what --holy-days, --feasts and --ics
// ask for each year. No astronomy runs for a published year; for a computed one
// the tables are filled once, outside the timing.
void ObservancesOfOneYear(benchmark::State& state, BadiYear year, BadiCalendar calendar) {
    benchmark::DoNotOptimize(ObservancesOf(year, calendar));
    for (auto _ : state) benchmark::DoNotOptimize(ObservancesOf(year, calendar));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(ObservancesOfOneYear, fixed_183, BadiYear{183}, BadiCalendar::Fixed);
BENCHMARK_CAPTURE(ObservancesOfOneYear, equinox_183_published, BadiYear{183}, BadiCalendar::Equinox);
BENCHMARK_CAPTURE(ObservancesOfOneYear, equinox_300_computed, BadiYear{300}, BadiCalendar::Equinox);

// One year's reckoning of the Twin Holy Birthdays (the new moons and the
// sunsets at Tehran); the table of the computed years is 287 of these, once.
void ReckonOneYearOfTwinBirthdays(benchmark::State& state) {
    benchmark::DoNotOptimize(EquinoxNawRuz(2143));
    for (auto _ : state) benchmark::DoNotOptimize(ReckonTwinBirthdays(2143));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ReckonOneYearOfTwinBirthdays);

// The twelve preset patterns over the spread of dates, in each script. The
// Persian and Arabic names are longer in bytes and every digit is two, but
// the tables are chosen once per rendering: each should cost within a few
// percent of the Latin.
void FormatPresets(benchmark::State& state, ScriptChoice script) {
    const auto dates = SpreadOfDates();
    size_t i = 0;
    for (auto _ : state) {
        const CivilDate date = dates[i % dates.size()];
        benchmark::DoNotOptimize(
            FormatBadiDate(date, PresetPatterns[i % PresetPatterns.size()].pattern, BadiCalendar::Fixed, script));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(FormatPresets, latin, ScriptChoice{});
BENCHMARK_CAPTURE(FormatPresets, persian, ScriptChoice{Script::Persian, Script::Persian});
BENCHMARK_CAPTURE(FormatPresets, arabic, ScriptChoice{Script::Arabic, Script::Arabic});

// A pattern of `state.range(0)` day tokens ("d d d ..."), each rendered. The
// time should grow in step with the pattern, not with its square as it would
// if the text were scanned again after each token.
void FormatLongPattern(benchmark::State& state) {
    const auto date = CivilDate::FromYmd(2000, 3, 21);
    std::string pattern;
    for (std::int64_t i = 0; i < state.range(0); ++i) pattern += "d ";
    for (auto _ : state) benchmark::DoNotOptimize(FormatBadiDate(date, pattern));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pattern.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FormatLongPattern)->RangeMultiplier(8)->Range(1 << 9, 1 << 19)->Complexity(benchmark::oN);

// One run of `state.range(0)` d: a single weekday token, however long.
void FormatLongRun(benchmark::State& state) {
    const auto date = CivilDate::FromYmd(2000, 3, 21);
    const std::string pattern(static_cast<std::size_t>(state.range(0)), 'd');
    for (auto _ : state) benchmark::DoNotOptimize(FormatBadiDate(date, pattern));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FormatLongRun)->RangeMultiplier(8)->Range(1 << 9, 1 << 19)->Complexity(benchmark::oN);

// The label of a moment when the day begins at sunset: the civil date and up
// to two sunsets, each computed afresh, as a stamp does once. Moments every
// 7 h 13 min over a year, at places from the equator to beyond the polar
// circle, so that mornings, evenings, sunsets after midnight and the 18:00
// of polar days all take their share. Meant to stay well under 100 µs.
void LabelOfAMoment(benchmark::State& state) {
    const astro::Place places[] = {{35.6892, 51.389}, {51.5083, -0.1253}, {-0.22, -78.5125},
                                   {64.15, -21.95},   {69.6492, 18.9553}, {-33.8667, 151.2167}};
    const std::int64_t offsets[] = {210, 0, -300, 0, 60, 600};  // minutes, standard time
    const Instant start{std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}};
    size_t i = 0;
    for (auto _ : state) {
        const size_t place = i % std::size(places);
        const std::chrono::seconds offset{offsets[place] * 60};
        const UtcOffsetAt clocks = [offset](Instant) { return offset; };
        const Instant moment = start + std::chrono::minutes{433 * static_cast<std::int64_t>(i % 1213)};
        benchmark::DoNotOptimize(BadiDayLabel(moment, places[place], clocks));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LabelOfAMoment);

}  // namespace
}  // namespace orvadel

BENCHMARK_MAIN();

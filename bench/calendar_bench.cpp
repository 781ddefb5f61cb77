// Throughput of the calendar engine on one core.
#include <benchmark/benchmark.h>

#include <vector>

#include "calendar/badi_arithmetic.h"
#include "calendar/badi_patterns.h"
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

void FormatPresets(benchmark::State& state) {
    const auto dates = SpreadOfDates();
    size_t i = 0;
    for (auto _ : state) {
        const CivilDate date = dates[i % dates.size()];
        benchmark::DoNotOptimize(FormatBadiDate(date, PresetPatterns[i % PresetPatterns.size()].pattern));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FormatPresets);

}  // namespace
}  // namespace orvadel

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// How long a city takes to find by name through the place module: the
// lookup that --place makes once a run and the window makes at every key.
// The module keeps the cities once read, so the Lookup rows time the
// matching and choosing; the Load rows time what the first lookup of a run
// adds, the reading of the cities from a warm cache (or, cold, from every
// source). See README.md.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "desktop/module_place_finder.h"
#include "places/city_sources.h"
#include "places/place_lookup.h"

namespace orvadel {
namespace {

class BuildFolder final : public ProcessFacts {
public:
    std::filesystem::path ProgramDirectory() const override { return ORVADEL_PLACES_MODULE_DIR; }
};

void Lookup(benchmark::State& state, const char* name) {
    BuildFolder folder;
    ModulePlaceFinder finder(folder);
    benchmark::DoNotOptimize(MatchPlaces(finder, QStringLiteral("Mumbai"), 10));  // the module opened
    for (auto _ : state) {
        auto found = MatchPlaces(finder, QString::fromUtf8(name), 10);
        if (!std::holds_alternative<QList<FoundPlace>>(found)) state.SkipWithError("no city found");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK_CAPTURE(Lookup, Mumbai, "Mumbai")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lookup, LondonCanada, "London, Canada")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lookup, SanJose, "san jose")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lookup, Washington, "Washington")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lookup, Tehran, "تهران")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lookup, OneLetter, "s")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lookup, NearSpelling, "Lndon")->Unit(benchmark::kMillisecond);

// The cities read as the first lookup of a run reads them.
void LoadWarm(benchmark::State& state) {
    const std::string folder = places::DefaultCacheFolder();
    places::LoadCities(places::CitySources{}, folder);  // the cache made
    for (auto _ : state) {
        places::LoadedCities loaded = places::LoadCities(places::CitySources{}, folder);
        if (!loaded.fromCache) state.SkipWithError("the cache was not read");
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["cities"] = static_cast<double>(places::LoadCities(places::CitySources{}, folder).table.cities.size());
}
BENCHMARK(LoadWarm)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Every source read and merged, as when there is no cache yet.
void LoadCold(benchmark::State& state) {
    places::SourceCounts counts;
    for (auto _ : state) benchmark::DoNotOptimize(places::ReadSources(places::CitySources{}, &counts));
    state.counters["geonames"] = static_cast<double>(counts.geonames);
    state.counters["gweather"] = static_cast<double>(counts.gweather);
    state.counters["tzdata"] = static_cast<double>(counts.tzdata);
    state.counters["merged"] = static_cast<double>(counts.merged);
}
BENCHMARK(LoadCold)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace orvadel

int main(int argc, char** argv) {
    // A cache of the benchmark's own, made by its first lookup.
    const std::string cache = (std::filesystem::temp_directory_path() / "orvadel-place-bench").string();
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(cache);
    return 0;
}

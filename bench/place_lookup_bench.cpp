// SPDX-License-Identifier: GPL-3.0-or-later
// How long a city takes to find by name through the place module: the
// lookup that --place makes once a run and the window makes at every key.
// The module keeps the cities once read, so the rows time the matching and
// choosing; a whole run of "orvadel --places" adds the opening of the module
// and the reading of the cache (see README.md).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "places/place_choice.h"
#include "desktop/module_place_finder.h"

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
        auto found = ChoosePlace(finder, QString::fromUtf8(name));
        if (!std::holds_alternative<ChosenPlace>(found)) state.SkipWithError("no city found");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK_CAPTURE(Lookup, Mumbai, "Mumbai")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lookup, LondonCanada, "London, Canada")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lookup, SanJose, "san jose")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lookup, OneLetter, "s")->Unit(benchmark::kMillisecond);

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

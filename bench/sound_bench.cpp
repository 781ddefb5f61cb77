// SPDX-License-Identifier: GPL-3.0-or-later
// How long the player takes to give up on a chime it cannot play: the stamp
// rings the bell only after that, so it is time the user waits for the bell.
#include <alsa/asoundlib.h>
#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sound/alsa_sound_player.h"

namespace orvadel {
namespace {

// A folder of its own under the system's temporary folder, removed at the end.
class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvadel-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Scratch() {
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Points ALSA's "default" device at `definition`, rereading the configuration.
void UseAlsaDefault(const Scratch& scratch, const std::string& definition) {
    const std::string config = (scratch / "asound.conf").string();
    std::ofstream(config) << "pcm.!default " << definition << "\n";
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    snd_config_update_free_global();
}

// A file that is no sound: turned away before any device is opened.
void NotAWavFile(benchmark::State& state) {
    const Scratch scratch;
    UseAlsaDefault(scratch, "{ type null }");
    const std::filesystem::path text = scratch / "text.wav";
    std::ofstream(text) << "RIFF? no, just some words";
    AlsaSoundPlayer player;
    for (auto _ : state) benchmark::DoNotOptimize(player.PlayToEnd(text));
}
BENCHMARK(NotAWavFile);

// A sound with no device to play it on: ALSA reads its configuration and
// fails to open the card.
void NoAudioDevice(benchmark::State& state) {
    const Scratch scratch;
    UseAlsaDefault(scratch, "{ type hw card 63 }");
    const std::filesystem::path wav = scratch / "chime.wav";
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::vector<short> silence(800);
    SNDFILE* file = sf_open(wav.c_str(), SFM_WRITE, &info);
    if (!file) {
        state.SkipWithError("cannot write the sound");
        return;
    }
    sf_writef_short(file, silence.data(), static_cast<sf_count_t>(silence.size()));
    sf_close(file);
    AlsaSoundPlayer player;
    for (auto _ : state) {
        benchmark::DoNotOptimize(player.PlayToEnd(wav));
        // Each stamp is a process of its own that reads the configuration afresh.
        snd_config_update_free_global();
    }
}
BENCHMARK(NoAudioDevice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvadel

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// Writes Orvadel's feedback sound: a soft two-tone chime, rising a fifth, of
// about 0.3 seconds, as a 16-bit mono WAV file.
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_feedback_sound OUTPUT.wav\n");
        return 2;
    }
    constexpr int kRate = 44100;
    constexpr double kToneSeconds = 0.15;
    constexpr double kTones[] = {880.0, 1318.5};  // A5, then the E6 above it
    constexpr double kPeak = 0.35;                // soft: well below full scale

    const int toneFrames = static_cast<int>(kRate * kToneSeconds);
    std::vector<double> samples;
    for (const double frequency : kTones) {
        for (int i = 0; i < toneFrames; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // A quick 5 ms rise and an exponential fall, like a struck bell,
            // with a quiet octave overtone for warmth.
            const double envelope = std::min(1.0, t / 0.005) * std::exp(-t * 18.0);
            const double tone = std::sin(2 * std::numbers::pi * frequency * t) +
                                0.2 * std::sin(4 * std::numbers::pi * frequency * t);
            samples.push_back(kPeak * envelope * tone / 1.2);
        }
    }

    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(argv[1], SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], sf_strerror(nullptr));
        return 1;
    }
    const auto frames = static_cast<sf_count_t>(samples.size());
    const bool complete = sf_writef_double(file, samples.data(), frames) == frames;
    sf_close(file);
    return complete ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/alsa_sound_player.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <thread>
#include <vector>

#include "process/answer_pipe.h"

namespace orvadel {
namespace {

// ALSA prints its own complaints to stderr (no such device, unknown plugin);
// a missing sound is reported by the result alone.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

constexpr sf_count_t kChunkFrames = 4096;
constexpr unsigned kLatencyUs = 200000;

struct SoundFile {
    int fd = -1;
    SNDFILE* file = nullptr;
    SF_INFO info{};
    ~SoundFile() {
        if (file) sf_close(file);
        if (fd >= 0) close(fd);
    }
};

bool IsWav(const SF_INFO& info) {
    const int container = info.format & SF_FORMAT_TYPEMASK;
    return container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX || container == SF_FORMAT_RF64;
}

// Streams the whole file to the device and waits until the last sample has
// been played.
bool PlayOnDevice(SoundFile& sound) {
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return false;
    const auto channels = static_cast<unsigned>(sound.info.channels);
    bool ok = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S32, SND_PCM_ACCESS_RW_INTERLEAVED, channels,
                                 static_cast<unsigned>(sound.info.samplerate), 1, kLatencyUs) == 0;
    std::vector<int> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
    sf_count_t total = 0;
    while (ok) {
        const sf_count_t frames = sf_readf_int(sound.file, chunk.data(), kChunkFrames);
        if (frames <= 0) break;
        total += frames;
        const int* data = chunk.data();
        snd_pcm_uframes_t left = static_cast<snd_pcm_uframes_t>(frames);
        while (left > 0) {
            snd_pcm_sframes_t written = snd_pcm_writei(pcm, data, left);
            if (written < 0) written = snd_pcm_recover(pcm, static_cast<int>(written), 1);
            if (written < 0) {
                ok = false;
                break;
            }
            left -= static_cast<snd_pcm_uframes_t>(written);
            data += static_cast<std::size_t>(written) * channels;
        }
    }
    if (ok && total > 0) ok = snd_pcm_drain(pcm) == 0;
    snd_pcm_close(pcm);
    return ok && total > 0;
}

}  // namespace

AlsaSoundPlayer::AlsaSoundPlayer(std::chrono::milliseconds grace) : grace_(grace) {
    snd_lib_error_set_handler(IgnoreAlsaError);
}

bool AlsaSoundPlayer::PlayToEnd(const std::filesystem::path& wavFile) {
    // Only a regular file is a sound: opening a FIFO would wait for a writer
    // and reading a device would never end. Opened without blocking and then
    // examined, so that nothing here waits on what stands at the path.
    const int fd = open(wavFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        return false;
    }
    auto sound = std::make_shared<SoundFile>();
    sound->fd = fd;
    sound->file = sf_open_fd(fd, SFM_READ, &sound->info, SF_FALSE);
    if (!sound->file || !IsWav(sound->info) || sound->info.frames <= 0 ||
        sound->info.channels <= 0 || sound->info.samplerate <= 0)
        return false;

    const auto length = std::chrono::milliseconds(sound->info.frames * 1000 / sound->info.samplerate);
    auto played = std::make_shared<AnswerPipe>();
    if (!played->Usable()) return false;
    // The worker keeps its own references: if it is abandoned below, what it
    // uses stays alive until it returns (or the process ends).
    std::thread([sound, played] { played->Answer(PlayOnDevice(*sound) ? 1 : 0); }).detach();
    return played->Await(Deadline(length + grace_)) == char{1};
}

}  // namespace orvadel

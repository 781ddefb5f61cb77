// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player against ALSA configurations of the test's own: a file
// plugin that captures what was played, and a device that does not exist.
#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "sound/alsa_sound_player.h"
#include "desktop/module_sound_player.h"
#include "interfaces/sound_module.h"
#include "tests/doubles/fake_host.h"

namespace orvadel {
namespace {

// A player given this long to finish a sound waits it out only if it hangs:
// no test here ever sees it elapse.
constexpr auto kGrace = std::chrono::hours(1);
// How long a test waits for PlayToEnd to answer. Far longer than any answer
// takes on a loaded machine, far shorter than kGrace: it parts an answer from
// a hang, and says nothing about speed (bench/sound_bench.cpp measures that).
constexpr auto kHangBound = std::chrono::seconds(60);

// PlayToEnd on a thread of its own, whose answer can be waited for in
// bounded time. A call that hangs is left behind, with the player it runs in,
// for the process to end it.
std::future<bool> PlayOnItsOwn(const std::string& file) {
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> played = answer->get_future();
    std::thread([answer, file] { answer->set_value(AlsaSoundPlayer(kGrace).PlayToEnd(file)); }).detach();
    return played;
}

// The answer, or nullopt when there is none within kHangBound.
std::optional<bool> AnswerUnlessHung(std::future<bool>& played) {
    if (played.wait_for(kHangBound) != std::future_status::ready) return std::nullopt;
    return played.get();
}

std::optional<bool> PlayUnlessHung(const std::string& file) {
    std::future<bool> played = PlayOnItsOwn(file);
    return AnswerUnlessHung(played);
}

class Sound : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    void TearDown() override { snd_config_update_free_global(); }

    std::string Path(const char* name) const { return (folder_.path() + "/" + name).toStdString(); }

    // Points ALSA's "default" device at `definition` and nothing else.
    void UseAlsaDefault(const std::string& definition) {
        const std::string config = Path("asound.conf");
        std::ofstream(config) << "pcm.!default " << definition << "\n";
        setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
        snd_config_update_free_global();
    }

    // A stereo 16-bit WAV whose every sample differs from its neighbours.
    std::vector<short> WriteWav(const std::string& path, int frames, int format = SF_FORMAT_WAV,
                                int channels = 2) {
        std::vector<short> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<short>((i * 7919) % 65536 - 32768);
        SF_INFO info{};
        info.samplerate = 8000;
        info.channels = channels;
        info.format = format | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_NE(file, nullptr);
        sf_writef_short(file, samples.data(), frames);
        sf_close(file);
        return samples;
    }

    QTemporaryDir folder_;
};

TEST_F(Sound, EverySampleReachesTheDevice) {
    const std::string capture = Path("capture.raw");
    UseAlsaDefault("{ type file slave.pcm { type null } file \"" + capture + "\" format \"raw\" }");
    const std::string wav = Path("chime.wav");
    const std::vector<short> samples = WriteWav(wav, 4000);  // half a second

    AlsaSoundPlayer player;
    ASSERT_TRUE(player.PlayToEnd(wav));

    // The player sends 32-bit samples: each 16-bit sample in the high half.
    std::ifstream in(capture, std::ios::binary);
    std::vector<int32_t> captured(samples.size() + 1);
    in.read(reinterpret_cast<char*>(captured.data()), static_cast<std::streamsize>(captured.size() * 4));
    ASSERT_EQ(static_cast<size_t>(in.gcount()), samples.size() * 4);
    for (size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(captured[i], static_cast<int32_t>(samples[i]) * 65536) << "sample " << i;
}

// The device here holds whoever opens it: its output is a FIFO that nobody
// reads. The files are turned away before it is opened, so at once rather
// than once the sound's length and the grace are out. A sound that does reach
// the device shows that it holds: its writer turns up at the FIFO.
TEST_F(Sound, UnplayableFilesAreReportedAtOnce) {
    const std::string held = Path("held-device");
    ASSERT_EQ(mkfifo(held.c_str(), 0600), 0);
    UseAlsaDefault("{ type file slave.pcm { type null } file \"" + held + "\" format \"raw\" }");
    const std::string empty = Path("empty.wav"), text = Path("text.wav"), headerOnly = Path("header.wav"),
                      aiff = Path("sound.aiff"), truncated = Path("truncated.wav");
    std::ofstream(empty).flush();
    std::ofstream(text) << "RIFF? no, just some words that are not a sound at all";
    WriteWav(headerOnly, 0);
    WriteWav(aiff, 800, SF_FORMAT_AIFF);
    WriteWav(truncated, 800);
    std::filesystem::resize_file(truncated, 30);  // cut inside the header
    // A header that claims no channels at all.
    const std::string noChannels = Path("no-channels.wav");
    WriteWav(noChannels, 800);
    {
        std::fstream patch(noChannels, std::ios::in | std::ios::out | std::ios::binary);
        patch.seekp(22);  // the channel count in the fmt chunk
        patch.write("\0\0", 2);
    }
    for (const std::string& file : {Path("missing.wav"), empty, text, headerOnly, aiff, truncated, noChannels})
        EXPECT_EQ(PlayUnlessHung(file), std::optional<bool>(false)) << file;

    const std::string chime = Path("chime.wav");
    WriteWav(chime, 800);
    std::future<bool> played = PlayOnItsOwn(chime);
    // A reader lets the device's writer in; what it writes shows that it came.
    const int reader = open(held.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    char buffer[4096];
    qint64 received = 0;
    for (;;) {
        pollfd ready{reader, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(kHangBound).count())) <= 0) break;
        const ssize_t bytes = read(reader, buffer, sizeof buffer);
        if (bytes == 0) break;  // the device closed its end
        if (bytes > 0) received += bytes;
    }
    close(reader);
    EXPECT_EQ(received, 800 * 2 * 4);  // stereo, 32-bit samples
    EXPECT_EQ(AnswerUnlessHung(played), std::optional<bool>(true));
}

TEST_F(Sound, EightChannelsPlayInFullWhereTheDeviceTakesThem) {
    const std::string capture = Path("capture.raw");
    UseAlsaDefault("{ type file slave.pcm { type null } file \"" + capture + "\" format \"raw\" }");
    const std::string wav = Path("surround.wav");
    const std::vector<short> samples = WriteWav(wav, 800, SF_FORMAT_WAV, 8);
    AlsaSoundPlayer player;
    EXPECT_TRUE(player.PlayToEnd(wav));
    EXPECT_EQ(std::filesystem::file_size(capture), samples.size() * 4);
}

TEST_F(Sound, NoDeviceMeansNothingPlayed) {
    UseAlsaDefault("{ type hw card 63 }");
    const std::string wav = Path("chime.wav");
    WriteWav(wav, 800);
    // Reported as the device fails, not once the grace is out.
    EXPECT_EQ(PlayUnlessHung(wav), std::optional<bool>(false));
}

// Nothing at the path may hold the caller: a FIFO nobody writes to and a
// device that never ends are no sounds.
TEST_F(Sound, AFifoOrADeviceIsNoSound) {
    UseAlsaDefault("{ type null }");
    const std::string fifo = Path("feedback.wav");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& file : {fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
        SCOPED_TRACE(file);
        AlsaSoundPlayer player;
        auto played = std::async(std::launch::async, [&] { return player.PlayToEnd(file); });
        if (played.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "still waiting after ten seconds";
            // Let a reader stuck on the FIFO go, so that the test ends.
            const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) close(writer);
        }
        EXPECT_FALSE(played.get());
    }
}

// The program plays through the module beside it; the module's own copy of
// the player is the one above.
TEST_F(Sound, TheModuleBesideTheProgramPlaysEverySample) {
    const std::string capture = Path("capture.raw");
    UseAlsaDefault("{ type file slave.pcm { type null } file \"" + capture + "\" format \"raw\" }");
    const std::string wav = Path("chime.wav");
    const std::vector<short> samples = WriteWav(wav, 800);
    testing::FixedProcessFacts process;
    process.directory = ORVADEL_SOUND_MODULE_DIR;
    ModuleSoundPlayer player(process);
    EXPECT_TRUE(player.PlayToEnd(wav));
    EXPECT_EQ(player.ModuleProblem(), std::nullopt);
    EXPECT_EQ(std::filesystem::file_size(capture), samples.size() * 4);
}

// No module, a file in its place that is not one, one without the entry
// point, or no known program folder plays nothing (and the stamp beeps);
// none of them ends the program, and each leaves the reason to be asked for.
TEST_F(Sound, WithoutAWorkingModuleNothingPlays) {
    UseAlsaDefault("{ type null }");
    const std::string wav = Path("chime.wav");
    WriteWav(wav, 800);
    const std::filesystem::path empty = Path("empty folder"), damaged = Path("damaged module"),
                                foreign = Path("foreign module");
    std::filesystem::create_directory(empty);
    std::filesystem::create_directory(damaged);
    std::filesystem::create_directory(foreign);
    std::ofstream(damaged / kSoundModuleName) << "not a shared object";
    std::filesystem::copy_file(ORVADEL_MODULE_WITHOUT_ENTRY, foreign / kSoundModuleName);

    struct Row {
        const char* name;
        std::filesystem::path folder;
        QString problemNames;  // what the reason must mention
    };
    const Row rows[] = {
        {"no module", empty, QString::fromStdString((empty / kSoundModuleName).string())},
        {"not a shared object", damaged, QString::fromStdString((damaged / kSoundModuleName).string())},
        {"no entry point", foreign, QString::fromLatin1(kPlayToEndSymbol)},
        {"no program folder", std::filesystem::path(), QStringLiteral("folder")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing::FixedProcessFacts process;
        process.directory = row.folder;
        ModuleSoundPlayer player(process);
        EXPECT_FALSE(player.PlayToEnd(wav));
        ASSERT_TRUE(player.ModuleProblem().has_value());
        EXPECT_TRUE(player.ModuleProblem()->contains(row.problemNames)) << player.ModuleProblem()->toStdString();
    }
}

// A reason belongs to the call that failed: a later call that reaches the
// module does not report it again.
TEST_F(Sound, AModuleProblemLastsUntilTheModuleIsReached) {
    UseAlsaDefault("{ type null }");
    const std::string wav = Path("chime.wav");
    WriteWav(wav, 800);
    testing::FixedProcessFacts process;
    process.directory = Path("empty folder");
    std::filesystem::create_directory(process.directory);
    ModuleSoundPlayer player(process);
    EXPECT_FALSE(player.PlayToEnd(wav));
    EXPECT_TRUE(player.ModuleProblem().has_value());
    process.directory = ORVADEL_SOUND_MODULE_DIR;
    EXPECT_TRUE(player.PlayToEnd(wav));
    EXPECT_EQ(player.ModuleProblem(), std::nullopt);
}

}  // namespace
}  // namespace orvadel

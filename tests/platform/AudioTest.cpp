/*
 * Plays generated tones through the mixer and checks which plays get a channel, how loud they
 * sound and when they announce their end. Tests that need sound open a silent device first.
 * Recording then taps the mixed output, and its peakOf measures one pitch in it, so that several
 * sounds can be told apart while they play together.
 */
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Geometry.h"
#include "support/ScopeTest.h"
#include "support/SoundFiles.h"

#include <SDL_mixer.h>

#include <complex>
#include <mutex>

namespace tavrenn::test {
namespace {

/// Records the left channel of what the mixer sends to the device.
class Recording {
public:
    // SDL_mixer has a single hook of this kind, so a second Recording would take the place of the
    // first. Only one may live at a time.
    Recording() { Mix_SetPostMix(&Recording::record, this); }
    // Unhooks before the members are destroyed, since the callback would otherwise write into a
    // dead vector.
    ~Recording() { Mix_SetPostMix(nullptr, nullptr); }

    double seconds() {
        // The mixer calls record on the audio thread, so each access to the samples takes the
        // lock.
        const std::lock_guard lock(_mutex);
        return static_cast<double>(_samples.size()) / RATE;
    }

    /// The greatest amplitude of one pitch in any fiftieth of a second, 1 being that of a tone.
    double peakOf(double hertz) {
        // 44100 / 50 samples. Pitches that are multiples of 50 Hz make whole turns in such a
        // window, 500 Hz making ten, so the others cancel out and do not disturb the one measured.
        // A last, incomplete window is left out.
        constexpr std::size_t WINDOW = 882;
        const std::lock_guard lock(_mutex);
        double peak = 0;
        for (std::size_t start = 0; start + WINDOW <= _samples.size(); start += WINDOW) {
            std::complex<double> sum;
            for (std::size_t at = 0; at < WINDOW; ++at) {
                sum += _samples[start + at] * std::polar(1.0, 2 * PI * hertz * at / RATE);
            }
            // A sine of amplitude A sums to A * WINDOW / 2 whatever its phase, hence the 2.
            // Dividing by 8192, the amplitude of a full tone, makes that tone 1.
            peak = std::max(peak, 2 * std::abs(sum) / WINDOW / 8192);
        }
        return peak;
    }

private:
    static constexpr double RATE = 44100;

    static void record(void* self, Uint8* buffer, int size) {
        auto& recording = *static_cast<Recording*>(self);
        const std::lock_guard lock(recording._mutex);
        // A frame is four bytes, two 16-bit samples with the low byte first, and only the first is
        // kept. The cast restores the sign: the bytes 00 E0 make 57344, which becomes -8192.
        for (int at = 0; at < size; at += 4) {
            recording._samples.push_back(
                static_cast<std::int16_t>(buffer[at] | buffer[at + 1] << 8));
        }
    }

    std::mutex _mutex;
    std::vector<double> _samples;
};

class Audio : public ScopeTest {
protected:
    Ref<Sound> effect(const Bytes& file) {
        // The counter gives each effect its own file, so a later one does not overwrite the file
        // of an earlier Sound.
        const std::string path = dataDir() + "/effect" + std::to_string(_files++) + ".wav";
        EXPECT_TRUE(writeFileAtomically(path, file));
        return Sound::fromFile(path);
    }

private:
    int _files = 0;
};

TEST_F(Audio, WithoutADeviceAPlayGetsNoChannel) {
    EXPECT_EQ(effect(wavTone(500, 0.01))->play(), nullptr);
    EXPECT_EQ(Sound::fromMp3(mp3Tone(500, 0.05))->play(), nullptr);
}

TEST_F(Audio, WhatIsNoSoundDoesNotPlay) {
    ASSERT_TRUE(openSilentDevice());
    EXPECT_EQ(Sound::fromMp3(""), nullptr);
    EXPECT_EQ(Sound::fromMp3("<html>Not found</html>"), nullptr);
    EXPECT_EQ(Sound::fromMp3(Bytes(5000, '\xFF')), nullptr);
    // Sound::fromFile hands out a Sound even for a damaged file, and the play finds the damage.
    // Sound::fromMp3 refuses at once.
    EXPECT_EQ(effect("RIFF, but no more")->play(), nullptr);
    EXPECT_EQ(effect(wavTone(500, 0.01))->play(5000), nullptr) << "a start beyond the end";
}

TEST_F(Audio, TwoLoopingTracksAndAnEffectSoundAtOnceEachAtItsVolume) {
    ASSERT_TRUE(openSilentDevice());
    // A million rounds of a tenth of a second outlast the test, so no track can end while it is
    // measured.
    const auto low = Sound::fromMp3(mp3Tone(500, 0.1))->play(0, 1'000'000, 1);
    const auto high = Sound::fromMp3(mp3Tone(2000, 0.1))->play(0, 1'000'000, 0.5);
    ASSERT_TRUE(low && high && effect(wavTone(4000, 0.1))->play(0, 1'000'000, 0.25));

    // Listening begins only when the tracks' first play is over.
    for (Recording skipped; skipped.seconds() < 0.2;) {
        step();
    }
    // Made after `skipped` has gone out of scope with its loop, as the destructor of that one
    // would clear this hook.
    Recording recording;
    ASSERT_TRUE(pumpUntil([&] { return recording.seconds() > 0.2; }));
    EXPECT_NEAR(recording.peakOf(500), 1, 0.1);
    EXPECT_NEAR(recording.peakOf(2000), 0.5, 0.1);
    EXPECT_NEAR(recording.peakOf(4000), 0.25, 0.1);
}

TEST_F(Audio, EveryPlayAnnouncesItsEndUnlessItWasStopped) {
    ASSERT_TRUE(openSilentDevice());
    const auto listener = make<EventDispatcher>();
    const auto click = effect(wavTone(500, 0.02));
    const std::vector channels{click->play(), click->play(0, 1),
                               Sound::fromMp3(mp3Tone(500, 0.02))->play(0, 1), click->play()};
    std::vector<int> ends(channels.size());
    for (std::size_t at = 0; at < channels.size(); ++at) {
        // `at` is captured by value because the loop changes it. `ends` has its full size already,
        // so the references to it stay valid.
        channels[at]->addEventListener(SoundChannel::SOUND_COMPLETE, listener.get(),
                                       [&ends, at] { ++ends[at]; });
    }
    channels.back()->stop();

    ASSERT_TRUE(pumpUntil([&] { return ends[0] && ends[1] && ends[2]; }));
    // One more step would show a second announcement, or a late one from the channel that was
    // stopped.
    step();
    EXPECT_EQ(ends, (std::vector{1, 1, 1, 0}));
}

TEST_F(Audio, APlayGetsNoChannelWhileAllAreTaken) {
    ASSERT_TRUE(openSilentDevice());
    const auto hum = effect(wavTone(100, 0.1));
    Ref<SoundChannel> last;
    for (int count = 0; count < Mixer::CHANNEL_COUNT; ++count) {
        // Only the last channel is kept in a variable. The others stay taken although their
        // handles are dropped.
        last = hum->play(0, 1'000'000);
        ASSERT_TRUE(last);
    }
    EXPECT_EQ(hum->play(), nullptr);
    last->stop();
    EXPECT_NE(hum->play(), nullptr);
}

} // namespace
} // namespace tavrenn::test

/*
 * Measures the built-in sounds as raw 16-bit samples. The effects are read as WAV through SDL and
 * the music as MP3 through the game's decoder, and both end up in the same kind of list, so that
 * one peak measure serves for loudness, clipping, silence and the join of a loop.
 */
#include "game/util/sound/GameSoundMap.h"
#include "platform/audio/Mp3Stream.h"
#include "platform/core/Files.h"
#include "services/config/ContentFile.h"
#include "support/ScopeTest.h"

#include <SDL_audio.h>
#include <algorithm>
#include <cstring>

namespace tavrenn::test {
namespace {

using Samples = std::vector<std::int16_t>;

// The largest value of a signed 16-bit sample; the limits below are shares of it.
constexpr int FULL_SCALE = 32767;

Samples readWav(const std::string& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(builtInFile(file).c_str(), &format, &bytes, &size)) {
        return {};
    }
    // The bytes are copied without conversion, so they must already be 16-bit samples in the
    // machine's byte order.
    EXPECT_EQ(format.format, AUDIO_S16SYS);
    Samples samples(size / 2);
    std::memcpy(samples.data(), bytes, size);
    SDL_FreeWAV(bytes);
    return samples;
}

/// Both channels, interleaved, as the game's own decoder plays them.
Samples readMp3(const std::string& file) {
    // Two channels for 120 seconds. Longer music would be cut here, and its last samples would not
    // be the true ending.
    constexpr std::size_t TWO_MINUTES = 120 * 2 * Mp3Stream::SAMPLE_RATE;
    Samples samples(TWO_MINUTES);
    const auto stream =
        Mp3Stream::open(std::make_shared<const std::string>(readFile(builtInFile(file)).value()));
    auto* bytes = reinterpret_cast<unsigned char*>(samples.data());
    // The stream counts in bytes and the list in samples of two bytes, hence the factor and the
    // division. Without a stream the list becomes empty.
    samples.resize(stream ? stream->read({bytes, 2 * samples.size()}) / 2 : 0);
    return samples;
}

int peakOf(std::span<const std::int16_t> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The negation happens in int, so -32768 gives 32768 instead of overflowing. The samples must
    // not be empty.
    return std::max<int>(-lowest, highest);
}

using Sounds = ScopeTest;

TEST_F(Sounds, EveryEffectIsAudibleUnclippedAndBeginsAndEndsInSilence) {
    for (const auto& [id, file] : GameSoundMap::getSoundFxLookup()) {
        SCOPED_TRACE(id);
        const Samples samples = readWav(file);
        ASSERT_FALSE(samples.empty());
        EXPECT_GT(peakOf(samples), 0.1 * FULL_SCALE);
        EXPECT_LT(peakOf(samples), 0.9 * FULL_SCALE);
        EXPECT_LT(peakOf(Samples{samples.front(), samples.back()}), 0.002 * FULL_SCALE);
    }
}

TEST_F(Sounds, TheMusicIsUnclippedAndLoopsWithoutAGapOrAClick) {
    // Five milliseconds of both channels.
    constexpr std::size_t MOMENT = 2 * Mp3Stream::SAMPLE_RATE / 200;
    for (const char* file : {"sound/game_loop.mp3", "sound/battle_bm.mp3"}) {
        SCOPED_TRACE(file);
        const Samples samples = readMp3(file);
        ASSERT_GT(samples.size(), 30 * 2 * Mp3Stream::SAMPLE_RATE);
        EXPECT_LT(peakOf(samples), 0.9 * FULL_SCALE);

        const auto ending = std::span(samples).last(MOMENT);
        const auto opening = std::span(samples).first(MOMENT);
        // The quieter of the two ends has to be heard as well, since silence on either side would
        // be a gap in the loop.
        EXPECT_GT(std::min(peakOf(ending), peakOf(opening)), 0.01 * FULL_SCALE);

        // The step across the join is like the steps that lead up to it.
        int largestStep = 0;
        for (std::size_t index = 2; index < MOMENT; ++index) {
            // Samples of the two channels alternate, so the previous one of the same channel lies
            // two places back.
            largestStep = std::max(largestStep, std::abs(ending[index] - ending[index - 2]));
        }
        for (const std::size_t channel : {0, 1}) {
            // If the largest step was 200, the jump from the last sample to the first of the same
            // channel must stay below 300.
            EXPECT_LT(std::abs(opening[channel] - ending.last(2)[channel]), 1.5 * largestStep);
        }
    }
}

} // namespace
} // namespace tavrenn::test

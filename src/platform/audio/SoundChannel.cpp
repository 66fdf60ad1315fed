/*
 * Plays one sound in one mixer slot. start() builds a Voice, which points SDL_mixer either at an
 * effect's samples or at a silent carrier filled by a decoder on the mixer's thread, and stop()
 * takes it down. Having a voice is what counts as playing, even after the sound has run out.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/Mp3Stream.h"
#include "platform/audio/Sound.h"
#include "platform/value/Convert.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>

namespace tavrenn {
namespace {

constexpr std::size_t BYTES_PER_FRAME = 4;
// 4096 frames, about 93 ms at 44100 Hz.
constexpr std::size_t CARRIER_BYTES = 4096 * BYTES_PER_FRAME;
constexpr int FOR_EVER = -1;

} // namespace

/// What the mixer's thread reads while the channel plays.
///
/// SDL_mixer streams only one track, and the game cross-fades two. So a track is played as an
/// endless loop of silence, the carrier, which an effect callback overwrites with decoded samples.
struct SoundChannel::Voice {
    int slot = 0;
    long startFrame = 0;
    int loopsLeft = 0;
    Mix_Chunk chunk{.volume = MIX_MAX_VOLUME};
    std::vector<Uint8> carrier;
    std::unique_ptr<Mp3Stream> stream;
    // Set on the mixer's thread and polled by hasRunOut(), hence atomic.
    std::atomic<bool> streamEnded = false;

    bool playEffect(const Mix_Chunk* samples) {
        // Whole frames keep left and right in step: a start at 1500 ms is frame 66150, byte
        // 264600.
        const std::size_t skipped = startFrame * BYTES_PER_FRAME;
        if (!samples || skipped >= samples->alen) {
            return false;
        }
        // Points into the samples owned by the sound, which the channel's reference keeps alive.
        chunk.abuf = samples->abuf + skipped;
        chunk.alen = samples->alen - skipped;
        return Mix_PlayChannel(slot, &chunk, loopsLeft) == slot;
    }

    bool playTrack(std::shared_ptr<const Bytes> mp3) {
        stream = Mp3Stream::open(std::move(mp3));
        if (!stream) {
            return false;
        }
        stream->seek(startFrame);
        carrier.resize(CARRIER_BYTES);
        chunk.abuf = carrier.data();
        chunk.alen = CARRIER_BYTES;
        const auto decode = [](int, void* buffer, int size, void* self) {
            static_cast<Voice*>(self)->fill(
                {static_cast<Uint8*>(buffer), static_cast<std::size_t>(size)});
        };
        // The effect goes in before the channel starts, so that the first buffer already holds
        // decoded sound.
        return Mix_RegisterEffect(slot, decode, nullptr, this) != 0 &&
               Mix_PlayChannel(slot, &chunk, FOR_EVER) == slot;
    }

    void fill(std::span<Uint8> buffer) {
        buffer = buffer.subspan(stream->read(buffer));
        // When the track ends inside a buffer, the next loop continues in the rest of it. A
        // restart that yields nothing counts as the end, or this would spin; what is left of the
        // buffer stays silent.
        while (!buffer.empty() && !streamEnded) {
            std::size_t count = 0;
            if (loopsLeft > 0) {
                --loopsLeft;
                stream->seek(startFrame);
                count = stream->read(buffer);
            }
            buffer = buffer.subspan(count);
            streamEnded = count == 0;
        }
    }
};

SoundChannel::SoundChannel(Ref<Sound> sound) : _sound(std::move(sound)) {}

SoundChannel::~SoundChannel() {
    stop();
}

bool SoundChannel::start(int slot, double startMillis, int loops) {
    _voice = std::make_unique<Voice>();
    _voice->slot = slot;
    _voice->startFrame = std::max(0, toInt(startMillis * Mp3Stream::SAMPLE_RATE / 1000));
    _voice->loopsLeft = std::max(0, loops);
    // A volume set before the voice existed has not reached the slot yet.
    setVolume(_volume);
    if (!(_sound->_mp3 ? _voice->playTrack(_sound->_mp3) : _voice->playEffect(_sound->samples()))) {
        stop();
    }
    return isPlaying();
}

void SoundChannel::stop() {
    if (_voice) {
        // Both wait for the mixer's thread, which has let go of the voice when they return.
        Mix_HaltChannel(_voice->slot);
        Mix_UnregisterAllEffects(_voice->slot);
        _voice.reset();
    }
}

void SoundChannel::setVolume(double volume) {
    _volume = volume;
    if (_voice) {
        // 0.5 becomes 64 of 128. The stored volume stays unclamped.
        Mix_Volume(_voice->slot, roundToInt(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    }
}

bool SoundChannel::hasRunOut() const {
    // A track's carrier never stops by itself, so its end shows in the flag; an effect's shows in
    // the slot.
    return _voice && (_voice->streamEnded || !Mix_Playing(_voice->slot));
}

} // namespace tavrenn

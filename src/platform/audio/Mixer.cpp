/*
 * Opens the sound device and hands its fixed set of slots to plays. A slot is taken while its
 * channel has a voice; the frame listener added by open() finds the channels that have run out,
 * stops them and sends their completion event.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/Mp3Stream.h"
#include "platform/audio/SoundChannel.h"
#include "platform/core/Log.h"
#include "platform/time/Loop.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace tavrenn {
namespace {

constexpr int STEREO = 2;
/// About 23 ms: short enough for a tap's sound to feel immediate.
constexpr int BUFFER_FRAMES = 1024;
/// Streams are decoded straight into the mixer's buffers, so its format must be exactly theirs.
constexpr int NO_FORMAT_CHANGES = 0;

} // namespace

Mixer::~Mixer() {
    if (!_isOpen) {
        return;
    }
    // Stopped while the device is still open, because the mixer's thread may be reading their
    // voices.
    for (const Ref<SoundChannel>& channel : _channels) {
        if (channel) {
            channel->stop();
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::open() {
    // A second call must not add the frame listener again.
    if (_isOpen) {
        return true;
    }
    _isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudioDevice(Mp3Stream::SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES,
                                  nullptr, NO_FORMAT_CHANGES) == 0;
    if (!_isOpen) {
        logLine(std::string("Playing without sound: ") + SDL_GetError());
        return false;
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
    addFrameListener(this, &Mixer::announceEnds);
    return true;
}

Ref<SoundChannel> Mixer::play(Ref<Sound> sound, double startMillis, int loops, double volume) {
    const auto slot = std::find_if(_channels.begin(), _channels.end(), [](const auto& channel) {
        return !channel || !channel->isPlaying();
    });
    if (!_isOpen || slot == _channels.end()) {
        return nullptr;
    }
    auto channel = make<SoundChannel>(std::move(sound));
    // Only stored for now; start() applies it to the slot.
    channel->setVolume(volume);
    *slot = channel->start(static_cast<int>(slot - _channels.begin()), startMillis, loops)
                ? channel
                : nullptr;
    return *slot;
}

void Mixer::announceEnds() {
    for (Ref<SoundChannel>& slot : _channels) {
        if (slot && slot->hasRunOut()) {
            // Taken out of the slot and stopped before the event, so a listener can start a new
            // sound there, while this reference keeps the channel alive.
            const Ref<SoundChannel> ended = std::move(slot);
            ended->stop();
            ended->dispatchEvent(SoundChannel::SOUND_COMPLETE);
        }
    }
}

} // namespace tavrenn

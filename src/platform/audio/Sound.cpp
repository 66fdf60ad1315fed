/*
 * Holds what can be played: either an effect's file, loaded whole by the first samples() call, or
 * a track's compressed bytes. Plays share this data, and a channel gets it from here when the
 * mixer starts it.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/Mp3Stream.h"
#include "platform/audio/SoundChannel.h"
#include "platform/core/Log.h"

#include <SDL_mixer.h>

namespace tavrenn {

Ref<Sound> Sound::fromFile(std::string path) {
    auto sound = make<Sound>();
    sound->_path = std::move(path);
    return sound;
}

Ref<Sound> Sound::fromMp3(Bytes bytes) {
    auto sound = make<Sound>();
    sound->_mp3 = std::make_shared<const Bytes>(std::move(bytes));
    // This decoder only tests the bytes and is dropped; each play of a track opens its own.
    return Mp3Stream::open(sound->_mp3) ? sound : nullptr;
}

Sound::~Sound() {
    Mix_FreeChunk(_samples);
}

Ref<SoundChannel> Sound::play(double startMillis, int loops, double volume) {
    return Mixer::instance().play(refOf(this), startMillis, loops, volume);
}

const Mix_Chunk* Sound::samples() {
    // A file that fails is tried, and reported, only once.
    if (const std::string path = std::exchange(_path, {}); !path.empty()) {
        _samples = Mix_LoadWAV(path.c_str());
        if (!_samples) {
            logLine("Cannot play " + path + ": " + Mix_GetError());
        }
    }
    return _samples;
}

} // namespace tavrenn

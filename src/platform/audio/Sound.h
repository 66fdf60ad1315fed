#pragma once

#include "platform/core/Files.h"
#include "platform/events/EventDispatcher.h"

struct Mix_Chunk;

namespace tavrenn {

class SoundChannel;

/// Something that can be played, any number of times at once.
class Sound : public Object {
public:
    /// A short effect. The file is read and decoded when it is first played.
    static Ref<Sound> fromFile(std::string path);
    /// A track that is decoded while it plays. Null when the bytes are no MP3.
    static Ref<Sound> fromMp3(Bytes bytes);

    ~Sound() override;

    /// Plays from `startMillis` to the end, and `loops` more times after that. Gives null when
    /// there is no sound device or free channel, or when the file does not decode.
    Ref<SoundChannel> play(double startMillis = 0, int loops = 0, double volume = 1);

private:
    friend class SoundChannel;

    /// The whole effect in the mixer's format, or null.
    const Mix_Chunk* samples();

    /// Of an effect that has not been read yet.
    std::string _path;
    Mix_Chunk* _samples = nullptr;
    std::shared_ptr<const Bytes> _mp3;
};

} // namespace tavrenn

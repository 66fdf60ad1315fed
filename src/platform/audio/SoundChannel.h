#pragma once

#include "platform/events/EventDispatcher.h"

namespace tavrenn {

class Sound;

/// One play of a sound, from `Sound::play`. It plays on whether or not anybody holds it.
class SoundChannel : public EventDispatcher {
public:
    /// The play has reached its end. Not sent after `stop`.
    static constexpr EventType<> SOUND_COMPLETE{"soundComplete"};

    explicit SoundChannel(Ref<Sound> sound);
    ~SoundChannel() override;

    bool isPlaying() const { return _voice != nullptr; }
    void stop();

    /// From 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume);

private:
    friend class Mixer;
    struct Voice;

    bool start(int slot, double startMillis, int loops);
    bool hasRunOut() const;

    Ref<Sound> _sound;
    std::unique_ptr<Voice> _voice;
    double _volume = 1;
};

} // namespace tavrenn

#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>

namespace tavrenn {

class Sound;
class SoundChannel;

struct NorvMediaEvent {
    static constexpr EventType<> PLAYBACK_START{"NorvMediaEvent.PLAYBACK_START"};
    static constexpr EventType<> PLAYBACK_COMPLETE{"NorvMediaEvent.PLAYBACK_COMPLETE"};
    static constexpr EventType<> VOLUME_CHANGE{"NorvMediaEvent.VOLUME_CHANGE"};
};

/// A sound of the sound manager with its volume. It follows only its newest play: an earlier one
/// that still sounds plays on at the volume it had.
class NorvEmbeddedSound : public EventDispatcher {
public:
    explicit NorvEmbeddedSound(std::string id, bool autoPlay = false, int loops = 0)
        : _id(std::move(id)), _autoPlay(autoPlay), _loops(loops) {}

    const std::string& id() const { return _id; }

    const Ref<Sound>& sound() const { return _sound; }
    /// With `autoPlay` this starts it.
    void setSound(Ref<Sound> sound);

    /// Sends `PLAYBACK_START` and gives the channel; without one, `PLAYBACK_COMPLETE` and null.
    Ref<SoundChannel> play(double startMillis = 0, int loops = 0);
    void cancel();

    /// The volume of the current play; 0 while there is none.
    double currentVolume() const;
    void setCurrentVolume(double volume);

    /// The volume at which it is meant to sound. Setting it takes effect at once.
    double targetVolume() const { return _targetVolume; }
    void setTargetVolume(double volume);
    void fadeTo(double volume, double seconds = 1);

    /// Takes the volume that its group has been given.
    virtual void followGroupVolume(double volume) { setTargetVolume(volume); }

private:
    void complete();

    std::string _id;
    bool _autoPlay;
    int _loops;
    Ref<Sound> _sound;
    Ref<SoundChannel> _channel;
    double _targetVolume = 1;
    bool _isComplete = false;
};

} // namespace tavrenn

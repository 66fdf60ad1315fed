/*
 * Plays a sound through a channel and reports start and end as events. `play` opens a round, and
 * `complete` closes it whether the sound ran out, was cancelled or never got a channel.
 * `_isComplete` limits the end event to one per round.
 */
#include "services/sound/NorvEmbeddedSound.h"

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/tween/Tween.h"
#include "services/utils/GameLog.h"

namespace tavrenn {

void NorvEmbeddedSound::setSound(Ref<Sound> sound) {
    _sound = std::move(sound);
    if (_autoPlay) {
        play(0, _loops);
    }
}

Ref<SoundChannel> NorvEmbeddedSound::play(double startMillis, int loops) {
    _isComplete = false;
    if (!_sound) {
        GameLog::print("Error trying to play sound with id = ", _id, ": it has no sound");
    }
    Ref<SoundChannel> channel = _sound ? _sound->play(startMillis, loops, _targetVolume) : nullptr;
    _channel = channel;
    if (channel) {
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, this, &NorvEmbeddedSound::complete);
        dispatchEvent(NorvMediaEvent::PLAYBACK_START);
    } else {
        complete();
    }
    return channel;
}

void NorvEmbeddedSound::cancel() {
    if (_channel) {
        _channel->stop();
    }
    // Called even without a channel, so cancelling a sound that was never played also sends
    // `PLAYBACK_COMPLETE`.
    complete();
}

double NorvEmbeddedSound::currentVolume() const {
    return _channel ? _channel->volume() : 0;
}

void NorvEmbeddedSound::setCurrentVolume(double volume) {
    if (_channel) {
        _channel->setVolume(volume);
    }
}

void NorvEmbeddedSound::setTargetVolume(double volume) {
    _targetVolume = volume;
    setCurrentVolume(volume);
}

void NorvEmbeddedSound::fadeTo(double volume, double seconds) {
    // The target changes at once while the channel's volume follows gradually, so a play started
    // during the fade begins at the final volume.
    _targetVolume = volume;
    tween(this, seconds)
        .to(&NorvEmbeddedSound::currentVolume, &NorvEmbeddedSound::setCurrentVolume, volume)
        .ease(Ease::QuadInOut);
}

void NorvEmbeddedSound::complete() {
    // Channel and flag are both updated before the event goes out, so a listener can call `play`
    // again without its new channel being cleared here.
    if (const auto channel = std::exchange(_channel, nullptr)) {
        channel->removeEventListeners(this);
    }
    if (!std::exchange(_isComplete, true)) {
        dispatchEvent(NorvMediaEvent::PLAYBACK_COMPLETE);
    }
}

} // namespace tavrenn

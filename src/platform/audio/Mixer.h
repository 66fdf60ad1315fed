#pragma once

#include "platform/core/Scope.h"

#include <array>

namespace tavrenn {

class Sound;
class SoundChannel;

/// The sound device and its channels. Until it is opened a play gets no channel.
class Mixer : public Object {
public:
    static constexpr int CHANNEL_COUNT = 32;

    explicit Mixer(SingleKey) {}
    ~Mixer() override;
    static Mixer& instance() { return single<Mixer>(); }

    /// Returns false, after one line in the log, when the machine has no sound device.
    bool open();
    bool isOpen() const { return _isOpen; }

private:
    friend class Sound;

    Ref<SoundChannel> play(Ref<Sound> sound, double startMillis, int loops, double volume);
    void announceEnds();

    bool _isOpen = false;
    std::array<Ref<SoundChannel>, CHANNEL_COUNT> _channels;
};

} // namespace tavrenn

#pragma once

#include <cstddef>
#include <vector>

namespace tavrenn::content {

constexpr int SAMPLE_RATE = 44100;

/// The number of samples in a span of time.
std::size_t samplesIn(double seconds);

/// One channel of audio, as a value. Sounds are layered with `+`, scaled with `*` and delayed with
/// `after`, so that an effect reads like its recipe:
///
///     thud(90, 0.2) + hiss({3000, 800}, 0.1).after(0.05) * 0.4
struct Sound {
    std::vector<float> samples;

    /// Mixes another sound in from the given sample on, growing to hold it.
    void add(const Sound& other, std::size_t start = 0, double gain = 1);

    Sound after(double seconds) const;
    /// Played `count` times, `interval` seconds apart, each time `fade` times as loud as before.
    Sound repeated(int count, double interval, double fade = 1) const;

    double peak() const;
    /// The root mean square of the loudest twentieth of a second.
    double loudness() const;
};

Sound operator+(Sound first, const Sound& second);
Sound operator*(Sound sound, double gain);

/// The echoes of a small hall, without the sound itself. `size` stretches the hall a little, which
/// gives two channels different echoes.
Sound reverberation(const Sound& sound, double seconds, double size = 1);

} // namespace tavrenn::content

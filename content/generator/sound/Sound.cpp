/*
 * Mixes, delays, scales and measures buffers of samples, and adds the echoes of a hall. Layering
 * goes through add, which grows the buffer and sums into it without any limit, so a mix may pass 1
 * until it is scaled.
 */
#include "sound/Sound.h"

#include <algorithm>
#include <cmath>

namespace tavrenn::content {

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

void Sound::add(const Sound& other, std::size_t start, double gain) {
    // New samples are zero, so a start past the old end leaves a silent gap.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t index = 0; index < other.samples.size(); ++index) {
        samples[start + index] += static_cast<float>(other.samples[index] * gain);
    }
}

Sound Sound::after(double seconds) const {
    Sound result;
    result.add(*this, samplesIn(seconds));
    return result;
}

Sound Sound::repeated(int count, double interval, double fade) const {
    Sound result;
    for (int time = 0; time < count; ++time) {
        // The offset is worked out from zero each time, so rounding does not pile up. The first
        // copy has gain 1; a fade of 0.5 gives 1, 0.5, 0.25.
        result.add(*this, samplesIn(time * interval), std::pow(fade, time));
    }
    return result;
}

double Sound::peak() const {
    float highest = 0;
    for (const float sample : samples) {
        highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

double Sound::loudness() const {
    const std::size_t window = samplesIn(0.05);
    double energy = 0;
    double highest = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        // Dropping the sample that leaves the window of 2205 keeps a running sum. A shorter sound
        // is still divided by the full window, as if padded with silence.
        if (index >= window) {
            energy -= samples[index - window] * samples[index - window];
        }
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

Sound operator+(Sound first, const Sound& second) {
    first.add(second);
    return first;
}

Sound operator*(Sound sound, double gain) {
    for (float& sample : sound.samples) {
        sample = static_cast<float>(sample * gain);
    }
    return sound;
}

Sound reverberation(const Sound& sound, double seconds, double size) {
    Sound dry = sound;
    dry.samples.resize(sound.samples.size() + samplesIn(seconds));

    // Parallel echoes that grow duller with every round...
    Sound wet;
    for (const double delay : {0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479}) {
        const std::size_t lag = samplesIn(delay * size);
        // A round takes delay x size seconds, so low tones sink to a thousandth after `seconds`:
        // for 1 second and 0.0297, the gain is 0.81 a round over some 34 rounds.
        const double feedback = std::pow(0.001, delay * size / seconds);
        Sound echoes = dry;
        double dulled = 0;
        for (std::size_t index = lag; index < echoes.samples.size(); ++index) {
            // This reads samples the loop has already changed, which feeds each echo into the
            // next.
            dulled += 0.5 * (echoes.samples[index - lag] - dulled);
            echoes.samples[index] += static_cast<float>(feedback * dulled);
        }
        // Shifting by the lag keeps the undelayed sound out of the result.
        wet.add(echoes, lag, 1.0 / 6);
    }
    // ...smeared by all-pass filters until no single one stands out.
    for (const double delay : {0.005, 0.0017}) {
        const std::size_t lag = samplesIn(delay * size);
        // The filter needs the input as it was, since the loop overwrites wet.
        const Sound input = wet;
        for (std::size_t index = lag; index < wet.samples.size(); ++index) {
            wet.samples[index] = input.samples[index - lag] +
                                 0.6F * (wet.samples[index - lag] - input.samples[index]);
        }
    }
    return wet;
}

} // namespace tavrenn::content

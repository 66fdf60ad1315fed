/*
 * Builds each sound as a function of time that render calls once per sample, in order.
 * Oscillators, filters and noise keep state between those calls, so each sound has its own and
 * advances it once per sample. Sounds made of fixed partials are summed in ring; the others shape
 * oscillators or filtered noise with an envelope. As render brings the peak to 1, levels inside a
 * wave matter only relative to each other, except where tanh bends them.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

namespace tavrenn::content::synth {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

/// Samples a function of time, softens both ends against clicks and brings the peak to 1.
template <class Wave>
Sound render(double length, Wave wave) {
    Sound sound;
    sound.samples.resize(samplesIn(length));
    for (std::size_t index = 0; index < sound.samples.size(); ++index) {
        const double time = static_cast<double>(index) / SAMPLE_RATE;
        // The first sample is silent, the rise takes 1.5 ms and the fall the last 10 ms. The wave
        // must be nonzero somewhere, as its peak becomes a divisor.
        const double edge = std::min({1.0, time / 0.0015, (length - time) / 0.01});
        sound.samples[index] = static_cast<float>(wave(time) * edge);
    }
    return sound * (1 / sound.peak());
}

double along(Glide glide, double progress) {
    // Equal times cover equal ratios, as the ear hears pitch: from 400 to 100 Hz, half-way is 200.
    // Both ends must be above zero.
    return glide.from * std::pow(glide.to / glide.from, progress);
}

/// Falls to a hundredth as the progress reaches 1.
double decay(double progress) {
    return std::exp(-4.6 * progress);
}

/// The level of a note that rises, is held for its length and is then let go.
double held(double time, double length, double attack, double release) {
    // The release begins at `length` and reaches zero `release` seconds later, so callers render
    // past the note's length to fit it in.
    return std::min(1.0, time / attack) * std::clamp(1 - (time - length) / release, 0.0, 1.0);
}

/// A singer's wobble, which sets in as a note goes on.
double vibrato(double time, double depth) {
    // A depth of 0.03 sways the pitch by up to 3 percent either way once 0.4 seconds have passed.
    return 1 + depth * std::min(1.0, time / 0.4) * std::sin(TURN * 5.2 * time);
}

class Oscillator {
public:
    /// The phase in radians, one sample on.
    double advance(double pitch) {
        // Summing steps, instead of multiplying pitch by time, keeps the wave unbroken while the
        // pitch changes. The phase is kept in turns, from 0 up to 1.
        _phase += pitch / SAMPLE_RATE;
        _phase -= std::floor(_phase);
        return TURN * _phase;
    }

    double sine(double pitch) { return std::sin(advance(pitch)); }

    /// A sawtooth whose jump is rounded off, or it would alias.
    double saw(double pitch) {
        advance(pitch);
        // One sample's share of a turn, which must be above zero. Within a step of the jump the
        // squares pull the value towards 0: at 441 Hz the step is 0.01, and a phase of 0.005 gives
        // -0.99 + 0.25 = -0.74.
        const double step = pitch / SAMPLE_RATE;
        const double sinceJump = std::max(0.0, 1 - _phase / step);
        const double untilJump = std::max(0.0, 1 - (1 - _phase) / step);
        return 2 * _phase - 1 + sinceJump * sinceJump - untilJump * untilJump;
    }

private:
    double _phase = 0;
};

/// A state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    Output run(double input, double cutOff, double resonance) {
        // The tangent grows without limit towards half the sample rate, 22050 Hz, so the cut-off
        // stops at 16000.
        const double gain = std::tan(std::numbers::pi * std::min(cutOff, 16000.0) / SAMPLE_RATE);
        const double band = (_band + gain * (input - _low)) / (1 + gain * (gain + 1 / resonance));
        const double low = _low + gain * band;
        // The fields hold the state of two trapezoidal integrators, not the last outputs: each
        // output lies midway between the old state and the new.
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band};
    }

private:
    double _band = 0;
    double _low = 0;
};

/// White noise, the same on every run and with every standard library.
class Noise {
public:
    // The standard fixes the engine's numbers and default seed but not the results of its
    // distributions, hence the scaling to -1 to 1 by hand. Every Noise yields the same sequence.
    double next() { return static_cast<double>(_engine()) / (std::mt19937::max() / 2.0) - 1; }

private:
    std::mt19937 _engine;
};

struct Partial {
    double ratio;
    double level;
    /// How many times faster than the whole sound it dies away.
    double damping;
};

/// A body that rings with several frequencies at once.
Sound ring(double pitch, double length, std::initializer_list<Partial> partials) {
    return render(length, [&](double time) {
        double sum = 0;
        for (const auto& [ratio, level, damping] : partials) {
            // Partials above half the sample rate would fold back as false tones: at 2500 Hz the
            // marimba loses its 9.9 partial, which would lie at 24750 Hz.
            if (pitch * ratio < SAMPLE_RATE / 2.0) {
                sum +=
                    level * decay(damping * time / length) * std::sin(TURN * pitch * ratio * time);
            }
        }
        return sum;
    });
}

template <class Envelope>
Sound bandOfNoise(Glide pitch, double length, Envelope envelope) {
    Noise noise;
    Filter band;
    Filter smoothing;
    return render(length, [&](double time) {
        const double centre = along(pitch, time / length);
        // The band-pass lets some noise through well above its centre, and the low-pass after it
        // trims that.
        const double raw = band.run(noise.next(), centre, 1.6).band;
        return smoothing.run(raw, 2.5 * centre, 0.7).low * envelope(time / length);
    });
}

} // namespace

double pitchOf(std::string_view note) {
    // The place of a letter in this string is its number of semitones above C, with the spaces
    // standing for the black keys.
    const std::size_t letter =
        note.empty() ? note.npos : std::string_view("C D EF G A B").find(note[0]);
    if (letter == note.npos || note.size() < 2 || note.back() < '0' || note.back() > '8') {
        throw std::invalid_argument("Not a note: " + std::string(note));
    }
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // Semitones from A4, which lies 9 above C4. F#5 gives 5 + 1 + 12 - 9 = 9, so 740 Hz; Bb3 gives
    // 11 - 1 - 12 - 9 = -11, so 233 Hz.
    const int fromA4 = static_cast<int>(letter) + accidental + 12 * (note.back() - '4') - 9;
    return 440 * std::exp2(fromA4 / 12.0);
}

Sound chirp(Glide pitch, double length) {
    Oscillator tone;
    return render(length, [&](double time) {
        return tone.sine(along(pitch, time / length)) * decay(0.7 * time / length);
    });
}

Sound hiss(Glide pitch, double length) {
    return bandOfNoise(pitch, length, decay);
}

Sound whoosh(Glide pitch, double length) {
    return bandOfNoise(pitch, length, [](double progress) {
        // The square root puts the loudest point a quarter of the way in, and the cube softens
        // both ends.
        return std::pow(std::sin(std::numbers::pi * std::sqrt(progress)), 3);
    });
}

Sound thud(double pitch, double length) {
    Oscillator skin;
    // The pitch starts at 2.5 times its value and has nearly settled after 0.08 seconds, whatever
    // the length.
    return render(length, [&](double time) {
        // Overdriving it adds overtones that small speakers can play.
        return std::tanh(2 * skin.sine(pitch * (1 + 1.5 * decay(time / 0.08))) *
                         decay(time / length));
    });
}

Sound knock(double pitch) {
    return ring(pitch, 0.13, {{1, 1, 1}, {2.57, 0.5, 2}, {4.4, 0.3, 4}});
}

Sound clang(double pitch, double length) {
    return ring(pitch, length,
                {{1, 1, 1}, {1.47, 0.7, 1.2}, {2.09, 0.6, 1.5}, {2.95, 0.4, 2}, {4.31, 0.3, 3}});
}

Sound explosion(double length) {
    Noise noise;
    Filter air;
    Oscillator shock;
    return render(length, [&](double time) {
        const double progress = time / length;
        // The square root makes the cut-off fall fastest at first: a quarter of the way in it is
        // already down to about 620 Hz.
        const double roar = air.run(noise.next(), along({3200, 120}, std::sqrt(progress)), 0.9).low;
        const double blow = shock.sine(along({110, 40}, progress)) * decay(2 * progress);
        // With the decay inside the tanh, the start is driven hard and the tail is hardly bent.
        return std::tanh((7 * roar + blow) * decay(progress));
    });
}

Sound zap(Glide pitch, double length) {
    Oscillator carrier;
    Oscillator buzz;
    Noise noise;
    return render(length, [&](double time) {
        // Stays between 0.1 and 1.9, so the pitch given to saw never reaches zero.
        const double jitter = 1 + 0.4 * buzz.saw(67) + 0.5 * noise.next();
        return carrier.saw(along(pitch, time / length) * jitter) * decay(0.8 * time / length);
    });
}

Sound cry(Vowel vowel, Glide pitch, double length, double rasp) {
    Oscillator throat;
    Oscillator flutter;
    Noise breath;
    Filter low;
    Filter high;
    return render(length, [&](double time) {
        const double progress = time / length;
        // Squaring the progress holds the pitch near its start: half-way through, a quarter of the
        // slide is done.
        const double tone = throat.saw(along(pitch, progress * progress) * vibrato(time, 0.03));
        const double source =
            tone * (1 + rasp * flutter.sine(31)) + (0.08 + 0.7 * rasp) * breath.next();
        // The mouth opens with the sound and closes again.
        const double opening = std::sin(std::numbers::pi * std::pow(progress, 0.6));
        // The opening peaks about a third of the way in. It lifts both resonances from 0.75 of the
        // vowel to the whole of it, and sets the loudness as well.
        const double shape = 0.75 + 0.25 * opening;
        return opening * (low.run(source, vowel.low * shape, 5).band +
                          0.7 * high.run(source, vowel.high * shape, 7).band);
    });
}

Sound flute(double pitch, double length) {
    constexpr double RELEASE = 0.09;
    Oscillator tone;
    Noise noise;
    Filter breath;
    return render(length + RELEASE, [&](double time) {
        // One advance serves all three harmonics, which keeps them in step.
        const double phase = tone.advance(pitch * vibrato(time, 0.005));
        const double air =
            breath.run(noise.next(), 2 * pitch, 3).band * (0.06 + 0.3 * decay(time / 0.2));
        return (std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase) + air) *
               held(time, length - 0.04, 0.045, RELEASE) * std::exp(-0.3 * time);
    });
}

Sound horn(double pitch, double length) {
    constexpr double RELEASE = 0.1;
    Oscillator first;
    Oscillator second;
    Filter mouth;
    return render(length + RELEASE, [&](double time) {
        const double level = held(time, length - 0.04, 0.04, RELEASE) * (0.75 + 0.25 * decay(time));
        const double lips =
            first.saw(pitch * vibrato(time, 0.004)) + 0.5 * second.saw(pitch * 1.003);
        // The cut-off follows the level, so louder is also brighter: 4.5 times the pitch at full
        // level, down to the pitch itself in silence.
        return mouth.run(lips, pitch * (1 + 3.5 * level), 0.9).low * level;
    });
}

Sound strings(double pitch, double length) {
    // For a note of 1 second this is 0.125: the release starts at 0.875 and takes 0.25, so it ends
    // at 1.125, just where the rendering does.
    const double swell = std::min(0.35, length / 8);
    Oscillator players[3];
    Filter body;
    return render(length + swell, [&](double time) {
        const double bows =
            players[0].saw(pitch * 0.996) + players[1].saw(pitch) + players[2].saw(pitch * 1.0045);
        return body.run(bows, 900 + 2 * pitch, 0.7).low *
               held(time, length - swell, swell, 2 * swell);
    });
}

Sound harp(double pitch, double length) {
    // Whole-number ratios blend into one clear pitch, unlike those of clang. The extra 1.1 seconds
    // let the string ring on past its note.
    return ring(pitch, length + 1.1,
                {{1, 1, 1}, {2, 0.5, 1.7}, {3, 0.28, 2.6}, {4, 0.14, 4}, {5, 0.08, 6}});
}

Sound marimba(double pitch, double length) {
    return ring(pitch, 0.45 + length / 2, {{1, 1, 1}, {4, 0.3, 4}, {9.9, 0.07, 10}});
}

Sound bell(double pitch, double length) {
    return ring(pitch, length + 0.3, {{1, 1, 1}, {2.76, 0.3, 2}, {5.4, 0.12, 4}});
}

Sound bass(double pitch, double length) {
    // A damping below 1 leaves the lowest partial at about 2.5 percent at the end, where render
    // fades it out.
    return ring(pitch, length + 0.35, {{1, 1, 0.8}, {2, 0.55, 1.1}, {3, 0.25, 1.8}, {4, 0.1, 3}});
}

} // namespace tavrenn::content::synth

#pragma once

#include "sound/Sound.h"

#include <string_view>

/// The raw materials of effects and music. Pitches are in hertz and lengths in seconds; each sound
/// starts and ends in silence and peaks at 1.
namespace tavrenn::content::synth {

/// A pitch that slides from one frequency to another.
struct Glide {
    double from;
    double to;
};

/// The frequency of a note such as "A4", "F#5" or "Bb3". Throws for anything else.
double pitchOf(std::string_view note);

// Things that are struck, thrown or blown up.

/// A pure tone that dies away as it slides.
Sound chirp(Glide pitch, double length);
/// Noise around a sliding pitch that starts at once and dies away.
Sound hiss(Glide pitch, double length);
/// Noise around a sliding pitch that swells and fades.
Sound whoosh(Glide pitch, double length);
Sound thud(double pitch, double length);
Sound knock(double pitch);
Sound clang(double pitch, double length);
Sound explosion(double length);
/// An electric buzz.
Sound zap(Glide pitch, double length);

/// The two resonances of a mouth that make a vowel.
struct Vowel {
    double low;
    double high;
};
inline constexpr Vowel AH{750, 1200};
inline constexpr Vowel EH{550, 1850};
inline constexpr Vowel EE{330, 2400};
inline constexpr Vowel OH{480, 850};
inline constexpr Vowel OO{340, 700};

/// A cartoon voice. `rasp`, from 0 to 1, turns it into a growl.
Sound cry(Vowel vowel, Glide pitch, double length, double rasp = 0);

// Instruments.

using Instrument = Sound (*)(double pitch, double length);

Sound flute(double pitch, double length);
Sound horn(double pitch, double length);
Sound strings(double pitch, double length);
Sound harp(double pitch, double length);
Sound marimba(double pitch, double length);
Sound bell(double pitch, double length);
Sound bass(double pitch, double length);

} // namespace tavrenn::content::synth

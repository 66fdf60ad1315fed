/*
 * Holds two looping pieces as text and renders them to stereo tracks. A Score is given the tempo
 * and the number of sections; tunes, chord figures and drum patterns are then added to its two dry
 * channels at times counted in quavers. Mixing comes last: it adds the hall, wraps the ringing end
 * round to the beginning and sets the level.
 */
#include "sound/Music.h"

#include "sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>

namespace tavrenn::content {

using namespace synth;

namespace {

/// Time is counted in quavers.
constexpr int BAR = 8;
constexpr int SECTION = 8 * BAR;
constexpr double PEAK = 0.7;

struct Player {
    Instrument instrument;
    double volume;
    /// From -1, hard left, to 1, hard right.
    double pan = 0;
    int octaveShift = 0;
};

/// Eight bars of tune and harmony.
struct Theme {
    /// Notes as `pitch:quavers`, with `-` for the pitch of a rest and `|` after each bar.
    const char* melody;
    /// A root for each bar, followed by `m` for a minor chord.
    const char* chords;
};

/// Collects the parts of a piece, section by section, and mixes them into a loop.
class Score {
public:
    // A quaver is half a beat, so it lasts 60 / 2 / tempo seconds: about 0.306 at 98 beats a
    // minute.
    Score(double beatsPerMinute, int sections)
        : _quaver(30 / beatsPerMinute), _length(sections * SECTION) {}

    void melody(int section, const Theme& theme, const Player& player) {
        std::istringstream notes(theme.melody);
        int time = section * SECTION;
        for (std::string token; notes >> token;) {
            if (token == "|") {
                // Sections start on a multiple of 8, so the running time must be one too at a bar
                // line. This catches a miscounted tune.
                if (time % BAR != 0) {
                    throw std::logic_error(std::string("A bar does not add up: ") + theme.melody);
                }
                continue;
            }
            const std::size_t colon = token.find(':');
            const int length = std::stoi(token.substr(colon + 1));
            if (token[0] != '-') {
                note(player, pitchOf(token.substr(0, colon)), time, length);
            }
            time += length;
        }
    }

    /// Plays a figure on every chord. It has a character for each quaver: a digit is a step up the
    /// chord from its root, `-` holds the note and `.` rests.
    void accompany(int section, const Theme& theme, const Player& player, std::string_view figure) {
        std::istringstream chords(theme.chords);
        int bar = section * SECTION;
        for (std::string chord; chords >> chord; bar += BAR) {
            // E2m is split into the root E2 and a minor triad of 0, 3 and 7 semitones; without the
            // m the middle step is 4.
            const bool minor = chord.ends_with('m');
            const double root = pitchOf(chord.substr(0, chord.size() - (minor ? 1 : 0)));
            const std::array<int, 3> triad = {0, minor ? 3 : 4, 7};
            for (std::size_t at = 0; at < figure.size(); ++at) {
                if (figure[at] != '-' && figure[at] != '.') {
                    const auto step = static_cast<std::size_t>(figure[at] - '0');
                    // A note lasts until the next character that is not a dash; if there is none,
                    // min() turns the failed search into the figure's end. In `0--.2-3.` the notes
                    // last 3, 2 and 1 quavers.
                    const auto end = std::min(figure.find_first_not_of('-', at + 1), figure.size());
                    // Steps past 2 climb into higher octaves: step 4 is 4 % 3 = 1, the third,
                    // doubled once because 4 / 3 = 1.
                    note(player, root * std::exp2(triad[step % 3] / 12.0) * (1 << step / 3),
                         bar + static_cast<int>(at), static_cast<int>(end - at));
                }
            }
        }
    }

    /// Repeats a pattern of semiquavers through a section: `X` is a hard stroke, `x` a soft one.
    void drum(int section, const Sound& stroke, double pan, std::string_view pattern) {
        // A section has 128 semiquavers, so a pattern whose length divides 128 fits a whole number
        // of times. The pattern must not be empty, as its size is a divisor.
        for (std::size_t at = 0; at < 2 * SECTION; ++at) {
            const char mark = pattern[at % pattern.size()];
            if (mark != '.') {
                place(stroke, section * SECTION + static_cast<double>(at) / 2,
                      mark == 'X' ? 1 : 0.5, pan);
            }
        }
    }

    // The right hall is 9 percent larger, so the echoes differ between the two sides. Both
    // channels share one gain, taken from the higher peak, which keeps the stereo balance.
    Track mix() const {
        const Track loop{looped(_dry.left, 1), looped(_dry.right, 1.09)};
        const double gain = PEAK / std::max(loop.left.peak(), loop.right.peak());
        return {loop.left * gain, loop.right * gain};
    }

private:
    void note(const Player& player, double pitch, int time, int length) {
        pitch *= std::exp2(player.octaveShift);
        // The key holds the pitch after the octave shift, rounded to a whole number, so pitches
        // that round alike share one sound. Volume, accent and pan are applied on placing, which
        // lets loud and soft notes reuse the same samples.
        Sound& sound = _notes[{player.instrument, std::lround(pitch), length}];
        if (sound.samples.empty()) {
            sound = player.instrument(pitch, length * _quaver);
        }
        // Within a bar, quavers 0 and 4 get full volume, 2 and 6 get 0.9 and the odd ones 0.78.
        const double accent = time % 4 == 0 ? 1 : time % 2 == 0 ? 0.9 : 0.78;
        place(sound, time, player.volume * accent, player.pan);
    }

    void place(const Sound& sound, double time, double volume, double pan) {
        // The squares of the two factors add up to 2, so the power stays the same wherever a sound
        // is placed: pan 0 gives 1 and 1, pan 0.5 about 0.71 and 1.22. Pan must lie from -1 to 1
        // for both roots to exist.
        _dry.left.add(sound, samplesIn(time * _quaver), volume * std::sqrt(1 - pan));
        _dry.right.add(sound, samplesIn(time * _quaver), volume * std::sqrt(1 + pan));
    }

    /// Adds the hall, and folds what rings on past the end back onto the beginning.
    Sound looped(const Sound& channel, double hallSize) const {
        const Sound whole = channel + reverberation(channel, 1.6, hallSize) * 0.3;
        Sound loop;
        loop.samples.resize(samplesIn(_length * _quaver));
        // The loop has a fixed length and starts silent. At 98 beats a minute, 256 quavers take
        // about 78.4 seconds, so a sample at 79 seconds is added at about 0.6.
        for (std::size_t index = 0; index < whole.samples.size(); ++index) {
            loop.samples[index % loop.samples.size()] += whole.samples[index];
        }
        return loop;
    }

    double _quaver;
    int _length;
    Track _dry;
    /// Each distinct note is synthesised once.
    std::map<std::tuple<Instrument, long, int>, Sound> _notes;
};

// A figure sounds one note at a time, so a held chord takes three calls: the third on the left,
// the fifth on the right and the upper root in the middle.
void holdChords(Score& score, int section, const Theme& theme, double volume) {
    score.accompany(section, theme, {strings, volume, -0.5, 1}, "1-------");
    score.accompany(section, theme, {strings, volume, 0.5, 1}, "2-------");
    score.accompany(section, theme, {strings, volume, 0, 1}, "3-------");
}

} // namespace

Track composeHomeMusic() {
    constexpr Theme MORNING{
        "B4:2 D5:2 G5:3 F#5:1 | E5:2 D5:2 A4:4 | B4:2 E5:2 G5:2 F#5:1 E5:1 | E5:3 D5:1 C5:2 -:2 | "
        "B4:1 C5:1 D5:2 G5:2 B5:2 | A5:3 G5:1 E5:2 G5:2 | F#5:2 E5:1 D5:1 E5:2 F#5:2 | G5:6 -:2 |",
        "G2 D2 E2m C2 G2 C2 D2 G2"};
    constexpr Theme MEADOW{
        "E5:1 G5:1 C6:3 B5:1 G5:2 | A5:3 F#5:1 D5:4 | D5:1 F#5:1 B5:3 A5:1 F#5:2 | "
        "G5:3 E5:1 B4:4 | C5:2 E5:2 A5:2 G5:1 E5:1 | F#5:3 G5:1 A5:4 | G5:2 E5:2 C5:2 E5:2 | "
        "D5:6 -:2 |",
        "C2 D2 B1m E2m A1m D2 C2 D2"};
    constexpr Theme MARKET{
        "G4:1 B4:1 E5:2 -:1 E5:1 D5:1 B4:1 | C5:2 E5:1 G5:1 -:4 | "
        "D5:1 B4:1 G4:2 -:1 B4:1 D5:1 G5:1 | F#5:2 A5:1 D5:1 -:4 | "
        "G5:1 F#5:1 E5:2 -:1 B4:1 E5:1 G5:1 | E5:2 G5:1 C5:1 -:4 | A4:1 C5:1 E5:2 A5:2 G5:2 | "
        "F#5:2 D5:2 A4:2 -:2 |",
        "E2m C2 G2 D2 E2m C2 A1m D2"};
    // Supplies the chords of the sections. The melody calls below name their sections by number,
    // so a change here has to be matched there.
    constexpr std::array FORM = {MORNING, MEADOW, MORNING, MARKET};

    Score score(98, FORM.size());
    score.melody(0, MORNING, {flute, 0.42, 0.15});
    score.melody(1, MEADOW, {flute, 0.4, 0.15});
    score.melody(2, MORNING, {horn, 0.4, -0.2, -1});
    score.melody(2, MORNING, {bell, 0.2, 0.4});
    score.melody(3, MARKET, {marimba, 0.6, 0.2});
    for (int section = 0; section < std::ssize(FORM); ++section) {
        const Theme& theme = FORM[static_cast<std::size_t>(section)];
        const bool full = section == 1 || section == 2;
        score.accompany(section, theme, {bass, 0.4}, "0--.2-3.");
        score.accompany(section, theme, {harp, 0.22, -0.4, 1},
                        section == 3 ? "0.23.24." : "02345432");
        holdChords(score, section, theme, full ? 0.11 : 0.06);
        // The first section has no drums, so the beat also drops out when the loop comes round.
        if (section > 0) {
            score.drum(section, hiss({6500, 5500}, 0.09) * 0.07, 0.5, "x.X.");
            score.drum(section, knock(740) * 0.07, -0.5, "....X.......X..x");
        }
    }
    return score.mix();
}

Track composeBattleMusic() {
    constexpr Theme MUSTER{
        "D4:3 D4:1 A4:4 | G4:1 F4:1 E4:1 F4:1 D4:4 | F4:3 F4:1 Bb4:3 A4:1 | G4:3 E4:1 C4:2 E4:2 | "
        "D4:3 F4:1 A4:2 D5:2 | C5:3 A4:1 F4:2 A4:2 | Bb4:2 A4:1 G4:1 D5:2 Bb4:2 | A4:6 -:2 |",
        "D2m D2m Bb1 C2 D2m F2 G2m A1"};
    constexpr Theme CHARGE{
        "D5:4 F5:3 D5:1 | E5:4 C5:2 G4:2 | A4:2 D5:2 E5:2 F5:2 | D5:6 -:2 | "
        "G5:3 F5:1 D5:2 Bb4:2 | F5:3 D5:1 Bb4:2 D5:2 | E5:3 D5:1 C#5:2 E5:2 | A4:6 -:2 |",
        "Bb1 C2 D2m D2m G2m Bb1 A1 A1"};
    constexpr Theme AMBUSH{
        "D5:1 -:1 D5:1 F5:1 E5:1 D5:1 A4:2 | -:4 A4:1 D5:1 F5:2 | "
        "Eb5:1 -:1 Eb5:1 G5:1 F5:1 Eb5:1 Bb4:2 | A4:4 -:4 | G4:1 Bb4:1 D5:2 G5:2 D5:2 | "
        "F4:1 A4:1 D5:2 F5:2 D5:2 | F5:2 D5:2 Bb4:2 D5:2 | E5:2 C#5:2 A4:2 E4:2 |",
        "D2m D2m Eb2 D2m G2m D2m Bb1 A1"};
    constexpr std::array FORM = {MUSTER, CHARGE, AMBUSH, MUSTER};

    Score score(136, FORM.size());
    score.melody(0, MUSTER, {horn, 0.55, 0.1});
    score.melody(1, CHARGE, {horn, 0.45, -0.2, -1});
    score.melody(1, CHARGE, {strings, 0.45, 0.3});
    score.melody(2, AMBUSH, {marimba, 0.55, 0.2});
    score.melody(3, MUSTER, {horn, 0.55, 0.1});
    score.melody(3, MUSTER, {flute, 0.2, -0.3, 1});

    const Sound warDrum = thud(62, 0.4) * 0.42;
    const Sound snare = (hiss({3400, 2200}, 0.14) + thud(190, 0.07) * 0.4) * 0.22;
    for (int section = 0; section < std::ssize(FORM); ++section) {
        const Theme& theme = FORM[static_cast<std::size_t>(section)];
        score.accompany(section, theme, {bass, 0.34}, "0-.0-.0.");
        score.accompany(section, theme, {strings, 0.3, -0.35, 1}, "00200232");
        score.drum(section, warDrum, 0, "X.....X.....X...X.....X...x.X.x.");
        // The third section trades the held chords and the snare for light knocks, which thins the
        // sound before the opening tune returns.
        if (section == 2) {
            score.drum(section, knock(900) * 0.1, 0.4, "x.x.X.xx");
        } else {
            holdChords(score, section, theme, 0.09);
            score.drum(section, snare, 0.3, "....X..x.x..X.......X..x..x.Xxxx");
        }
    }
    return score.mix();
}

} // namespace tavrenn::content

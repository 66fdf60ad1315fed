/*
 * Composes the game's short sounds in code, by layering synthesised noises, tones and voices.
 * Small recipes such as a bow shot or a run of notes build on the synthesiser, and the groups
 * further down combine them into named effects, delaying parts with after() and weighing them by
 * multiplication. Those factors set only the balance inside an effect, because composeEffects()
 * finally scales the whole to a target loudness under a peak limit.
 */
#include "sound/Effects.h"

#include "sound/Synth.h"

#include <algorithm>

namespace tavrenn::content {

using namespace synth;

namespace {

/// Low enough for a battle's worth of effects to sound together without clipping.
constexpr double LOUDNESS = 0.13;
// The highest peak that scaling may give a sound. It overrides the loudness target for sounds that
// are short and sharp.
constexpr double CEILING = 0.7;
/// Blows come many a second, so they stay in the background.
constexpr double BLOW_LOUDNESS = 0.08;

// Starts the notes `interval` seconds apart and lets them overlap, so an interval of 0 gives a
// chord. With 0.06, three notes start at 0, 0.06 and 0.12.
Sound run(Instrument instrument, std::initializer_list<const char*> notes, double interval,
          double length) {
    Sound result;
    double start = 0;
    for (const char* note : notes) {
        result.add(instrument(pitchOf(note), length), samplesIn(start));
        start += interval;
    }
    return result;
}

// The dry sound stays at full level; only its reverberation is turned down.
Sound inHall(const Sound& sound) {
    return sound + reverberation(sound, 0.7) * 0.45;
}

// A chirp lasts 0.09 seconds and the next starts after 0.065, so neighbours overlap slightly. The
// pitch rises to 2.4 times its start, as from 280 to 672.
Sound bubbles(std::initializer_list<double> pitches) {
    Sound result;
    double start = 0;
    for (const double pitch : pitches) {
        result.add(chirp({pitch, 2.4 * pitch}, 0.09), samplesIn(start));
        start += 0.065;
    }
    return result;
}

// The remainders scatter timing and pitch without random numbers: the first four coins start at 0,
// 0.062, 0.124 and 0.15, with pitches 2100, 2470, 2840 and 2310. Volume drops by 0.08 a coin, so
// keep the count at 13 or below; a fourteenth coin would get a negative volume.
Sound coins(int count) {
    Sound result;
    for (int coin = 0; coin < count; ++coin) {
        const double start = 0.05 * coin + 0.012 * (coin % 3);
        result.add(clang(2100 + coin * 370 % 900, 0.22), samplesIn(start), 1 - 0.08 * coin);
    }
    return result;
}

// Scatters like coins(), with stones at 0, 0.075, 0.15 and 0.165 and pitches 210, 383, 556 and
// 309. The fade is spread over the number of stones, so the volume stays above 0.2 however many
// there are.
Sound rubble(int stones) {
    Sound result;
    for (int stone = 0; stone < stones; ++stone) {
        const double start = 0.055 * stone + 0.02 * (stone * 7 % 3);
        result.add(knock(210 + stone * 173 % 420) + hiss({1500, 700}, 0.07) * 0.6, samplesIn(start),
                   1 - 0.8 * stone / stones);
    }
    return result;
}

Sound bowShot(double pitch) {
    return knock(pitch) * 0.7 + chirp({pitch * 0.7, pitch * 0.5}, 0.14) * 0.6 +
           whoosh({4200, 1400}, 0.24).after(0.01) * 0.8;
}

// The hit comes in at 0.08 seconds, while the 0.12-second whoosh is still sounding, so the two run
// together as one blow.
Sound swing(double pitch, const Sound& hit) {
    return whoosh({pitch, pitch * 2.5}, 0.12) * 0.5 + hit.after(0.08);
}

Sound landing(double pitch) {
    return thud(pitch, 0.16) * 0.6 + hiss({900, 400}, 0.08) * 0.3;
}

/// A last cry, and the puff of smoke that a troop leaves behind.
Sound farewell(const Sound& voice) {
    // The puff starts at 0.2 seconds whatever the length of the voice, so it overlaps the end of a
    // cry of 0.3 seconds.
    return voice + whoosh({1600, 400}, 0.25).after(0.2) * 0.3;
}

Sound fuse(double length) {
    return whoosh({5000, 7000}, length) * 0.4;
}

std::vector<Effect> blows() {
    return {
        {"AttackInfantry", swing(900, clang(950, 0.16) * 0.6 + knock(300))},
        {"AttackArcher", bowShot(420)},
        {"AttackThief", swing(2000, clang(1900, 0.1)) + coins(2).after(0.14) * 0.3},
        {"AttackGiant", swing(300, thud(70, 0.35) + rubble(3) * 0.45)},
        {"AttackExplorSoldier", fuse(0.1) + explosion(0.7).after(0.06)},
        {"AttackFlySoldier", chirp({1500, 600}, 0.16) * 0.25 + explosion(0.6).after(0.1)},
        {"AttackMage", zap({1500, 260}, 0.32) * 0.6 + hiss({5000, 1200}, 0.3)},
        {"AttackAngel", inHall(run(bell, {"D6", "G6", "B6"}, 0.06, 0.15))},
        {"AttackDragon", whoosh({300, 1100}, 0.7) + cry(AH, {90, 70}, 0.5, 1) * 0.45},
        {"AttackSoulSoldier", swing(500, clang(430, 0.45) + thud(90, 0.2) * 0.8)},
        {"AttackArrowTower", bowShot(300)},
        {"AttackMagicTower", zap({500, 1900}, 0.28) + bell(1320, 0.05) * 0.4},
        {"AttackTurret", explosion(0.4) * 0.8 + thud(85, 0.25)},
        {"FireArrow", bowShot(520)},
        {"FireBullet", explosion(0.18) + knock(240) * 0.7},
        {"WallsvandalsAttack", explosion(0.8) + rubble(6).after(0.15) * 0.35},
    };
}

std::vector<Effect> arrivals() {
    return {
        {"SetInfantry", landing(130) + cry(AH, {190, 240}, 0.2).after(0.03)},
        {"SetArcher", landing(170) + cry(EH, {360, 470}, 0.18).after(0.03)},
        {"SetThief", landing(200) + cry(EE, {520, 440}, 0.08).repeated(3, 0.1, 0.8).after(0.03)},
        {"SetGiant", landing(60) * 1.6 + cry(OH, {78, 98}, 0.5, 0.5).after(0.06)},
        {"SetExplosiveSoldier", landing(180) + cry(EE, {380, 700}, 0.2) + fuse(0.45)},
        {"SetFlySoldier", whoosh({250, 800}, 0.5) + bell(1180, 0.05).repeated(2, 0.12) * 0.3},
        {"SetMage",
         inHall(run(marimba, {"D5", "A5", "E6"}, 0.05, 0.1) + zap({300, 900}, 0.2) * 0.3)},
        {"SetAngel", inHall(run(harp, {"G4", "B4", "D5", "G5", "B5"}, 0.05, 0) * 0.5 +
                            cry(AH, {784, 784}, 0.6) * 0.5)},
        {"SetDragon",
         inHall(cry(AH, {130, 85}, 0.8, 0.9) + whoosh({200, 500}, 0.25).repeated(2, 0.3))},
        {"SetSoulSoider",
         inHall(landing(70) + clang(330, 0.4) * 0.5 + cry(OO, {110, 147}, 0.55, 0.2))},
    };
}

// The cries here fall in pitch, as DieInfantry does from 240 to 130. A delay shorter than the cry
// makes the next part overlap it: the giant's thud comes at 0.55 seconds into a cry of 0.7.
std::vector<Effect> deaths() {
    return {
        {"DieInfantry", farewell(cry(OH, {240, 130}, 0.33))},
        {"DieArcher", farewell(cry(AH, {470, 280}, 0.32))},
        {"DieThief", farewell(cry(EE, {680, 360}, 0.28)) + coins(3).after(0.22) * 0.25},
        {"DieGiant", cry(OH, {105, 55}, 0.7, 0.5) + thud(55, 0.45).after(0.55)},
        {"DieExplorSoldier", farewell(cry(OO, {520, 250}, 0.25)) + fuse(0.3)},
        {"DieFlySoldier", chirp({1300, 300}, 0.55) * 0.5 + explosion(0.4).after(0.45)},
        {"DieMage", farewell(cry(EH, {210, 120}, 0.35)) + zap({900, 120}, 0.45) * 0.3},
        {"DieAngel", inHall(run(bell, {"B5", "G5", "E5", "B4"}, 0.1, 0.2))},
        {"DieDragon", inHall(cry(AH, {170, 50}, 1, 0.8) + thud(50, 0.5).after(0.8))},
        {"DieSoulSoldier", inHall(cry(OO, {180, 70}, 0.6, 0.2) +
                                  clang(520, 0.2).repeated(4, 0.09, 0.65).after(0.3) * 0.6)},
        {"BalloonDeath", hiss({2500, 1500}, 0.06) + cry(OO, {300, 90}, 0.55, 1).after(0.05) * 0.6},
        {"WallsvandalsDeath", farewell(cry(EH, {560, 240}, 0.3, 0.2))},
        {"death1", farewell(cry(AH, {200, 110}, 0.3, 0.15))},
        {"death2", farewell(cry(OO, {310, 160}, 0.3))},
        {"buildingCrash", explosion(0.9) + rubble(11).after(0.08) * 0.55},
    };
}

std::vector<Effect> taps() {
    return {
        {"ButtonClick", chirp({520, 1050}, 0.07) + knock(880) * 0.35},
        {"PopupSound", whoosh({600, 2200}, 0.16) * 0.5 + chirp({400, 900}, 0.12).after(0.06)},
        {"ClickNormalBuilding", knock(390) + knock(520).after(0.07)},
        {"ClickWall", knock(260) + hiss({1800, 900}, 0.07) * 0.7},
        {"ClickTown", inHall(run(bell, {"G4", "D5"}, 0.11, 0.35))},
        {"ClickArrowTown", knock(440) + bass(pitchOf("A3"), 0).after(0.04)},
        {"ClickCamp", (thud(170, 0.1) + hiss({3200, 2200}, 0.1)).repeated(3, 0.075, 1.15)},
        {"ClickQuarts", (clang(1450, 0.16) + knock(330) * 0.5).repeated(2, 0.13, 0.7)},
        {"ClickTreasury", knock(220) + coins(3).after(0.04) * 0.6},
        {"ClickTurret", clang(360, 0.25) + knock(700).repeated(3, 0.04, 0.8) * 0.4},
        {"MagicHouse", bubbles({190, 150}) + bell(1175, 0.1).after(0.1) * 0.25},
        {"MagicOre", bubbles({280, 380, 310})},
        {"ClickTree", whoosh({2600, 4200}, 0.12).repeated(3, 0.07, 0.7) * 0.6 + knock(310)},
        {"MoveObject", knock(620)},
        {"PlaceBuilding", thud(95, 0.25) + knock(280) * 0.7 + hiss({1200, 400}, 0.25) * 0.3},
    };
}

// In LevelUp the three horn notes start at 0, 0.12 and 0.24, so the chord, delayed by 0.36, falls
// on the next step of the same rhythm. The bells enter just after it, at 0.4.
std::vector<Effect> rewards() {
    return {
        {"HarvestCoin", coins(6) * 0.7 + run(bell, {"D6", "G6"}, 0.08, 0.15) * 0.6},
        {"HarvestOil", bubbles({260, 340, 430, 560}) + bell(pitchOf("G6"), 0.1).after(0.26) * 0.3},
        {"HeroProduced", inHall(run(marimba, {"G5", "B5", "D6"}, 0.07, 0.05))},
        {"LevelUp", inHall(run(horn, {"D4", "G4", "B4"}, 0.12, 0.12) +
                           run(horn, {"G4", "B4", "D5"}, 0, 0.6).after(0.36) * 0.6 +
                           run(bell, {"G5", "B5", "D6", "G6"}, 0.07, 0.3).after(0.4) * 0.4)},
        {"BattleStart",
         inHall(thud(70, 0.4).repeated(3, 0.16) + run(horn, {"D3", "D3"}, 0.16, 0.13) +
                run(horn, {"D3", "A3", "D4"}, 0, 0.85).after(0.32) * 0.6)},
    };
}

} // namespace

std::vector<Effect> composeEffects() {
    std::vector<Effect> all;
    const auto include = [&all](const std::vector<Effect>& group, double loudness) {
        for (const auto& [name, sound] : group) {
            // The smaller gain wins, so neither limit is exceeded. Loudness 0.26 with peak 0.9
            // gives min(0.5, 0.78) = 0.5; loudness 0.05 with peak 0.5 gives min(2.6, 1.4) = 1.4,
            // which stays below the target to respect the ceiling. Both values are divisors, so an
            // effect must not be silent.
            const double gain = std::min(loudness / sound.loudness(), CEILING / sound.peak());
            all.push_back({name, sound * gain});
        }
    };
    include(blows(), BLOW_LOUDNESS);
    for (const auto& group : {arrivals(), deaths(), taps(), rewards()}) {
        include(group, LOUDNESS);
    }
    return all;
}

} // namespace tavrenn::content

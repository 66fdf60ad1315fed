#pragma once

#include "common/Image.h"

#include <span>

namespace tavrenn::content {

/// A short animation drawn flat, about the centre of a square picture.
struct Effect {
    const char* name;
    int size;
    int frames;
    /// How many display frames each picture lasts where the game steps at the display's rate.
    int hold;
    /// Draws the moment `t`, from 0 to 1.
    void (*draw)(Canvas&, double t);

    Image paint(int frame) const;
};

/// Blasts, puffs and sparks, each played once at a point of the map.
std::span<const Effect> oneShotEffects();
/// Lightning and the healing wave.
std::span<const Effect> rayEffects();
/// The letters that rise from the hut of a sleeping builder.
const Effect& snoringEffect();

} // namespace tavrenn::content

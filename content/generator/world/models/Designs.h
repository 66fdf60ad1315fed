#pragma once

#include "world/models/Buildings.h"

#include <string_view>

namespace tavrenn::content {

/// The parts of a building that move on their own, and how the game plays them.
struct Motion {
    void (*draw)(const Pen&, const Style&, double phase) = nullptr;
    int frames = 0;
    /// How often each frame is listed, for buildings that the game steps at the display's rate.
    int hold = 1;
    /// Whether the game asks for the frames by level, or takes those of level 1 for all.
    bool perLevel = false;
    /// Whether the frames replace the building's picture instead of being laid over it.
    bool wholePicture = false;
};

/// How the building of one art key is drawn.
struct Design {
    std::string_view key;
    void (*body)(const Pen&, const Style&) = nullptr;
    /// The grade of level 1: a building that is unlocked late does not start in thatch.
    int firstGrade = 0;
    Motion motion{};
    void (*weapon)(const Pen&, const Style&, buildings::Aim) = nullptr;
    void (*contents)(const Pen&, double fill) = nullptr;
    /// What joins it to a neighbour of its kind.
    void (*span)(const Pen&, const Style&) = nullptr;

    /// Who is seen on it in the shop; on the map they are characters of their own.
    void (*crew)(const Pen&) = nullptr;

    /// Throws for a key that has no design.
    static const Design& of(std::string_view key);

    /// The building with all that belongs to it, standing still.
    void drawComplete(const Pen& pen, const Style& style) const;
};

} // namespace tavrenn::content

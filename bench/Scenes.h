#pragma once

#include "bench/Rig.h"

/// What the benchmark measures. Each returns one line of figures, and throws when it does not
/// show what it claims to.
namespace tavrenn::bench {

/// 500 moving sprites over the ground, with shapes and texts that are rasterised only once.
Value sprites(const Settings& settings);

/// A top-level base with full camps.
Value home(const Settings& settings);
/// The same, while the player pans and zooms.
Value camera(const Settings& settings);
/// The same, under the shop, whose cards the player drags to and fro.
Value shop(const Settings& settings);

/// That many troops attack a top-level base, all in view. The fallen are replaced at once.
Value battle(const Settings& settings, const std::string& name, int troops);

/// The real program, from its start until a top-level base stands behind the cover.
Value launch(const Settings& settings);
/// The slowest frame of each window's first opening.
Value windows(const Settings& settings);
/// The slowest frame of a switch between two top-level bases, and the memory over 100 of them.
Value switches(const Settings& settings);

} // namespace tavrenn::bench

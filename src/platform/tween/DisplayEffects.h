#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

/// The tweened looks of display objects that are more than one number.
namespace tavrenn {

class Container;
class DisplayObject;

/// A change that a tween drives.
struct TweenEffect {
    /// Applies a share of the change, from 0 to 1.
    using Step = std::function<void(double)>;

    /// Effects of the same name on one target compete.
    std::string property;
    /// Reads the starting state when the tween starts.
    std::function<Step()> begin;
};

/// Makes the whole change now: `applyAtOnce(tintEffect(*label, RED))`.
inline void applyAtOnce(const TweenEffect& effect) {
    effect.begin()(1);
}

/// The goal of a glow. An object without a glow starts from an invisible one.
struct Glow {
    std::uint32_t color = 0xFFFFFF;
    double alpha = 1;
    double blur = 6;
    double strength = 2;
};

TweenEffect tintEffect(DisplayObject& target, std::optional<std::uint32_t> color);
TweenEffect saturationEffect(DisplayObject& target, double amount);
TweenEffect glowEffect(DisplayObject& target, const Glow& goal);

/// Brings the tweens of everything below `container` to their end now, with their completions.
void finishTweensIn(const Container& container);

} // namespace tavrenn

/*
 * Builds tween effects for tint, saturation and glow, and finishes the tweens inside a container.
 * Each effect pairs a name with a `begin` function, which reads the target's present look and
 * returns a function that applies a given share of the way to the goal. The start is thus read
 * when `begin` is called, not when the effect is made. The target is held by reference and has to
 * outlive these functions.
 */
#include "platform/tween/DisplayEffects.h"

#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

/// Alpha is left out: it has tweens of its own.
constexpr std::array COLOR_CHANNELS = {
    &ColorTransform::redMultiplier,  &ColorTransform::greenMultiplier,
    &ColorTransform::blueMultiplier, &ColorTransform::redOffset,
    &ColorTransform::greenOffset,    &ColorTransform::blueOffset};

// A glow is a shadow without an offset, so a shadow that is offset is left alone by the glow
// effect.
bool isGlow(const Filter& filter) {
    return filter.kind == Filter::Kind::Shadow && filter.offsetX == 0 && filter.offsetY == 0;
}

bool isRecolor(const Filter& filter) {
    return filter.kind == Filter::Kind::Recolor;
}

using FilterTest = bool (*)(const Filter&);

Filter filterOr(const DisplayObject& target, FilterTest matches, const Filter& fallback) {
    const auto found = std::ranges::find_if(target.filters(), matches);
    return found != target.filters().end() ? *found : fallback;
}

/// A filter that would change nothing is taken off, since any filter costs a rasterisation.
void replaceFilter(DisplayObject& target, FilterTest matches, const Filter& filter, bool shows) {
    Filters filters = target.filters();
    auto place = std::ranges::find_if(filters, matches);
    if (place != filters.end()) {
        // Erasing yields the position that followed, so the new filter goes back into the same
        // place in the order. If none matched, it is added at the end.
        place = filters.erase(place);
    }
    if (shows) {
        filters.insert(place, filter);
    }
    target.setFilters(std::move(filters));
}

Rgb mixColors(Rgb from, Rgb to, double share) {
    Rgb mixed = 0;
    for (const int shift : {16, 8, 0}) {
        // Channels are mixed one by one, so that none carries into its neighbour: a quarter of the
        // way from 0x000000 to 0xC80000 is 0x320000.
        const double channel = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share);
        mixed |= static_cast<Rgb>(roundToInt(channel)) << shift;
    }
    return mixed;
}

} // namespace

TweenEffect tintEffect(DisplayObject& target, std::optional<Rgb> color) {
    // Without a colour the goal is a default transform, which takes the tint off.
    const ColorTransform to = color ? ColorTransform::tint(*color) : ColorTransform();
    const auto begin = [&target, to] {
        return [&target, to, from = target.colorTransform()](double share) {
            // Read afresh at each step, so that alpha set meanwhile by another tween is kept.
            ColorTransform colors = target.colorTransform();
            for (const auto channel : COLOR_CHANNELS) {
                colors.*channel = std::lerp(from.*channel, to.*channel, share);
            }
            target.setColorTransform(colors);
        };
    };
    return {"tint", begin};
}

TweenEffect saturationEffect(DisplayObject& target, double amount) {
    const auto begin = [&target, amount] {
        const Filter::ColorMatrix matrix =
            filterOr(target, isRecolor, Filter::saturation(1)).matrix;
        // How much more red gives to red than to green.
        const double from = matrix[0] - matrix[5];
        return [&target, from, amount](double share) {
            const double now = std::lerp(from, amount, share);
            // An amount of 1 is the neutral one, also used as the start when there is no recolor
            // filter, so the filter is removed there.
            replaceFilter(target, isRecolor, Filter::saturation(now), now != 1);
        };
    };
    return {"saturation", begin};
}

TweenEffect glowEffect(DisplayObject& target, const Glow& goal) {
    const auto begin = [&target, goal] {
        // A target without a glow starts from the goal's own colour, blur and strength at alpha 0,
        // so only its alpha changes as it fades in.
        const Filter unlit = Filter::glow(goal.color, 0, goal.blur, goal.blur, goal.strength);
        return [&target, goal, from = filterOr(target, isGlow, unlit)](double share) {
            Filter glow = from;
            glow.color = mixColors(from.color, goal.color, share);
            glow.alpha = std::lerp(from.alpha, goal.alpha, share);
            glow.blurX = std::lerp(from.blurX, goal.blur, share);
            glow.blurY = std::lerp(from.blurY, goal.blur, share);
            glow.strength = std::lerp(from.strength, goal.strength, share);
            replaceFilter(target, isGlow, glow, glow.alpha > 0);
        };
    };
    return {"glow", begin};
}

void finishTweensIn(const Container& container) {
    finishTweensWhere([&](const Object& target) {
        const auto* shown = dynamic_cast<const DisplayObject*>(&target);
        // Tweens of the container itself go on, as do those whose target is not a display object.
        return shown && shown != &container && container.contains(shown);
    });
}

} // namespace tavrenn

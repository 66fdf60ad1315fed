#pragma once

#include "platform/display/Effects.h"

namespace tavrenn {

class DisplayObject;

/// The tints and filters that controls and map objects share.
namespace GameUtils {

constexpr Rgb EXPANSION_DARK = 0xAAAAAA;
constexpr Rgb EXPANSION_DARKER = 0x666666;

constexpr ColorTransform ClearTransform;
constexpr ColorTransform ExpansionTransform = ColorTransform::brightness(0xAA / 255.0);
constexpr ColorTransform DarkerTransform = ColorTransform::brightness(0x66 / 255.0);

// clang-format off
constexpr Filter::ColorMatrix GRAYSCALE_ARRAY{
    0.3086, 0.6094, 0.082, 0, 0,
    0.3086, 0.6094, 0.082, 0, 0,
    0.3086, 0.6094, 0.082, 0, 0,
    0,      0,      0,     1, 0};
// clang-format on

extern const Filter GrayScaleFilter;
extern const Filter ProgressBarFilter;
extern const Filter PanelFilter;
extern const Filter HighlightFilter;
extern const Filter InvadedHighlightFilter;
extern const Filter InvadingHighlightFilter;
extern const Filter HelpedHighlightFilter;
extern const Filter EnemyHighlightFilter;
extern const Filter beDefensedHighlightFilter;
extern const Filter ImageStrokeFilter;
extern const Filter LootFilter;
extern const Filter LootShadowFilter;

/// Darkens a control or gives it back its colours. Its alpha stays.
void setEnabledLook(DisplayObject& control, bool enabled);

} // namespace GameUtils
} // namespace tavrenn

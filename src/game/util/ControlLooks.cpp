/*
 * Builds the shared filters once, as constants, and switches a control between its normal and
 * darkened look. The filters are glows and shadows apart from the greyscale one, which works
 * through a colour matrix.
 */
#include "game/util/ControlLooks.h"

#include "game/util/CCColors.h"
#include "platform/display/DisplayObject.h"

namespace tavrenn::GameUtils {
namespace {

constexpr int HIGH_QUALITY = 3;

// Uses one blur for both axes and a fixed 20, so rims differ just in colour, alpha and blur.
Filter rim(Rgb color, double alpha, double blur) {
    return Filter::glow(color, alpha, blur, blur, 20);
}

} // namespace

const Filter GrayScaleFilter = Filter::colorMatrix(GRAYSCALE_ARRAY);
const Filter ProgressBarFilter = Filter::dropShadow(1, 45, CCColors::BLACK, 0.6, 4, 4, 2);
const Filter PanelFilter = Filter::glow(0xFFFF00, 1, 7, 7, 1, HIGH_QUALITY);
const Filter HighlightFilter = Filter::glow(0xFFFF00, 1, 6, 6, 5, HIGH_QUALITY);
const Filter InvadedHighlightFilter = rim(0xE43838, 0.5, 4);
const Filter InvadingHighlightFilter = rim(0x29EF5C, 0.5, 4);
const Filter HelpedHighlightFilter = rim(CCColors::EXP_BLUE, 1, 8);
const Filter EnemyHighlightFilter = rim(0x0012F3, 1, 8);
const Filter beDefensedHighlightFilter = rim(0x000066, 0.8, 8);
const Filter ImageStrokeFilter = rim(0xFFAA00, 1, 2);
const Filter LootFilter = rim(0xFFAA00, 1, 8);
const Filter LootShadowFilter = rim(CCColors::BLACK, 1, 2);

void setEnabledLook(DisplayObject& control, bool enabled) {
    ColorTransform look = enabled ? ClearTransform : DarkerTransform;
    // The transform brings its own alpha. Copying the control's value in first keeps a control at
    // 0.5 half transparent.
    look.alphaMultiplier = control.alpha();
    control.setColorTransform(look);
}

} // namespace tavrenn::GameUtils

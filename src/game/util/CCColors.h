/*
 * Names the colours that the interface shares, each written as 0xRRGGBB. They are compile-time
 * constants, so other constants can be built from them. Several names hold equal values but stay
 * independent, so changing one leaves its twin as it was.
 */
#pragma once

#include "platform/display/Effects.h"

/// The game's palette.
namespace tavrenn::CCColors {

// `ControlLooks` also takes its shadow colour from here.
constexpr Rgb BLACK = 0x000000;
constexpr Rgb BUTTON_BG_BLUE = 0x1A89B5;
constexpr Rgb BUTTON_BG_GREEN = 0x3BA353;
constexpr Rgb COST_GREEN = 0x2C8220;
constexpr Rgb DARK_BLUE = 0x3E4E4F;
constexpr Rgb ENERGY_YELLOW = 0xEFA207;
constexpr Rgb DIAMONDS_LIGHT_BLUE = 0xB3DAEC;
// Also the rim of `HelpedHighlightFilter`, so a change here recolours that highlight on the map
// too.
constexpr Rgb EXP_BLUE = 0x24CEE0;
constexpr Rgb GOLD = 0x895A0E;
constexpr Rgb GREEN = 0x00FF00;
constexpr Rgb GREY = 0xAEB3B4;
constexpr Rgb ITEM_HOLDER_HIGHLIGHT = 0x6FC7F7;
constexpr Rgb LIGHT_BLUE = 0xC9D3D3;
constexpr Rgb LIGHT_GREY = 0xE8E8EA;
constexpr Rgb LIGHT_YELLOW = 0xF4E49D;
constexpr Rgb MEDIUM_BLUE = 0x2E5266;
constexpr Rgb MONEY_LIGHT_GREEN = 0x02C219;
constexpr Rgb MONEY_GREEN = 0x2A6D03;
constexpr Rgb OFF_WHITE = 0xF9F8E1;
constexpr Rgb ORANGE = 0xDD8507;
constexpr Rgb PEACH = 0xE84207;
constexpr Rgb RED = 0xFF0000;
constexpr Rgb DARK_RED = 0xB90000;
constexpr Rgb STEEL_GREY = 0x404040;
constexpr Rgb TIME_BLUE = 0x346893;
constexpr Rgb TITLE_BLUE = 0x3B6579;
constexpr Rgb GRAY_BLUE = 0x849BA3;
constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb GLOWFILTER_BLUE = 0x00FFFF;
// Equal to `STEEL_GREY`, but not tied to it.
constexpr Rgb ROUND_RECT_BORDER = 0x404040;
constexpr Rgb POPUP_YELLOW = 0xEBE2BB;
constexpr Rgb DARK_GREEN = 0x005A68;
constexpr Rgb BONUS_YELLOW = 0xFFCC00;
// Equal to `RED`, yet it can be changed alone.
constexpr Rgb BONUS_RED = 0xFF0000;
constexpr Rgb PROCESSBAR_YELLOW = 0xFFFF66;
constexpr Rgb PROCESSBAR_DARKYELLOW = 0xFD8700;
constexpr Rgb PROCESSBAR_BLUE = 0x28479B;
constexpr Rgb PROCESSBAR_BORDE = 0xFFC000;
constexpr Rgb PROCESSBAR_BG = 0x674325;

/// The ink that the art is outlined in, and so the line round light text.
constexpr Rgb OUTLINE = 0x2B1D2E;

} // namespace tavrenn::CCColors

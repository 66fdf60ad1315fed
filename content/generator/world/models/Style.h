#pragma once

#include "world/render/Material.h"

namespace tavrenn::content {

/// What a building is made of. All buildings climb the same ladder of grades, from thatch and
/// planks to obsidian and gold, so a player can tell a base's strength at a glance.
struct Style {
    static constexpr int TOP_GRADE = 7;

    /// The style at `level` of a building whose `levels` levels climb from `firstGrade` to the top.
    static Style of(int level, int levels, int firstGrade);

    Material wall;
    Material trim;
    Material roof;
    Material floor;
    Material fittings;
    Color cloth;
    int grade = 0;
    int level = 1;
};

namespace materials {
inline constexpr Material PLANKS{palette::WOOD, Pattern::Planks};
inline constexpr Material DARK_PLANKS{rgb(0xA56C3C), Pattern::Planks};
inline constexpr Material BOULDER{rgb(0xABA9B2), Pattern::Mottled};
inline constexpr Material GOLD = metal(rgb(0xF9B622));
inline constexpr Material IRON = metal(palette::IRON);
inline constexpr Material STEEL = metal(palette::STEEL);
inline constexpr Material COPPER = metal(palette::COPPER);
inline constexpr Material OIL = glossy(palette::OIL);
inline constexpr Material FIRE = glowing(rgb(0xFF7A1E));
inline constexpr Material LAMPLIGHT = glowing(rgb(0xFFD257));
inline constexpr Material SPARK = glowing(rgb(0x4FD8FF));
} // namespace materials

} // namespace tavrenn::content

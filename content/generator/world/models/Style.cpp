/*
 * Holds one row of materials per grade, from which Style::of copies the row for a building's level
 * and stamps it with that grade and level.
 */
#include "world/models/Style.h"

#include <array>

namespace tavrenn::content {
namespace {

using namespace materials;

constexpr Material bricks(std::uint32_t hex) {
    return {rgb(hex), Pattern::Bricks};
}

constexpr Material shingles(std::uint32_t hex) {
    return {rgb(hex), Pattern::Shingles};
}

constexpr Material paving(std::uint32_t hex) {
    return {rgb(hex), Pattern::Paving};
}

constexpr Material THATCH{rgb(0xF0C255), Pattern::Thatch};
constexpr Material PLASTER{palette::CREAM, Pattern::Mottled};

// Each row lists wall, trim, roof, floor, fittings and cloth, in the order of Style's fields.
constexpr std::array<Style, Style::TOP_GRADE + 1> GRADES{{
    {{rgb(0xDDA562), Pattern::Planks},
     rgb(0x94592F),
     THATCH,
     DARK_PLANKS,
     metal(rgb(0x6B7388)),
     palette::RED},
    {PLASTER, rgb(0x94592F), shingles(0xE8683C), paving(0xB5AC9F), metal(rgb(0x7F8AA3)),
     palette::ORANGE},
    {bricks(0xCFC9BE), palette::WOOD, shingles(0xD9453C), paving(0xA09C9C), COPPER, palette::RED},
    {bricks(0xD9D5CB), rgb(0x8B93A6), shingles(0x25B2A6), paving(0x9CA2AE), COPPER, palette::TEAL},
    {bricks(0xEECB8E), palette::CREAM, shingles(0x3F86E0), paving(0xCBAA78), STEEL, palette::BLUE},
    {bricks(0x8590AE), rgb(0xD5D9E4), shingles(0x9459DE), paving(0x737B94), STEEL, palette::VIOLET},
    {bricks(0xF8F4EC), GOLD, shingles(0x3558D0), paving(0xC9CEDD), GOLD, palette::BLUE},
    {bricks(0x655D80), GOLD, shingles(0xD62F4B), paving(0x5A5470), GOLD, rgb(0xD62F4B)},
}};

} // namespace

// Spreads the levels over the grades and rounds to the nearest: level 3 of 5 from grade 1 is
// halfway, so 1 + 3 gives grade 4. `firstGrade` must lie from 0 to TOP_GRADE, as the result
// indexes the table.
Style Style::of(int level, int levels, int firstGrade) {
    // With a single level the ramp would divide by zero.
    const double climbed = levels > 1 ? ramp(1, levels, level) : 0;
    const int grade = firstGrade + floorToInt(climbed * (TOP_GRADE - firstGrade) + 0.5);
    Style style = GRADES[static_cast<std::size_t>(grade)];
    style.grade = grade;
    style.level = level;
    return style;
}

} // namespace tavrenn::content

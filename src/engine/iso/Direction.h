#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tavrenn {

/// A facing as seen on screen, where north is up; clockwise in steps of 45 degrees.
enum class Direction : std::uint8_t {
    NORTH,
    NORTH_EAST,
    EAST,
    SOUTH_EAST,
    SOUTH,
    SOUTH_WEST,
    WEST,
    NORTH_WEST,
    NONE,
};

/// The directions that run along the grid's axes.
inline constexpr std::array FOUR_WAY_DIRECTIONS{Direction::NORTH_EAST, Direction::NORTH_WEST,
                                                Direction::SOUTH_EAST, Direction::SOUTH_WEST};
inline constexpr std::array EIGHT_WAY_DIRECTIONS{
    Direction::NORTH, Direction::NORTH_EAST, Direction::EAST, Direction::SOUTH_EAST,
    Direction::SOUTH, Direction::SOUTH_WEST, Direction::WEST, Direction::NORTH_WEST};
/// The directions that sprite sheets hold; the other three are their mirror images.
inline constexpr std::array DRAWN_DIRECTIONS{Direction::NORTH, Direction::NORTH_WEST,
                                             Direction::SOUTH, Direction::SOUTH_WEST,
                                             Direction::WEST};

/// The name used in art keys and on the wire: "N", "NE" and so on, or "NONE".
std::string_view directionName(Direction direction);
/// The direction of that name; `NONE` for any other text.
Direction parseDirection(std::string_view name);

/// The grid step of a direction along x; 0 for `NONE`.
int getXDir(Direction direction);
/// The grid step of a direction along y; 0 for `NONE`.
int getYDir(Direction direction);
/// The direction of a move on the grid, of which only the signs count; `NONE` for no move.
Direction directionOfStep(int dx, int dy);

/// Throws for `NONE`, as the rotations do.
Direction getOpposite(Direction direction);
/// Turns by 90 degrees, or by 45 with `byEighth`.
Direction rotateClockwise(Direction direction, bool byEighth = false);
Direction rotateCounterClockwise(Direction direction, bool byEighth = false);

} // namespace tavrenn

/*
 * Keeps the name and grid step of each direction in one table, indexed by the enumeration's value.
 * Lookups by name or step scan the eight real directions, and turns are arithmetic modulo 8 on the
 * same values. The table and the enumeration must therefore keep the same clockwise order, with
 * `NONE` last.
 */
#include "engine/iso/Direction.h"

#include <stdexcept>

namespace tavrenn {

namespace {

struct CompassPoint {
    std::string_view name;
    int stepX;
    int stepY;
};

/// In the order of the enumeration.
constexpr std::array<CompassPoint, 9> COMPASS{{
    {"N", -1, -1},
    {"NE", 0, -1},
    {"E", 1, -1},
    {"SE", 1, 0},
    {"S", 1, 1},
    {"SW", 0, 1},
    {"W", -1, 1},
    {"NW", -1, 0},
    {"NONE", 0, 0},
}};

const CompassPoint& compassPoint(Direction direction) {
    return COMPASS[static_cast<std::size_t>(direction)];
}

int signOf(int value) {
    return static_cast<int>(value > 0) - static_cast<int>(value < 0);
}

Direction turned(Direction direction, int eighthsClockwise) {
    // `NONE` has the value 8, which the arithmetic below would treat as north.
    if (direction == Direction::NONE) {
        throw std::invalid_argument("Invalid direction specified");
    }
    // Adding 8 keeps the sum from going negative, since the remainder would then be negative too.
    // North turned by -2 gives (0 - 2 + 8) % 8 = 6, which is west.
    return static_cast<Direction>((static_cast<int>(direction) + eighthsClockwise + 8) % 8);
}

} // namespace

std::string_view directionName(Direction direction) {
    return compassPoint(direction).name;
}

Direction parseDirection(std::string_view name) {
    for (const Direction direction : EIGHT_WAY_DIRECTIONS) {
        if (directionName(direction) == name) {
            return direction;
        }
    }
    return Direction::NONE;
}

int getXDir(Direction direction) {
    return compassPoint(direction).stepX;
}

int getYDir(Direction direction) {
    return compassPoint(direction).stepY;
}

Direction directionOfStep(int dx, int dy) {
    // A move of (5, -2) has the signs (1, -1) and so counts as east, however uneven its two parts.
    for (const Direction direction : EIGHT_WAY_DIRECTIONS) {
        if (getXDir(direction) == signOf(dx) && getYDir(direction) == signOf(dy)) {
            return direction;
        }
    }
    return Direction::NONE;
}

Direction getOpposite(Direction direction) {
    return turned(direction, 4);
}

Direction rotateClockwise(Direction direction, bool byEighth) {
    return turned(direction, byEighth ? 1 : 2);
}

Direction rotateCounterClockwise(Direction direction, bool byEighth) {
    return turned(direction, byEighth ? -1 : -2);
}

} // namespace tavrenn

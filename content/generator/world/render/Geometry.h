#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tavrenn::content {

inline constexpr double TAU = 2 * std::numbers::pi;

constexpr double radians(double degrees) {
    return degrees * TAU / 360;
}

/// 0 up to `from`, 1 from `to` on, and a straight line between.
constexpr double ramp(double from, double to, double value) {
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

/// One period of a sine wave as `phase` runs from 0 to 1.
inline double wave(double phase) {
    return std::sin(phase * TAU);
}

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(double first, double second) : x(first), y(second) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
};

/// The point at a distance from the origin, a fraction of the way round the circle.
inline Vec2 polar(double distance, double turns) {
    return Vec2(std::cos(turns * TAU), std::sin(turns * TAU)) * distance;
}

/// A point or direction in map space: x and y on the ground, 32 to a cell, and z up.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(double first, double second, double third) : x(first), y(second), z(third) {}

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
};

constexpr double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double length(Vec3 vector) {
    return std::sqrt(dot(vector, vector));
}

/// The vector at length 1; straight up for a vector that has no direction.
inline Vec3 unit(Vec3 vector) {
    const double size = length(vector);
    return size > 1e-9 ? vector * (1 / size) : Vec3(0, 0, 1);
}

/// A number in [0, 1) that looks random but depends only on its arguments, so that the art comes
/// out the same on every run, whichever thread draws it.
constexpr double chance(int a, int b = 0) {
    std::uint32_t bits = static_cast<std::uint32_t>(a) * 0x9E3779B1U +
                         static_cast<std::uint32_t>(b) * 0x85EBCA77U + 0x27D4EB2FU;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
    bits = (bits ^ bits >> 12) * 0x297A2D39U;
    return (bits ^ bits >> 15) / 4294967296.0;
}

/// Like `chance`, between two bounds.
constexpr double between(double low, double high, int a, int b = 0) {
    return low + (high - low) * chance(a, b);
}

inline int floorToInt(double value) {
    return static_cast<int>(std::floor(value));
}

/// Smooth noise in [0, 1) with features about one unit across. It repeats after the periods.
inline double noise(double x, double y, int periodX = 1024, int periodY = 1024) {
    const int column = floorToInt(x);
    const int row = floorToInt(y);
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const auto along = [&](int r) {
        const double left = chance(column % periodX, r % periodY);
        return left + (chance((column + 1) % periodX, r % periodY) - left) * ease(x - column);
    };
    const double upper = along(row);
    return upper + (along(row + 1) - upper) * ease(y - row);
}

} // namespace tavrenn::content

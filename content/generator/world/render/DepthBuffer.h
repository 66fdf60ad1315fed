#pragma once

#include "world/render/Model.h"

#include <limits>

namespace tavrenn::content {

/// A parallel projection. Of a projected point, x runs right and y down, both in samples, and z
/// towards the viewer in map units.
struct Projection {
    /// Looks from the direction `toViewer`, with the model's origin at `origin`.
    Projection(Vec3 toViewer, double samplesPerUnit, Vec2 origin);

    Vec3 project(Vec3 point) const {
        return {dot(point, right) * scale + offset.x, dot(point, down) * scale + offset.y,
                dot(point, toward)};
    }

    Vec3 unproject(double x, double y, double depth) const {
        return right * ((x - offset.x) / scale) + down * ((y - offset.y) / scale) + toward * depth;
    }

    /// The depth of the ground at a sample.
    double groundDepth(double x, double y) const { return -unproject(x, y, 0).z / toward.z; }

    Vec3 toward;
    Vec3 right;
    Vec3 down;
    double scale;
    Vec2 offset;
};

/// A rectangle that grows around the points that it is shown.
struct Extent {
    void include(Vec3 point);
    double width() const { return right - left; }
    double height() const { return bottom - top; }

    double left = std::numeric_limits<double>::max();
    double top = left;
    double right = -left;
    double bottom = -left;
};

Extent extentOf(const Model& model, const Projection& projection);

/// Which triangle is nearest to the viewer at each sample, and how near.
class DepthBuffer {
public:
    static constexpr float FAR = -1e6F;
    /// In place of a triangle: nothing at all, or something that only hides what is behind it.
    static constexpr int NONE = -1;

    struct Sample {
        float depth = FAR;
        int triangle = NONE;
    };

    enum class Role { Subject, Obstacle, ShadowCaster };

    DepthBuffer(const Projection& projection, int width, int height);

    /// Hides everything below z = 0.
    void addGround();
    void draw(const Model& model, Role role);

    /// Outside the buffer there is nothing.
    Sample at(int x, int y) const {
        const bool inside = x >= 0 && y >= 0 && x < _width && y < _height;
        return inside ? _samples[static_cast<std::size_t>(y) * _width + x] : Sample{};
    }

    const Projection& projection() const { return _projection; }

private:
    void fill(Vec3 a, Vec3 b, Vec3 c, int triangle);

    Projection _projection;
    int _width;
    int _height;
    std::vector<Sample> _samples;
};

/// Twice the signed area of a triangle on screen.
constexpr double signedArea(Vec3 a, Vec3 b, Vec3 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

} // namespace tavrenn::content

#pragma once

#include "world/render/Material.h"

#include <array>
#include <vector>

namespace tavrenn::content {

/// A set of solids as triangles. A `Pen` adds to it and `render` turns it into a picture.
struct Model {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 surface;
    };

    struct Triangle {
        std::array<std::size_t, 3> corners;
        std::size_t solid;
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    /// The material of each solid.
    std::vector<Material> solids;
    /// Whether it will be seen large, so that even its smallest solids must be truly round.
    bool closeUp = false;
};

using Outline = std::vector<Vec2>;

/// A place and orientation in a model, at which it adds solids. Moving a pen gives a new pen, so
/// a part is drawn in its own coordinates and follows whatever it is attached to:
///
///     const Pen arm = body.at(0, 6, 12).pitched(swing);
///     arm.rod({}, {0, 0, -7}, 2, SKIN);
///
/// Solids stand on the pen's origin unless they say otherwise. Angles are in degrees.
class Pen {
public:
    explicit Pen(Model& model) : _model(&model) {}

    Pen at(double x, double y, double z) const { return at(Vec3(x, y, z)); }
    Pen at(Vec3 offset) const;
    Pen up(double z) const { return at(0, 0, z); }
    /// About the z axis, from x towards y.
    Pen turned(double degrees) const;
    /// About the y axis: the top leans towards x.
    Pen pitched(double degrees) const;
    /// About the x axis: the top leans towards y.
    Pen rolled(double degrees) const;
    Pen scaled(double factor) const { return scaled(factor, factor, factor); }
    Pen scaled(double x, double y, double z) const;

    /// This pen and its mirror image across the x axis, for things that come in pairs.
    std::array<Pen, 2> bothSides() const { return {*this, scaled(1, -1, 1)}; }
    /// Pens evenly spaced on a circle, each with its x axis pointing outwards.
    std::vector<Pen> around(int count, double radius, double firstAngle = 0) const;
    /// Pens on the corners of a square, turned as this one is.
    std::array<Pen, 4> corners(double half) const;

    /// A box with bevelled edges.
    void box(Vec3 size, const Material& material, double bevel = 1) const;
    /// A box that narrows from one ground plan to another: a buttress, a pyramid, a roof.
    void taper(Vec2 bottom, Vec2 top, double height, const Material& material) const;
    /// A flat shape in the x-z plane, given thickness along y. All of it must be in sight of its
    /// centre.
    void slab(const Outline& shape, double thickness, const Material& material) const;

    /// Spins a profile of (radius, height) points, listed from the bottom, about the z axis.
    void lathe(const Outline& profile, const Material& material) const;
    /// The same with flat sides.
    void facets(const Outline& profile, int sides, const Material& material) const;
    void cylinder(double radius, double height, const Material& material) const;
    void cone(double radius, double height, const Material& material) const;
    void dome(double radius, double height, const Material& material) const;

    /// These are centred on the origin.
    void ball(double radius, const Material& material) const;
    void ring(double radius, double thickness, const Material& material) const;
    void rock(double radius, int seed, const Material& material) const;

    /// A round-ended rod between two points; the second form tapers.
    void rod(Vec3 from, Vec3 to, double radius, const Material& material) const;
    void rod(Vec3 from, Vec3 to, Vec2 radii, const Material& material) const;
    /// A square timber between two points.
    void beam(Vec3 from, Vec3 to, double thickness, const Material& material) const;

private:
    using Loop = std::vector<Vec3>;

    int sidesFor(double radius) const;
    /// Adds part of an ellipse to a profile, between two angles given in turns.
    void addArc(Outline& profile, Vec2 centre, Vec2 radii, double from, double to) const;
    Vec3 direction(Vec3 local) const;
    Pen withAxes(Vec3 x, Vec3 y, Vec3 z) const;
    Pen pointing(Vec3 from, Vec3 to) const;
    void addVertex(Vec3 position, Vec3 normal, Vec2 surface) const;
    void addTriangle(std::size_t a, std::size_t b, std::size_t c) const;
    void addFace(const Loop& corners) const;
    /// A flat-shaded skin over loops of equal length, closed at both ends.
    void loft(const std::vector<Loop>& loops, const Material& material) const;

    Model* _model;
    Vec3 _origin;
    Vec3 _x{1, 0, 0};
    Vec3 _y{0, 1, 0};
    Vec3 _z{0, 0, 1};
};

/// The model that `draw(pen, arguments...)` makes.
template <typename Draw, typename... Arguments>
Model modelOf(const Draw& draw, const Arguments&... arguments) {
    Model model;
    draw(Pen(model), arguments...);
    return model;
}

} // namespace tavrenn::content

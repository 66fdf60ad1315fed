/*
 * Builds solids out of triangles and appends them to a shared model. A pen holds a local frame,
 * and each move returns a changed copy, so transforms nest while all copies write to the same
 * model. Flat-sided shapes become stacks of corner loops that `loft` skins face by face, and round
 * ones become profiles that `lathe` spins with smooth normals. Both register the material before
 * adding any triangle, because triangles refer to the newest solid.
 */
#include "world/render/Model.h"

namespace tavrenn::content {
namespace {

/// Profile edges that meet more sharply than this cosine keep a crease between them.
constexpr double CREASE = 0.75;

/// A rectangle with its corners cut off.
std::vector<Vec3> octagon(Vec2 size, double cut, double z) {
    const double x = size.x / 2;
    const double y = size.y / 2;
    // Half the size is the limit, so opposite cuts never cross. A size of zero collapses all eight
    // corners to one point, yet the loop keeps the length that `loft` needs.
    const double c = std::min({cut, x, y});
    return {{x, c - y, z},  {x, y - c, z},  {x - c, y, z},  {c - x, y, z},
            {-x, y - c, z}, {-x, c - y, z}, {c - x, -y, z}, {x - c, -y, z}};
}

} // namespace

int Pen::sidesFor(double radius) const {
    if (_model->closeUp) {
        return radius < 6 ? 32 : 48;
    }
    return radius < 2 ? 8 : radius < 6 ? 16 : 28;
}

void Pen::addArc(Outline& profile, Vec2 centre, Vec2 radii, double from, double to) const {
    // Angles are in turns: a quarter arc of radius 4 gets 16 * 0.25 = 4 steps and so 5 points. The
    // minimum of three keeps a quarter circle at 30 degrees a step, smooth enough to pass under
    // `CREASE`.
    const int steps = std::max(3, floorToInt(sidesFor(radii.x) * (to - from)));
    for (int step = 0; step <= steps; ++step) {
        const Vec2 point = polar(1, from + (to - from) * step / steps);
        profile.push_back(centre + Vec2(point.x * radii.x, point.y * radii.y));
    }
}

Vec3 Pen::direction(Vec3 local) const {
    return _x * local.x + _y * local.y + _z * local.z;
}

// The new axes are given in this pen's frame and converted through its old axes, so a turn applies
// inside the turns made before it. The origin stays put.
Pen Pen::withAxes(Vec3 x, Vec3 y, Vec3 z) const {
    Pen pen = *this;
    pen._x = direction(x);
    pen._y = direction(y);
    pen._z = direction(z);
    return pen;
}

Pen Pen::at(Vec3 offset) const {
    Pen pen = *this;
    // The offset is measured along the pen's own axes, so it turns and stretches with them.
    pen._origin = _origin + direction(offset);
    return pen;
}

Pen Pen::turned(double degrees) const {
    const auto [c, s] = polar(1, degrees / 360);
    return withAxes({c, s, 0}, {-s, c, 0}, {0, 0, 1});
}

Pen Pen::pitched(double degrees) const {
    const auto [c, s] = polar(1, degrees / 360);
    return withAxes({c, 0, -s}, {0, 1, 0}, {s, 0, c});
}

Pen Pen::rolled(double degrees) const {
    const auto [c, s] = polar(1, degrees / 360);
    return withAxes({1, 0, 0}, {0, c, -s}, {0, s, c});
}

Pen Pen::scaled(double x, double y, double z) const {
    return withAxes({x, 0, 0}, {0, y, 0}, {0, 0, z});
}

Pen Pen::pointing(Vec3 from, Vec3 to) const {
    const Vec3 z = unit(to - from);
    // The cross product with the vertical gives a level x axis, but it shrinks to nothing when the
    // line itself is vertical, so a fixed axis takes over there.
    const Vec3 x = std::abs(z.z) > 0.999 ? Vec3(1, 0, 0) : unit(cross({0, 0, 1}, z));
    return at(from).withAxes(x, cross(z, x), z);
}

std::vector<Pen> Pen::around(int count, double radius, double firstAngle) const {
    std::vector<Pen> pens;
    pens.reserve(count);
    for (int index = 0; index < count; ++index) {
        // Turning comes first, so the step along x goes outwards. Four pens from angle 0 stand at
        // 0, 90, 180 and 270 degrees.
        pens.push_back(turned(firstAngle + 360.0 * index / count).at(radius, 0, 0));
    }
    return pens;
}

std::array<Pen, 4> Pen::corners(double half) const {
    return {at(-half, -half, 0), at(half, -half, 0), at(-half, half, 0), at(half, half, 0)};
}

// Surface coordinates are stored as given, in the pen's own units, so a scaled pen enlarges a
// pattern together with its solid.
void Pen::addVertex(Vec3 position, Vec3 normal, Vec2 surface) const {
    // Normals follow the cofactors of the axes, which keeps them upright on squashed solids.
    const Vec3 turnedNormal =
        cross(_y, _z) * normal.x + cross(_z, _x) * normal.y + cross(_x, _y) * normal.z;
    _model->vertices.push_back({_origin + direction(position), unit(turnedNormal), surface});
}

void Pen::addTriangle(std::size_t a, std::size_t b, std::size_t c) const {
    // Takes the last solid, whose material must already have been pushed.
    _model->triangles.push_back({{a, b, c}, _model->solids.size() - 1});
}

// Fans triangles from the mean of the corners, so each edge must be visible from there. The
// vertices belong to this face alone, which keeps its shading flat.
void Pen::addFace(const Loop& corners) const {
    const std::size_t count = corners.size();
    Vec3 centre;
    Vec3 normal;
    for (std::size_t index = 0; index < count; ++index) {
        centre = centre + corners[index] * (1 / static_cast<double>(count));
        // The summed cross products give the normal of the whole polygon, which still works when
        // some corners coincide or do not quite lie in one plane.
        normal = normal + cross(corners[index], corners[(index + 1) % count]);
    }
    normal = unit(normal);

    // Patterns run level across the face and climb its slope.
    const Vec3 across = std::abs(normal.z) > 0.999 ? Vec3(1, 0, 0) : unit(cross({0, 0, 1}, normal));
    const Vec3 uphill = cross(normal, across);
    const std::size_t hub = _model->vertices.size();
    // Coordinates are measured from the pen's origin and not from the face, so faces in one plane
    // share a continuous pattern. On a wall facing -y, the corner (3, -4, 5) maps to (3, 5).
    addVertex(centre, normal, {dot(centre, across), dot(centre, uphill)});
    for (std::size_t index = 0; index < count; ++index) {
        const Vec3 corner = corners[index];
        addVertex(corner, normal, {dot(corner, across), dot(corner, uphill)});
        addTriangle(hub, hub + 1 + index, hub + 1 + (index + 1) % count);
    }
}

void Pen::loft(const std::vector<Loop>& loops, const Material& material) const {
    _model->solids.push_back(material);
    for (std::size_t level = 1; level < loops.size(); ++level) {
        const Loop& lower = loops[level - 1];
        const Loop& upper = loops[level];
        for (std::size_t index = 0; index < lower.size(); ++index) {
            const std::size_t next = (index + 1) % lower.size();
            addFace({lower[index], lower[next], upper[next], upper[index]});
        }
    }
    addFace(loops.front());
    addFace(loops.back());
}

void Pen::box(Vec3 size, const Material& material, double bevel) const {
    // A third of each side keeps the top from vanishing, and half the height keeps the bevel in
    // the upper half. A 12 by 1.5 by 6 box with bevel 1 gets 0.5. The foot stays square.
    const double cut = std::min({bevel, size.x / 3, size.y / 3, size.z / 2});
    const Vec2 plan(size.x, size.y);
    loft({octagon(plan, cut, 0), octagon(plan, cut, size.z - cut),
          octagon(plan + Vec2(-2 * cut, -2 * cut), cut / 2, size.z)},
         material);
}

void Pen::taper(Vec2 bottom, Vec2 top, double height, const Material& material) const {
    loft({octagon(bottom, 1, 0), octagon(top, 1, height)}, material);
}

void Pen::slab(const Outline& shape, double thickness, const Material& material) const {
    std::vector<Loop> sides(2);
    for (const Vec2 point : shape) {
        sides[0].emplace_back(point.x, -thickness / 2, point.y);
        sides[1].emplace_back(point.x, thickness / 2, point.y);
    }
    loft(sides, material);
}

void Pen::facets(const Outline& profile, int sides, const Material& material) const {
    std::vector<Loop> loops;
    for (const auto [radius, height] : profile) {
        Loop& loop = loops.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // The half step turns flats towards the axes: with 4 sides the corners lie at 45
            // degrees. The radius reaches the corners, not the flats.
            const Vec2 point = polar(radius, (side + 0.5) / sides);
            loop.emplace_back(point.x, point.y, height);
        }
    }
    loft(loops, material);
}

void Pen::lathe(const Outline& profile, const Material& material) const {
    _model->solids.push_back(material);
    const double widest = std::ranges::max(profile, {}, &Vec2::x).x;
    // Rounds the girth to whole pattern periods, at least one, so that tile joints meet at the
    // seam. A radius of 10 is 62.8 round, or 2.6 periods, and is mapped to 3 * 24 = 72.
    const double girth = std::max(1.0, std::round(widest * TAU / PATTERN_PERIOD)) * PATTERN_PERIOD;
    const auto sides = static_cast<std::size_t>(sidesFor(widest));
    const auto sidesAsReal = static_cast<double>(sides);

    double climbed = 0;
    const auto addCircle = [&](Vec2 point, Vec3 normal, bool joined) {
        const std::size_t first = _model->vertices.size();
        // The last vertex repeats the first one's position but carries the full girth, because a
        // shared vertex would run the pattern backwards across the final side.
        for (std::size_t side = 0; side <= sides; ++side) {
            const double turns = static_cast<double>(side) / sidesAsReal;
            const auto [c, s] = polar(1, turns);
            addVertex({point.x * c, point.x * s, point.y}, {normal.x * c, normal.x * s, normal.z},
                      {turns * girth, climbed});
            if (joined && side > 0) {
                const std::size_t here = first + side;
                // Joining assumes that the previous circle was added immediately before this one.
                const std::size_t below = here - sides - 1;
                addTriangle(below - 1, below, here);
                addTriangle(below - 1, here, here - 1);
            }
        }
    };
    const auto edgeNormal = [&](std::size_t end) {
        return unit({profile[end].y - profile[end - 1].y, 0, profile[end - 1].x - profile[end].x});
    };

    // The first edge's normal needs a second point, so a profile must have at least two.
    addCircle(profile[0], edgeNormal(1), false);
    for (std::size_t index = 1; index < profile.size(); ++index) {
        const Vec2 point = profile[index];
        climbed += std::hypot(point.x - profile[index - 1].x, point.y - profile[index - 1].y);
        const Vec3 before = edgeNormal(index);
        const Vec3 after = index + 1 < profile.size() ? edgeNormal(index + 1) : before;
        if (dot(before, after) > CREASE) {
            addCircle(point, before + after, true);
        } else {
            addCircle(point, before, true);
            // A crease puts two circles in one place: the first ends the edge below, and the
            // second starts the edge above with its own normal.
            addCircle(point, after, false);
        }
    }
}

void Pen::cylinder(double radius, double height, const Material& material) const {
    // The bevel slopes at 45 degrees, whose cosine of 0.71 is below `CREASE`, so the rim stays
    // crisp.
    const double cut = std::min({1.0, radius / 4, height / 3});
    lathe({{0, 0}, {radius, 0}, {radius, height - cut}, {radius - cut, height}, {0, height}},
          material);
}

void Pen::cone(double radius, double height, const Material& material) const {
    lathe({{0, 0}, {radius, 0}, {0, height}}, material);
}

void Pen::dome(double radius, double height, const Material& material) const {
    Outline profile{{0, 0}};
    // The arc runs from the rim up to the top, after the point at the centre that closes the base.
    addArc(profile, {}, {radius, height}, 0, 0.25);
    lathe(profile, material);
}

void Pen::ball(double radius, const Material& material) const {
    Outline profile;
    addArc(profile, {}, {radius, radius}, -0.25, 0.25);
    lathe(profile, material);
}

void Pen::ring(double radius, double thickness, const Material& material) const {
    Outline profile;
    // Nine steps turn 40 degrees each, whose cosine of 0.77 just clears `CREASE`. Eight steps
    // would leave visible ridges along the tube. The thickness is the tube's radius.
    for (int step = 0; step <= 9; ++step) {
        profile.push_back(Vec2(radius, 0) + polar(thickness, step / 9.0 - 0.25));
    }
    lathe(profile, material);
}

void Pen::rock(double radius, int seed, const Material& material) const {
    constexpr int SIDES = 7;
    std::vector<Loop> loops;
    for (const Vec2 level : {Vec2(0.6, -0.7), Vec2(1, -0.1), Vec2(0.86, 0.5), Vec2(0.45, 0.88)}) {
        Loop& loop = loops.emplace_back();
        for (int side = 0; side < SIDES; ++side) {
            // The list already holds this level, so corners number from 7 to 34 without repeats
            // and each gets its own variation.
            const int corner = static_cast<int>(loops.size()) * SIDES + side;
            const Vec2 point = polar(radius * level.x * between(0.82, 1.12, seed, corner),
                                     (side + chance(seed, side) * 0.5) / SIDES + chance(seed));
            loop.emplace_back(point.x, point.y,
                              radius * (level.y + between(-0.09, 0.09, corner, seed)));
        }
    }
    loft(loops, material);
}

void Pen::rod(Vec3 from, Vec3 to, double radius, const Material& material) const {
    rod(from, to, Vec2(radius, radius), material);
}

void Pen::rod(Vec3 from, Vec3 to, Vec2 radii, const Material& material) const {
    Outline profile;
    // The round ends reach past both points. From the origin to (0, 0, -7) with radius 2, the rod
    // spans heights 2 to -9. The gap between the two arcs becomes the straight or tapering side.
    addArc(profile, {}, {radii.x, radii.x}, -0.25, 0);
    addArc(profile, {0, length(to - from)}, {radii.y, radii.y}, 0, 0.25);
    pointing(from, to).lathe(profile, material);
}

void Pen::beam(Vec3 from, Vec3 to, double thickness, const Material& material) const {
    pointing(from, to).box({thickness, thickness, length(to - from)}, material, thickness / 6);
}

} // namespace tavrenn::content

/*
 * Projects models onto a grid of samples and keeps, for each sample, the surface nearest to the
 * viewer. Vertices are projected once per model, then each triangle is filled with interpolated
 * depths, and larger depths win. The ground overwrites the whole buffer, so it must be added
 * before any model is drawn.
 */
#include "world/render/DepthBuffer.h"

namespace tavrenn::content {

// Each axis is built from those before it, so the order of the members matters. `toViewer` must
// not be vertical, or `right` and `down` lose their meaning.
Projection::Projection(Vec3 toViewer, double samplesPerUnit, Vec2 origin)
    : toward(unit(toViewer)),
      right(unit(cross(toward, {0, 0, 1}))),
      down(cross(toward, right)),
      scale(samplesPerUnit),
      offset(origin) {}

void Extent::include(Vec3 point) {
    // The bounds start inside out, so the first point sets all four.
    left = std::min(left, point.x);
    top = std::min(top, point.y);
    right = std::max(right, point.x);
    bottom = std::max(bottom, point.y);
}

Extent extentOf(const Model& model, const Projection& projection) {
    Extent extent;
    for (const Model::Vertex& vertex : model.vertices) {
        extent.include(projection.project(vertex.position));
    }
    return extent;
}

DepthBuffer::DepthBuffer(const Projection& projection, int width, int height)
    : _projection(projection),
      _width(width),
      _height(height),
      _samples(static_cast<std::size_t>(width * height)) {}

void DepthBuffer::addGround() {
    auto row = _samples.begin();
    for (int y = 0; y < _height; ++y, row += _width) {
        // `right` is level, so the ground's depth is the same along a row. Setting it back by 0.05
        // lets surfaces lying at z = 0 win over it.
        const auto depth = static_cast<float>(_projection.groundDepth(0, y + 0.5) - 0.05);
        std::fill_n(row, _width, Sample{depth, NONE});
    }
}

void DepthBuffer::draw(const Model& model, Role role) {
    std::vector<Vec3> points;
    points.reserve(model.vertices.size());
    for (const Model::Vertex& vertex : model.vertices) {
        points.push_back(_projection.project(vertex.position));
    }
    for (std::size_t index = 0; index < model.triangles.size(); ++index) {
        const auto& [corners, solid] = model.triangles[index];
        if (role != Role::ShadowCaster || model.solids[solid].finish != Finish::Glowing) {
            // The index refers to this model's triangles alone, so a buffer should have one
            // subject.
            fill(points[corners[0]], points[corners[1]], points[corners[2]],
                 role == Role::Subject ? static_cast<int>(index) : NONE);
        }
    }
}

void DepthBuffer::fill(Vec3 a, Vec3 b, Vec3 c, int triangle) {
    const double area = signedArea(a, b, c);
    // A triangle seen edge-on covers no sample and would make the division below blow up.
    if (std::abs(area) < 1e-6) {
        return;
    }
    // Samples are taken at centres: corners from 2.3 to 5.8 give columns 2 to 5.
    const int left = std::max(0, floorToInt(std::min({a.x, b.x, c.x}) + 0.5));
    const int right = std::min(_width - 1, floorToInt(std::max({a.x, b.x, c.x}) - 0.5));
    const int top = std::max(0, floorToInt(std::min({a.y, b.y, c.y}) + 0.5));
    const int bottom = std::min(_height - 1, floorToInt(std::max({a.y, b.y, c.y}) - 0.5));

    // A little slack, so that no sample slips through the seam between two triangles.
    constexpr double SLACK = -1e-7;
    const double inverse = 1 / area;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const Vec3 point(x + 0.5, y + 0.5, 0);
            // Dividing by the signed area makes the weights positive inside for either winding, so
            // back faces are filled too.
            const double u = signedArea(b, c, point) * inverse;
            const double v = signedArea(c, a, point) * inverse;
            if (u < SLACK || v < SLACK || 1 - u - v < SLACK) {
                continue;
            }
            const auto depth = static_cast<float>(a.z * u + b.z * v + c.z * (1 - u - v));
            Sample& sample = _samples[static_cast<std::size_t>(y) * _width + x];
            // On equal depth the surface drawn first stays.
            if (depth > sample.depth) {
                sample = {depth, triangle};
            }
        }
    }
}

} // namespace tavrenn::content

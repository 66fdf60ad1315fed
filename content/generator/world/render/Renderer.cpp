/*
 * Renders a model to an image with shading, shadows, outlines and soft folds. `expose` crops the
 * camera to the pixels the model can reach, and a `Shot` then fills two depth buffers, one seen
 * from the sun and one from the camera. For each pixel, `picture` averages a block of samples: a
 * covered sample is rebuilt from its triangle and lit, while an empty one may take the outline's
 * colour. Larger depths are nearer the viewer, or the sun in its own buffer. Ground shadow is
 * drawn and blurred before the picture goes on top.
 */
#include "world/render/Renderer.h"

#include "world/render/DepthBuffer.h"

namespace tavrenn::content {
namespace {

/// Each pixel is the mean of this many samples across and down.
constexpr int SAMPLES = 3;
constexpr double SHADOW_OPACITY = 0.36;
constexpr Color SHADOW_COLOR = rgb(0x14281E);

/// On the map the sun stands high, which keeps shadows short. Whatever floats free of the ground
/// is lit more from the front, as a portrait is.
Vec3 sunFor(const Camera& camera) {
    return unit(camera.grounded ? Vec3(-0.1, 0.72, 1) : Vec3(0.22, 1, 1));
}

Projection projectionOf(const Camera& camera, double samplesPerPixel) {
    // Makes the direction towards the camera a unit vector split evenly between x and y, so the
    // tilt must lie between -1 and 1. A tilt of 0.6 gives 0.57 for each. The view is then
    // diagonal, and the factor of sqrt 2 in the scale makes up for the shortening of the x and y
    // axes across the picture.
    const double level = std::sqrt((1 - camera.tilt * camera.tilt) / 2);
    return {{level, level, camera.tilt},
            std::numbers::sqrt2 * camera.zoom * samplesPerPixel,
            camera.origin * samplesPerPixel};
}

/// The scene as the sun sees it: whatever it does not see lies in shadow.
class Sunlight {
public:
    Sunlight(const Model& model, const Model& scenery, const Camera& camera)
        : _buffer(bufferAround(model, sunFor(camera), 1.6 * camera.zoom)) {
        _buffer.draw(model, DepthBuffer::Role::ShadowCaster);
        _buffer.draw(scenery, DepthBuffer::Role::ShadowCaster);
    }

    Vec3 direction() const { return _buffer.projection().toward; }

    /// From 0 in full shadow to 1 in full sun.
    double at(Vec3 position, Vec3 normal) const {
        // Stepping off the surface keeps it from shadowing itself.
        const double step = 2 / _buffer.projection().scale;
        const Vec3 point = _buffer.projection().project(position + normal * step);
        const int x = floorToInt(point.x - 0.5);
        const int y = floorToInt(point.y - 0.5);
        const auto row = [&](int r) {
            // Each of the four nearest pixels is compared first and the answers are blended
            // afterwards. Blending depths instead would invent a surface between two separate
            // ones. A point a quarter of the way from a lit pixel to a shaded one gets 0.75.
            const double left = _buffer.at(x, r).depth < point.z ? 1 : 0;
            const double right = _buffer.at(x + 1, r).depth < point.z ? 1 : 0;
            return left + (right - left) * (point.x - 0.5 - x);
        };
        const double upper = row(y);
        return upper + (row(y + 1) - upper) * (point.y - 0.5 - y);
    }

private:
    static DepthBuffer bufferAround(const Model& model, Vec3 sun, double scale) {
        // The first measurement uses a zero origin. Moving the origin by 4 less the left and top
        // edges then leaves a border of about four pixels around the model.
        const Extent extent = extentOf(model, {sun, scale, {}});
        return {{sun, scale, {4 - extent.left, 4 - extent.top}},
                floorToInt(extent.width()) + 8,
                floorToInt(extent.height()) + 8};
    }

    DepthBuffer _buffer;
};

/// The pixels that the model, its outline and its shadow can touch.
PixelRect reachOf(const Model& model, const Camera& camera) {
    const Projection projection = projectionOf(camera, 1);
    Extent extent = extentOf(model, projection);
    if (camera.grounded) {
        const Vec3 sun = sunFor(camera);
        for (const Model::Vertex& vertex : model.vertices) {
            // Slides the vertex along the sun's ray down to height 0. At height 10 under the
            // grounded sun, it moves by 1 in x and -7.2 in y. The corners are enough, since a
            // triangle's shadow lies within the shadows of its corners.
            extent.include(projection.project(vertex.position - sun * (vertex.position.z / sun.z)));
        }
    }
    const int margin = floorToInt(camera.outline) + 2;
    const int left = std::clamp(floorToInt(extent.left) - margin, 0, camera.width);
    const int top = std::clamp(floorToInt(extent.top) - margin, 0, camera.height);
    // The right and bottom edges are clamped no lower than the left and top, so a model outside
    // the picture gives an empty rectangle and never a negative size.
    return {left, top, std::clamp(floorToInt(extent.right) + margin, left, camera.width) - left,
            std::clamp(floorToInt(extent.bottom) + margin, top, camera.height) - top};
}

Camera croppedTo(Camera camera, PixelRect rect) {
    // Shifting the origin keeps each point on the same picture pixel once the crop is drawn back
    // at the rectangle's corner.
    camera.origin = camera.origin + Vec2(-rect.x, -rect.y);
    camera.width = rect.width;
    camera.height = rect.height;
    return camera;
}

/// One exposure of a model.
class Shot {
public:
    // Scenery is needed only while the buffers are filled, so no reference to it is kept. The
    // model is read again for every sample and must outlive the shot.
    Shot(const Model& model, const Model& scenery, const Camera& camera)
        : _model(model),
          _camera(camera),
          _sunlight(model, scenery, camera),
          _buffer(projectionOf(camera, SAMPLES), camera.width * SAMPLES, camera.height * SAMPLES),
          _glint(unit(_sunlight.direction() + _buffer.projection().toward)) {
        if (camera.grounded) {
            _buffer.addGround();
        }
        _buffer.draw(scenery, DepthBuffer::Role::Obstacle);
        _buffer.draw(model, DepthBuffer::Role::Subject);
        for (int step = 0; step < 12; ++step) {
            // The offsets are in samples, rounded to the nearest. An outline of 0 puts them all on
            // the sample itself, so no outline appears.
            const Vec2 offset = polar(camera.outline * SAMPLES, step / 12.0);
            _outlineRing.push_back({floorToInt(offset.x + 0.5), floorToInt(offset.y + 0.5)});
        }
    }

    Image picture() const {
        Image image(_camera.width, _camera.height);
        for (int y = 0; y < _camera.height; ++y) {
            for (int x = 0; x < _camera.width; ++x) {
                image.setColor(x, y, pixel(x, y));
            }
        }
        return image;
    }

    Image groundShadow() const {
        Image image(_camera.width, _camera.height);
        const Projection& view = _buffer.projection();
        for (int y = 0; y < _camera.height; ++y) {
            for (int x = 0; x < _camera.width; ++x) {
                // One reading at the pixel's centre is enough here, since the shadow is blurred
                // later.
                const Vec2 sample = Vec2(x + 0.5, y + 0.5) * SAMPLES;
                const Vec3 point =
                    view.unproject(sample.x, sample.y, view.groundDepth(sample.x, sample.y));
                // The zero normal means no step off the surface. The ground is not drawn into the
                // sun's buffer, so it cannot shadow itself.
                const double shade = 1 - _sunlight.at(point, {});
                image.setColor(x, y, faded(SHADOW_COLOR, shade * SHADOW_OPACITY));
            }
        }
        return image;
    }

private:
    struct Offset {
        int x;
        int y;
    };

    // The number indexes the model's own triangles, so a sample must be checked against `NONE`
    // first.
    const Model::Triangle& triangleOf(DepthBuffer::Sample sample) const {
        return _model.triangles[static_cast<std::size_t>(sample.triangle)];
    }

    const Material& materialOf(DepthBuffer::Sample sample) const {
        return _model.solids[triangleOf(sample).solid];
    }

    Color pixel(int pixelX, int pixelY) const {
        Color sum{0, 0, 0, 0};
        // Occlusion changes slowly, so one reading serves a pixel's samples at a like depth.
        double openness = 1;
        // Starting from `FAR` makes the first covered sample take a reading.
        float readAt = DepthBuffer::FAR;
        for (int index = 0; index < SAMPLES * SAMPLES; ++index) {
            const int x = pixelX * SAMPLES + index % SAMPLES;
            const int y = pixelY * SAMPLES + index / SAMPLES;
            const DepthBuffer::Sample sample = _buffer.at(x, y);
            Color color;
            if (sample.triangle == DepthBuffer::NONE) {
                color = silhouetteAt(x, y);
            } else {
                if (std::abs(sample.depth - readAt) > 2) {
                    openness = opennessAt(x, y);
                    readAt = sample.depth;
                }
                color = toned(shade(surfaceAt(x, y), materialOf(sample), openness), -inkAt(x, y));
            }
            // Colours are weighted by their alpha, so clear samples do not darken an edge. Three
            // opaque red samples out of nine give pure red at an alpha of one third.
            sum = {sum.r + color.r * color.a, sum.g + color.g * color.a, sum.b + color.b * color.a,
                   sum.a + color.a};
        }
        // A wholly clear pixel has no weight to divide by.
        if (sum.a == 0) {
            return sum;
        }
        return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (SAMPLES * SAMPLES)};
    }

    /// The outline's colour at an empty sample next to the model; clear elsewhere.
    Color silhouetteAt(int x, int y) const {
        const float depth = _buffer.at(x, y).depth;
        for (const Offset offset : _outlineRing) {
            const DepthBuffer::Sample near = _buffer.at(x + offset.x, y + offset.y);
            // The outline may also cover something up to 1.5 nearer than the model, so it survives
            // where the model touches its surroundings.
            if (near.triangle != DepthBuffer::NONE && near.depth > depth - 1.5F) {
                const Material& material = materialOf(near);
                return material.finish == Finish::Glowing
                           ? faded(material.color, 0.45)
                           : blend(palette::INK, material.color, 0.14);
            }
        }
        return {0, 0, 0, 0};
    }

    /// How dark the line is that another solid's edge draws on this sample.
    double inkAt(int x, int y) const {
        const DepthBuffer::Sample sample = _buffer.at(x, y);
        const int reach = floorToInt(_camera.outline * SAMPLES * 0.65);
        double ink = 0;
        for (const Offset step : {Offset{reach, 0}, {-reach, 0}, {0, reach}, {0, -reach}}) {
            const DepthBuffer::Sample near = _buffer.at(x + step.x, y + step.y);
            // Only the farther of two solids takes the line, which keeps it from being drawn on
            // both sides of the edge. It starts at 0.18 for a slight step and reaches 0.68 once
            // the gap is 4.
            if (near.triangle != DepthBuffer::NONE && near.depth > sample.depth &&
                triangleOf(near).solid != triangleOf(sample).solid &&
                materialOf(near).finish != Finish::Glowing) {
                ink = std::max(ink, 0.18 + 0.5 * ramp(0.6, 4, near.depth - sample.depth));
            }
        }
        return ink;
    }

    /// How much sky a sample sees. A point deeper than the midpoint of two opposite neighbours
    /// lies in a fold, whereas on a flat slope the two cancel out.
    double opennessAt(int x, int y) const {
        static constexpr std::array<Offset, 8> SPOKES{
            {{2, 0}, {0, 2}, {3, 3}, {3, -3}, {6, 2}, {-2, 6}, {7, -4}, {4, 7}}};
        const double depth = _buffer.at(x, y).depth;
        // The square root lets the reach grow more slowly than the zoom: a zoom of 4 doubles the
        // stride from 3 samples to 6.
        const int stride = floorToInt(SAMPLES * std::sqrt(_camera.zoom));
        double fold = 0;
        for (const Offset spoke : SPOKES) {
            const double one = _buffer.at(x + spoke.x * stride, y + spoke.y * stride).depth;
            const double other = _buffer.at(x - spoke.x * stride, y - spoke.y * stride).depth;
            // Neighbours at 8 and 12 around a depth of 10 cancel out, while 14 and 10 give a rise
            // of 2.
            const double rise = (one + other) / 2 - depth;
            // The second ramp fades the effect between 8 and 20, where the neighbours are more
            // likely a separate thing in front than the walls of a fold.
            fold += ramp(0.1, 2.5, rise) * ramp(20, 8, rise);
        }
        // Even a fold along every spoke leaves half of the sky light.
        return 1 - 0.5 * fold / SPOKES.size();
    }

    // Rebuilds position, normal and pattern coordinates from the triangle's corners, weighting
    // each corner by the area opposite it. Dividing by the signed total makes the weights
    // independent of the corners' order.
    Model::Vertex surfaceAt(int x, int y) const {
        const Projection& view = _buffer.projection();
        const auto& corners = triangleOf(_buffer.at(x, y)).corners;
        const Model::Vertex& a = _model.vertices[corners[0]];
        const Model::Vertex& b = _model.vertices[corners[1]];
        const Model::Vertex& c = _model.vertices[corners[2]];
        const Vec3 pa = view.project(a.position);
        const Vec3 pb = view.project(b.position);
        const Vec3 pc = view.project(c.position);
        const Vec3 point(x + 0.5, y + 0.5, 0);
        const double inverse = 1 / signedArea(pa, pb, pc);
        const double u = signedArea(pb, pc, point) * inverse;
        const double v = signedArea(pc, pa, point) * inverse;
        const double w = 1 - u - v;

        // Solids have no winding order: the side in view is the outside.
        const Vec3 facing = cross(b.position - a.position, c.position - a.position);
        const Vec3 normal = unit(a.normal * u + b.normal * v + c.normal * w);
        // The product is negative when the blended normal points to the side of the triangle that
        // is turned away from the camera. This also rights the normals of mirrored pens and of the
        // bottom faces of lofted solids.
        const bool reversed = dot(facing, view.toward) * dot(facing, normal) < 0;
        return {a.position * u + b.position * v + c.position * w, reversed ? normal * -1 : normal,
                a.surface * u + b.surface * v + c.surface * w};
    }

    Color shade(const Model::Vertex& point, const Material& material, double openness) const {
        const Color base = material.colorAt(point.surface);
        const Vec3 normal = point.normal;
        const double headOn = dot(normal, _buffer.projection().toward);
        if (material.finish == Finish::Glowing) {
            // Overexposing the core turns orange to yellow and blue to white, as a hot thing looks.
            const auto gain = static_cast<float>(1 + 0.7 * ramp(0.55, 1, headOn));
            return {std::min(1.0F, base.r * gain), std::min(1.0F, base.g * gain),
                    std::min(1.0F, base.b * gain)};
        }

        const double unshadowed = _sunlight.at(point.position, normal);
        // Starting below zero lets light wrap slightly past the edge of the lit side, and it is
        // already full at 0.8.
        const double sun = ramp(-0.15, 0.8, dot(normal, _sunlight.direction())) * unshadowed;
        const double sky = (0.74 + 0.06 * normal.y) * openness;
        const auto lit = [&](float channel, double skyTint, double sunTint) {
            return static_cast<float>(std::min(1.0, channel * (sky * skyTint + sun * sunTint)));
        };
        // Sunlight is warm and the sky is bluish. An open, level surface multiplies red by 1.11
        // and blue by 1.00 in full sun, but by 0.73 and 0.78 in shadow.
        Color color{lit(base.r, 0.98, 0.38), lit(base.g, 0.95, 0.38), lit(base.b, 1.06, 0.22)};

        const double glint = dot(normal, _glint);
        if (material.finish == Finish::Metal) {
            // Metal gets a broad sheen near the mirror angle and darkens away from it, even in
            // shadow.
            color = toned(color, 0.34 * ramp(0.78, 0.98, glint) - 0.1 * ramp(0.6, 0.2, glint));
        }
        if (material.finish != Finish::Matte) {
            // The tight highlight on glossy and metal surfaces reflects the sun itself, so it
            // disappears in shadow.
            color = toned(color, 0.65 * ramp(0.955, 0.985, glint) * unshadowed);
        }
        return color;
    }

    const Model& _model;
    // Held by value because the cropped camera passed in is a temporary.
    Camera _camera;
    // This and `_buffer` must be declared before `_glint`, whose initializer reads them both.
    Sunlight _sunlight;
    DepthBuffer _buffer;
    /// The normal of a surface that mirrors the sun into the camera.
    Vec3 _glint;
    std::vector<Offset> _outlineRing;
};

Image expose(const Model& model, const Model& scenery, const Camera& camera, bool withShadow) {
    Image image(camera.width, camera.height);
    // Without vertices there is no extent to measure, so the image stays clear.
    if (model.vertices.empty()) {
        return image;
    }
    const PixelRect reach = reachOf(model, camera);
    const Shot shot(model, scenery, croppedTo(camera, reach));
    Canvas canvas(image);
    if (withShadow) {
        canvas.draw(shot.groundShadow(), reach.x, reach.y);
        const Image soft = image.blurred(2);
        // Replaces the sharp shadow with the blurred one. Painting over it would leave the hard
        // edge showing beneath, and the picture then needs the normal operator back in order to
        // blend.
        cairo_set_operator(canvas, CAIRO_OPERATOR_SOURCE);
        canvas.draw(soft, 0, 0);
        cairo_set_operator(canvas, CAIRO_OPERATOR_OVER);
    }
    canvas.draw(shot.picture(), reach.x, reach.y);
    return image;
}

} // namespace

// Measures the model at zoom 1 from a zero origin, then scales and centres that extent, which must
// not be zero in either direction. In a 100 by 100 picture with margin 10, an extent of -10 to 30
// by 0 to 20 allows zooms of 2 and 4. The smaller one wins, and an x origin of 30 places the model
// from 10 to 90.
Camera Camera::fittedTo(const Model& model, double margin) const {
    Camera camera = *this;
    camera.origin = {};
    camera.zoom = 1;
    const Extent extent = extentOf(model, projectionOf(camera, 1));
    camera.zoom =
        std::min((width - 2 * margin) / extent.width(), (height - 2 * margin) / extent.height());
    camera.origin = {(width - (extent.left + extent.right) * camera.zoom) / 2,
                     (height - (extent.top + extent.bottom) * camera.zoom) / 2};
    return camera;
}

Image render(const Model& model, const Camera& camera) {
    return expose(model, {}, camera, camera.grounded);
}

Image renderOverlay(const Model& model, const Model& scenery, const Camera& camera) {
    // Scenery hides and shades the model but does not appear in the image, and no ground shadow is
    // drawn.
    return expose(model, scenery, camera, false);
}

} // namespace tavrenn::content

#pragma once

#include "common/Image.h"
#include "world/render/Model.h"

namespace tavrenn::content {

/// How a model is framed. The defaults give the map's own 10:7 projection.
struct Camera {
    int width = 0;
    int height = 0;
    /// Where the model's origin lands in the picture.
    Vec2 origin;
    double zoom = 1;
    /// The sine of the angle at which the camera looks down.
    double tilt = 0.7;
    /// The width of the dark line round the silhouette, in pixels.
    double outline = 1.2;
    /// Whether the model stands on ground, which hides what is below it and takes its shadow.
    bool grounded = true;

    /// This camera, zoomed and shifted so that the model fills the picture but for a margin.
    Camera fittedTo(const Model& model, double margin) const;
};

/// Draws a model in the game's one style: sun from the upper left, soft shadows, inked edges.
Image render(const Model& model, const Camera& camera);

/// Draws only what `model` adds to the picture of `scenery`, which hides and shades it.
Image renderOverlay(const Model& model, const Model& scenery, const Camera& camera);

} // namespace tavrenn::content

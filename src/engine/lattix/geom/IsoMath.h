#pragma once

#include "engine/lattix/geom/Pt.h"

#include <memory>

namespace tavrenn {

class IAxonometricTransformation;

/// Converts between iso space and the coordinates of a scene's display container, before the
/// view's pan and zoom.
namespace IsoMath {

[[nodiscard]] Pt isoToScreen(Pt iso);
/// The iso point at height `screen.z` that shows at (`screen.x`, `screen.y`).
[[nodiscard]] Pt screenToIso(Pt screen);

const IAxonometricTransformation& transformationObject();
/// Replaces the projection; null restores the plain 10:7 one.
void setTransformationObject(std::shared_ptr<const IAxonometricTransformation> transformation);

} // namespace IsoMath

} // namespace tavrenn

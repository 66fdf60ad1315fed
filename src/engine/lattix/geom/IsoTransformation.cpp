/*
 * Projects iso points onto the screen and back with two scale factors fixed at construction;
 * either conversion undoes the other.
 */
#include "engine/lattix/geom/IsoTransformation.h"

namespace tavrenn {

DefaultIsometricTransformation::DefaultIsometricTransformation(bool projectAxes,
                                                               bool maintainZAxisRatio)
    : _groundScale(projectAxes ? AXIAL_PROJECTION : 1),
      _heightScale(maintainZAxisRatio && !projectAxes ? AXIAL_PROJECTION : 1) {}

Pt DefaultIsometricTransformation::screenToSpace(Pt screen) const {
    const double x = screen.x * 0.5 + screen.y * 0.5 * RATIO + screen.z * 0.5 * RATIO;
    const double y = screen.y * 0.5 * RATIO - screen.x * 0.5 + screen.z * 0.5 * RATIO;
    return {x / _groundScale, y / _groundScale, screen.z * _heightScale};
}

Pt DefaultIsometricTransformation::spaceToScreen(Pt iso) const {
    const double x = iso.x * _groundScale;
    const double y = iso.y * _groundScale;
    const double z = iso.z / _heightScale;
    // The height travels along in `z`, since the way back needs it: (10, 0, 0) gives (10, 7, 0),
    // which leads back to x = 5 + 5 and y = 5 - 5.
    return {x - y, (x + y) / RATIO - z, z};
}

} // namespace tavrenn

#pragma once

#include "engine/lattix/geom/Pt.h"

namespace tavrenn {

/// A projection between iso space and the screen.
class IAxonometricTransformation {
public:
    virtual ~IAxonometricTransformation() = default;

    /// The iso point at height `screen.z` that shows at (`screen.x`, `screen.y`).
    virtual Pt screenToSpace(Pt screen) const = 0;
    virtual Pt spaceToScreen(Pt iso) const = 0;
};

/// The 10:7 projection: an iso pixel along x goes 1 right and 0.7 down, along y 1 left and 0.7
/// down, and a pixel of height goes 1 up.
class DefaultIsometricTransformation final : public IAxonometricTransformation {
public:
    static constexpr double RATIO = 10.0 / 7.0;
    /// cos(atan(0.7)), the foreshortening of an axis unit.
    static constexpr double AXIAL_PROJECTION = 0.8192319205190405;

    /// `projectAxes` foreshortens the ground axes; failing that, `maintainZAxisRatio` stretches
    /// heights by the same amount instead.
    explicit DefaultIsometricTransformation(bool projectAxes = false,
                                            bool maintainZAxisRatio = false);

    Pt screenToSpace(Pt screen) const override;
    Pt spaceToScreen(Pt iso) const override;

private:
    double _groundScale;
    double _heightScale;
};

} // namespace tavrenn

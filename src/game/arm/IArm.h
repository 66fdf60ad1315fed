#pragma once

#include "platform/core/Callback.h"
#include "platform/display/Geometry.h"

#include <string_view>

namespace tavrenn {

class IsoMapEntity;

/// What carries a blow from a troop, a tower or a trap. When its damage lands it hands itself to
/// each victim, which reads `hurtValue`.
class IArm {
public:
    virtual ~IArm() = default;

    /// Launches from a point in the map's screen coordinates. Only the arrow family calls `onOver`,
    /// as the shot lands and before the damage.
    virtual void fire(Point from, IsoMapEntity& shooter, IsoMapEntity& target, int damage,
                      Callback onOver = {}) = 0;

    /// The key of its kind.
    virtual std::string_view type() const = 0;
    /// Busy with a shot, and so not to be handed out.
    virtual bool isActive() const = 0;
    /// The size of the blow being delivered. It may differ between the victims of one shot, and a
    /// negative one heals.
    virtual int hurtValue() const = 0;
    /// Ends the shot: the weapon leaves the stage and is free again.
    virtual void destroy() = 0;
};

} // namespace tavrenn

#pragma once

#include "engine/iso/map/GridPoint.h"
#include "platform/core/Object.h"

namespace tavrenn {

class IsoMapEntity;

/// A troop's order: what to attack, or for a healer whom to heal. It may name nothing.
struct HeroCommand {
    Weak<IsoMapEntity> attackedObj{};
    /// The cell to attack from. Only a replay sets it: in a live battle the troop chooses.
    GridPoint attackGrid{};
};

} // namespace tavrenn

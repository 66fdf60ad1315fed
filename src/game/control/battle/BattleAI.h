#pragma once

#include "engine/iso/map/GridPoint.h"
#include "platform/core/Object.h"

namespace tavrenn {

class IsoHeroCharacter;
class IsoMapEntity;

/// The rules by which a troop decides what to attack and from where. They run when a troop changes
/// its target, never every frame.
namespace BattleAI {

/// Forgets the targets chosen in the last battle.
void reset();

/// What the troop goes for next, by its kind: a building, a wall, for a healer a hurt troop, or
/// null. `lostTarget` is the data id of the target that it has just lost: all that lose it at once
/// ask at once, and those of one kind on one cell share an answer.
Ref<IsoMapEntity> getHeroAttackingTarget(const IsoHeroCharacter& troop, int lostTarget = 0);

/// The cell from which the troop attacks; always on the map. When no free cell touches the target,
/// the nearest thing in the way becomes the target of the troop's command.
GridPoint getAttackPoint(IsoHeroCharacter& troop, const IsoMapEntity& target);

/// The nearest standing wall on a stepped line from the troop to the target, or else the target.
Ref<IsoMapEntity> dealWall(const IsoHeroCharacter& troop, IsoMapEntity& target);

/// The distance between the centres of two footprints, in iso pixels.
double getCenterDis(const IsoMapEntity& a, const IsoMapEntity& b);

/// The nearest other troop, or null.
Ref<IsoHeroCharacter> getHeroFollowedTarget(const IsoHeroCharacter& troop);

} // namespace BattleAI

} // namespace tavrenn

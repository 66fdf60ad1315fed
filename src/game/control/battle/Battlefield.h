#pragma once

#include "engine/lattix/geom/Pt.h"
#include "platform/display/Geometry.h"

namespace tavrenn {

class Container;
class IsoMapEntity;

/// What troops, towers and weapons all need to know of the map that they fight on. Points are in
/// the screen coordinates of the map's scenes.
namespace Battlefield {

/// Whether the player is attacking, and whether an old attack is being played back.
bool isLiveBattle();
bool isReplay();

/// How many times faster than life the fight runs: 1, except in a replay.
int speed();
/// The milliseconds between two blows, for a record's `firePs`, at the given speed.
int firingInterval(double firePs, int speed = 1);

/// Where the entity stands: the top corner of its footprint, lowered by half of its length.
Point groundPoint(const IsoMapEntity& entity);
/// The middle of its footprint, and where that shows.
Pt isoCentre(const IsoMapEntity& entity);
Point centrePoint(const IsoMapEntity& entity);

/// Where bullets fly, among the effects.
Container& effectLayer();
/// Where arrows and lightning show, over everything else.
Container& missileLayer();

/// Whether it is a building, wall or troop that is on the map and has health left.
bool isStanding(const IsoMapEntity* entity);
/// A storage of coin or oil, as against a camp.
bool isStorage(const IsoMapEntity& entity);

} // namespace Battlefield

} // namespace tavrenn

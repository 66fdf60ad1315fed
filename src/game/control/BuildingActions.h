#pragma once

#include "platform/core/Object.h"

namespace tavrenn {

class PlayerBuilding;

/// What the player can do with a building of the home base. Time passes while a question is on
/// screen, so every action looks at the building again before it changes anything.
namespace BuildingActions {

/// Whether it stands on the home map, and the server knows it.
bool isOnHomeMap(const PlayerBuilding& building);
/// Whether a builder is constructing, upgrading or clearing it.
bool hasRunningJob(const PlayerBuilding& building);
/// Whether it has no job: neither a running one, nor one that the ticker has yet to settle.
bool isAtRest(const PlayerBuilding& building);
/// Whether it is at rest and has a higher level, whatever the town hall allows.
bool canUpgrade(const PlayerBuilding& building);
bool canCollect(const PlayerBuilding& building);

// These open a window.
void showInfo(const Ref<PlayerBuilding>& building);
void showUpgrade(const Ref<PlayerBuilding>& building);
void showTraining(const Ref<PlayerBuilding>& barrack);

// These ask first.
void speedUp(const Ref<PlayerBuilding>& building);
void cancelJob(const Ref<PlayerBuilding>& building);
void sell(const Ref<PlayerBuilding>& trap);

// These act at once, or say what is lacking.
void startUpgrade(const Ref<PlayerBuilding>& building);
void clearGarbage(const Ref<PlayerBuilding>& garbage);
void collect(const Ref<PlayerBuilding>& producer);

} // namespace BuildingActions
} // namespace tavrenn

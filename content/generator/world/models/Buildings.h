#pragma once

#include "world/models/Style.h"
#include "world/render/Model.h"

/// Everything that stands on the map, each drawn about the centre of its footprint.
///
/// A building's moving parts are a model of their own, which the game lays over the body. They
/// take a `phase` that runs from 0 to 1 through one loop.
namespace tavrenn::content::buildings {

void senate(const Pen& pen, const Style& style);
void senateFlag(const Pen& pen, const Style& style, double phase);
void workerHut(const Pen& pen, const Style& style);
void barrack(const Pen& pen, const Style& style);
void barrackFlag(const Pen& pen, const Style& style, double phase);
void camp(const Pen& pen, const Style& style);
void campFlag(const Pen& pen, const Style& style, double phase);

void goldMine(const Pen& pen, const Style& style);
void mineCart(const Pen& pen, const Style& style, double phase);
void oilWell(const Pen& pen, const Style& style);
void oilPump(const Pen& pen, const Style& style, double phase);
/// The storages keep one vessel at every level, because one picture of the contents serves all.
void goldStorage(const Pen& pen, const Style& style);
void storedGold(const Pen& pen, double fill);
void oilStorage(const Pen& pen, const Style& style);
void storedOil(const Pen& pen, double fill);

/// Where a tower's weapon points, as an angle on the ground, and how hard it is kicking, 0 to 1.
struct Aim {
    double heading = 0;
    double recoil = 0;
};

/// The game stands a tower's archers at this height, whatever its level.
inline constexpr double ARCHER_DECK = 48;

void gunPlatform(const Pen& pen, const Style& style);
void cannon(const Pen& pen, const Style& style, Aim aim);
void repeater(const Pen& pen, const Style& style, Aim aim);
void arrowTower(const Pen& pen, const Style& style);
void watchtower(const Pen& pen, const Style& style);
void watchingEye(const Pen& pen, const Style& style, Aim aim);
void rocketPad(const Pen& pen, const Style& style);
void rockets(const Pen& pen, const Style& style, Aim aim);
void furnace(const Pen& pen, const Style& style);
void crucible(const Pen& pen, const Style& style, Aim aim);
void coil(const Pen& pen, const Style& style);
void coilCrown(const Pen& pen, const Style& style, Aim aim);
void wallPost(const Pen& pen, const Style& style);
/// The stretch of wall from a post to the one in the cell at x - 1.
void wallSpan(const Pen& pen, const Style& style);
void trap(const Pen& pen, const Style& style);
void trapFuse(const Pen& pen, const Style& style, double phase);

void oak(const Pen& pen, Color leaves, int seed);
void pine(const Pen& pen, Color needles);
void boulders(const Pen& pen, int seed);
void gravestone(const Pen& pen);
void ruin(const Pen& pen, bool oily);

} // namespace tavrenn::content::buildings

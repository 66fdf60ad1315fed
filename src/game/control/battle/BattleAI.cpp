#include "game/control/battle/BattleAI.h"

#include "engine/iso/map/Tile.h"
#include "game/control/area/IsoHeroManager.h"
#include "game/control/battle/Battlefield.h"
#include "game/view/iso/GameIsoPlayerDefenceBuilding.h"
#include "game/view/iso/GameIsoPlayerWall.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/character/IsoHeroCharacter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tavrenn::BattleAI {

namespace {

using enum HeroType;

/// How many cells from its target a shooter stands.
constexpr int STAND_OFF = 3;

/// The answers given to the troops that lost one target, by kind and cell.
struct TargetCache {
    int lostTarget = 0;
    std::map<std::tuple<HeroType, int, int>, Weak<IsoMapEntity>> targets;
};

int cellDistance(GridPoint a, GridPoint b) {
    return std::abs(a.gridX - b.gridX) + std::abs(a.gridY - b.gridY);
}

// Choosing the target.

/// The nearest candidate that is alive and accepted; among equals, the first.
template <class Entity, class Test>
Ref<Entity> nearest(const IsoMapEntity& troop, const std::vector<Ref<Entity>>& candidates,
                    Test accepts) {
    const Ref<Entity>* best = nullptr;
    double bestDistance = 0;
    for (const auto& candidate : candidates) {
        if (candidate->health() > 0 && accepts(*candidate)) {
            const double distance = getCenterDis(troop, *candidate);
            if (!best || distance < bestDistance) {
                best = &candidate;
                bestDistance = distance;
            }
        }
    }
    return best ? *best : nullptr;
}

bool isAny(const IsoMapEntity&) {
    return true;
}

bool isTower(const IsoBuilding& building) {
    return building.model()->type() == BuildingType::Defence;
}

Ref<IsoBuilding> findWallOrBuilding(int dataid) {
    for (const auto& wall : GameMap::instance().wallProps()) {
        if (wall->model()->dataid() == dataid) {
            return wall;
        }
    }
    return GameMap::instance().getBuildingById(dataid);
}

// Each rule has the number of the first kind of troop that follows it.

/// The nearest building.
Ref<IsoMapEntity> deal1(const IsoHeroCharacter& troop) {
    return nearest(troop, GameMap::instance().buildings(), isAny);
}

/// The nearest storage, while one stands.
Ref<IsoMapEntity> deal3(const IsoHeroCharacter& troop) {
    const auto storage = nearest(troop, GameMap::instance().buildings(), Battlefield::isStorage);
    return storage ? storage : deal1(troop);
}

/// The nearest tower, while one stands.
Ref<IsoMapEntity> deal4(const IsoHeroCharacter& troop) {
    const auto tower = nearest(troop, GameMap::instance().buildings(), isTower);
    return tower ? tower : deal1(troop);
}

/// The nearest wall, while one stands; first of all along the line of the target that was lost.
Ref<IsoMapEntity> deal5(const IsoHeroCharacter& troop, int lostTarget) {
    const auto& walls = GameMap::instance().wallProps();
    if (const auto lost = lostTarget != 0 ? findWallOrBuilding(lostTarget) : nullptr) {
        const bool alongRow = lost->gridY() == troop.gridY() && lost->gridX() != troop.gridX();
        const auto isInLine = [&](const IsoMapEntity& wall) {
            return alongRow ? wall.gridY() == troop.gridY() : wall.gridX() == troop.gridX();
        };
        if (auto wall = nearest(troop, walls, isInLine)) {
            return wall;
        }
    }
    const auto wall = nearest(troop, walls, isAny);
    return wall ? wall : deal1(troop);
}

Ref<IsoMapEntity> getMinDisHurtedHero(const IsoHeroCharacter& healer) {
    return nearest(healer, IsoHeroManager::instance().hurtedHeros(),
                   std::mem_fn(&IsoHeroCharacter::isHurted));
}

Ref<IsoMapEntity> chooseTarget(const IsoHeroCharacter& troop, int lostTarget) {
    switch (troop.heroType()) {
    case HERO_TYPE_Greedykid:
        return deal3(troop);
    case HERO_TYPE_Cyclops:
    case HERO_TYPE_balloon:
        return deal4(troop);
    case HERO_TYPE_Wallsvandals:
        return deal5(troop, lostTarget);
    case HERO_TYPE_BrightAngel:
        return getMinDisHurtedHero(troop);
    default:
        return deal1(troop);
    }
}

// Choosing the cell.

/// The tiles of the entity's footprint and of a margin round it, column by column, leaving out the
/// map's last `border` columns and rows.
std::vector<Tile*> tilesAround(const IsoMapEntity& entity, int margin, int border = 0) {
    GameMap& map = GameMap::instance();
    const int endX =
        std::min(entity.gridX() + entity.gridWidth() + margin, map.gridWidth() - border);
    const int endY =
        std::min(entity.gridY() + entity.gridLength() + margin, map.gridLength() - border);
    std::vector<Tile*> tiles;
    for (int x = std::max(0, entity.gridX() - margin); x < endX; ++x) {
        for (int y = std::max(0, entity.gridY() - margin); y < endY; ++y) {
            tiles.push_back(map.getTileAt(x, y));
        }
    }
    return tiles;
}

void sortByDistance(std::vector<Tile*>& tiles, GridPoint from) {
    std::ranges::stable_sort(
        tiles, {}, [from](const Tile* tile) { return cellDistance(tile->gridPoint(), from); });
}

bool isBlocked(const Tile* tile) {
    return !tile->isWalkable();
}

/// Where a troop could stand to touch the target. If that is nowhere, the troop turns on the
/// nearest thing in the way, and the answer is for that.
std::vector<Tile*> getOneGridWithWall(IsoHeroCharacter& troop, const IsoMapEntity& target) {
    const int margin = target.gridWidth() == 1 ? 1 : 0;
    std::vector<Tile*> tiles = tilesAround(target, margin);
    if (troop.isHealer() || !std::ranges::all_of(tiles, isBlocked)) {
        return tiles;
    }
    sortByDistance(tiles, troop.gridPoint());
    for (const Tile* tile : tiles) {
        if (IsoMapEntity* blocker = tile->owner()) {
            troop.setTarget(refOf(blocker));
            return tilesAround(*blocker, margin);
        }
    }
    return {};
}

/// Where a troop could stand to shoot at the target.
std::vector<Tile*> getMultiGrid(const IsoMapEntity& target) {
    return tilesAround(target, STAND_OFF, 1);
}

/// One step of the line on which walls are looked for. It never rests: once there, it wavers.
int stepToward(int from, int goal) {
    return from > goal ? from - 1 : from + 1;
}

} // namespace

void reset() {
    single<TargetCache>() = {};
}

Ref<IsoMapEntity> getHeroAttackingTarget(const IsoHeroCharacter& troop, int lostTarget) {
    // Troops of a kind share a data id, so a kept answer would send a healer back to the cured.
    if (lostTarget == 0 || troop.isHealer()) {
        return chooseTarget(troop, 0);
    }
    TargetCache& cache = single<TargetCache>();
    if (cache.lostTarget != lostTarget) {
        cache = {lostTarget, {}};
    }
    Weak<IsoMapEntity>& entry = cache.targets[{troop.heroType(), troop.gridX(), troop.gridY()}];
    Ref<IsoMapEntity> target = entry.lock();
    if (!Battlefield::isStanding(target.get())) {
        entry = target = chooseTarget(troop, lostTarget);
    }
    return target;
}

GridPoint getAttackPoint(IsoHeroCharacter& troop, const IsoMapEntity& target) {
    const GridPoint here = troop.gridPoint();
    const bool shoots =
        troop.heroType() == HERO_TYPE_Marksman || troop.heroType() == HERO_TYPE_Archmage;
    if (shoots && std::abs(here.gridX - target.gridX()) <= STAND_OFF &&
        std::abs(here.gridY - target.gridY()) <= STAND_OFF) {
        return here;
    }
    auto tiles = shoots ? getMultiGrid(target) : getOneGridWithWall(troop, target);
    std::erase_if(tiles, isBlocked);
    if (tiles.empty()) {
        return GameMap::instance().clamp(target.gridPoint());
    }
    // A crowd spreads over as many of the nearest cells as the target is wide.
    sortByDistance(tiles, here);
    const std::size_t spread = troop.playerPet()->id() % std::max(target.gridWidth(), 1);
    return tiles[std::min(spread, tiles.size() - 1)]->gridPoint();
}

Ref<IsoMapEntity> dealWall(const IsoHeroCharacter& troop, IsoMapEntity& target) {
    const GridPoint start = troop.gridPoint();
    const int steps =
        (std::abs(target.gridX() - start.gridX) + 1) * (std::abs(target.gridY() - start.gridY) + 1);
    IsoMapEntity* best = nullptr;
    GridPoint cell = start;
    for (int step = 0; step < steps; ++step) {
        cell = {stepToward(cell.gridX, target.gridX()), stepToward(cell.gridY, target.gridY())};
        if (best && cellDistance(cell, start) >= cellDistance(best->gridPoint(), start)) {
            continue;
        }
        const Tile* tile = GameMap::instance().getTileAt(cell);
        if (IsoMapEntity* owner = tile ? tile->owner() : nullptr; owner && owner->isWall()) {
            best = owner;
        }
    }
    return refOf(best ? best : &target);
}

double getCenterDis(const IsoMapEntity& a, const IsoMapEntity& b) {
    return Pt::distance(Battlefield::isoCentre(a), Battlefield::isoCentre(b));
}

Ref<IsoHeroCharacter> getHeroFollowedTarget(const IsoHeroCharacter& troop) {
    return nearest(troop, IsoHeroManager::instance().heros(),
                   [&troop](const IsoHeroCharacter& other) { return &other != &troop; });
}

} // namespace tavrenn::BattleAI

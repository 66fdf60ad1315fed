/*
 * Replays a stored battle from its two logs. The defence log is cut down to a base that can stand
 * on the map, and the attack log becomes a queue of troops, which is emptied from the front as the
 * battle time passed in advances. A due troop gets its logged targets as commands and then goes
 * through `TroopDeployer::sendIntoBattle`, the same last step that a live drop takes. `start` must
 * fill the queue before it sets the clock, because the clock's first moment comes from the front
 * record.
 */
#include "game/control/battle/RePlayFightingController.h"

#include "engine/astar/AStar.h"
#include "game/control/GameController.h"
#include "game/control/area/IsoHeroManager.h"
#include "game/control/battle/BattleAI.h"
#include "game/control/battle/TroopDeployer.h"
#include "game/control/battle/TroopSheets.h"
#include "game/model/GameObjectManager.h"
#include "game/model/PlayerPet.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/battle/ReplayTimeCTUI.h"
#include "game/view/iso/GameIsoPlayerWall.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/character/TroopKinds.h"
#include "rules/Battle.h"

#include <algorithm>
#include <set>

namespace tavrenn {
namespace {

using Cells = std::set<std::pair<int, int>>;

/// Adds a footprint to the taken cells, if it lies on the map and on none of them.
bool claim(Cells& taken, GridPoint origin, const AbstractStaticMapObject& kind) {
    // The cells are gathered apart from `taken`, so a building refused halfway leaves nothing
    // behind that would block later ones. A 3 by 3 building at (4, 4) claims x 4 to 6 and y 4 to
    // 6.
    Cells footprint;
    for (int x = origin.gridX; x < origin.gridX + kind.iso_width; ++x) {
        for (int y = origin.gridY; y < origin.gridY + kind.iso_length; ++y) {
            if (x >= rules::MAP_SIZE || y >= rules::MAP_SIZE || taken.contains({x, y})) {
                return false;
            }
            footprint.emplace(x, y);
        }
    }
    taken.merge(footprint);
    return true;
}

/// The buildings that exist and have room, at levels that they can have.
DefenceLog plausible(const DefenceLog& log) {
    const Catalogue& catalogue = GameObjectManager::getInstance();
    DefenceLog base;
    Cells taken;
    // Log order decides overlaps: the earlier building keeps its cells and the later one is left
    // out. The loop works on a copy, since the level may change and the entry is then moved.
    for (LoggedBuilding building : log) {
        const auto* kind = catalogue.getBuildingByIdAndType(building.itemid, building.type);
        if (kind && claim(taken, building.cell, *kind)) {
            // A logged level of 12 for a kind that ends at 10 becomes 10. A kind whose `maxLevel`
            // is 0 still allows level 1.
            building.level = std::min(building.level, std::max(kind->maxLevel, 1));
            base.push_back(std::move(building));
        }
    }
    return base;
}

Ref<IsoMapEntity> findTarget(const LoggedTarget& target) {
    // A target without a building type is a hero, so its id is looked up among the troops and not
    // on the map.
    if (target.type == BuildingType::None) {
        return IsoHeroManager::instance().getHeroByDataid(target.id);
    }
    if (target.type != BuildingType::Wall) {
        return GameMap::instance().getBuildingById(target.id);
    }
    // Walls are matched by the data id of their model, and an id that no wall has gives null.
    const auto& walls = GameMap::instance().wallProps();
    const auto wall = std::ranges::find(walls, target.id,
                                        [](const auto& view) { return view->model()->dataid(); });
    return wall != walls.end() ? *wall : nullptr;
}

} // namespace

Value RePlayFightingController::defenderRecord() const {
    return playerRecordOf(plausible(parseDefenceLog(_replayData.defencelog)));
}

void RePlayFightingController::start() {
    AStar::pathCache().clear();
    BattleAI::reset();
    initData(_replayData.attakinglog);

    // The front record counts as the first drop, as nothing here sorts the queue. With a first
    // drop at 5000 the clock starts at 4000, and with no troops it starts at -1000.
    const double firstDrop = _heros.empty() ? 0 : _heros.front().createtime;
    ReplayTimeCTUI& clock = GUI::instance().repalyCutDown();
    clock.addEventListener(ReplayTimeCTUI::isZero, this, &RePlayFightingController::onTimeUp);
    clock.start(TimePeriod(firstDrop - LEAD_IN, _replayData.battletime));
}

void RePlayFightingController::initData(std::string_view attackLog) {
    _heros.clear();
    for (AttackRecord& record : parseAttackLog(attackLog)) {
        // Unknown kinds are left out before anything is loaded for them, so `spawn` meets only
        // kinds that the catalogue has.
        if (const Pet* kind = GameObjectManager::getInstance().getPetById(record.itemid)) {
            TroopSheets::instance().preload(record.itemid);
            record.level = std::min(record.level, std::max(kind->maxlevel, 1));
            _heros.push_back(std::move(record));
        }
    }
}

void RePlayFightingController::stop() {
    _replayStep = 1;
    _heros.clear();
    ReplayTimeCTUI& clock = GUI::instance().repalyCutDown();
    clock.removeEventListeners(this);
    clock.stop();
}

void RePlayFightingController::addAttackingHeros(double battleTime) {
    // One call may drop several troops: at time 3000, records for 1000 and 3000 go and one for
    // 3500 waits. The loop ends at the first record that is not due, so an early one behind a late
    // one would wait for it.
    while (!_heros.empty() && _heros.front().createtime <= battleTime) {
        // The record leaves the queue before it spawns, so `getCommandData` can no longer lend out
        // its targets.
        const AttackRecord record = std::move(_heros.front());
        _heros.pop_front();
        spawn(record);
    }
}

HeroCommand RePlayFightingController::makeComandForHero(const LoggedTarget& target) {
    return {.attackedObj = findTarget(target), .attackGrid = target.cell};
}

std::optional<LoggedTarget> RePlayFightingController::getCommandData(std::string_view itemid) {
    const auto lender = std::ranges::find(_heros, itemid, &AttackRecord::id);
    if (lender == _heros.end() || lender->comands.empty()) {
        return std::nullopt;
    }
    const LoggedTarget first = lender->comands.front();
    // The target is taken away and not copied, so the lender later sets out without it and no two
    // troops are given the same entry.
    lender->comands.erase(lender->comands.begin());
    return first;
}

void RePlayFightingController::spawn(const AttackRecord& record) {
    const auto pet = make<PlayerPet>(record.itemid, record.level);
    pet->setDataid(record.dataid);
    const auto troop = makeTroop(pet);
    troop->moveToGrid(record.start.gridX, record.start.gridY);

    if (troop->isHealer()) {
        // Other troops are hurt in this fight than were in the real one.
        troop->addIAttackCommand(
            {.attackedObj = BattleAI::getHeroAttackingTarget(*troop), .attackGrid = record.start});
    } else {
        // Targets are looked up at the drop and not when the log is read, so each command refers
        // to what is on the map at that moment. The logged cell goes along even when the lookup
        // finds nothing.
        for (const LoggedTarget& target : record.comands) {
            troop->addIAttackCommand(makeComandForHero(target));
        }
    }
    TroopDeployer::sendIntoBattle(troop);
}

void RePlayFightingController::onTimeUp() {
    GUI::instance().repalyCutDown().removeEventListeners(this);
    // The replay goes on while the home that the player asked for is on its way, and the state
    // is already home's: the reply is read by it.
    if (gameState() == GameState::REFIGHT) {
        GameController::getInstance().waittingReplay();
    }
    IsoHeroManager::instance().stopBattle();
}

} // namespace tavrenn

/*
 * Houses the player's units on the home map as figures and keeps them moving. Starting queues
 * every owned group, and a frame listener then sends one group a frame through the housing
 * routine, which finds a camp, draws a cell in it, puts the figure on the map and adds its
 * population to the camp. Meanwhile the game tick makes random picks of the figures greet or
 * wander. Stopping drops the queue and the listeners but leaves the figures standing; disposing
 * takes them off the map too.
 */
#include "game/control/area/HomeHerosManager.h"

#include "game/control/GameLoop.h"
#include "game/model/GameObjectManager.h"
#include "game/model/GameState.h"
#include "game/model/ModelLinks.h"
#include "game/model/Player.h"
#include "game/model/PlayerPetGroup.h"
#include "game/view/iso/GameIsoPlayerContainerBuilding.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/character/TroopKinds.h"
#include "platform/time/Loop.h"
#include "platform/time/Random.h"

#include <algorithm>

namespace tavrenn {

namespace {

/// In milliseconds.
constexpr double TICK_INTERVAL = 100;
// Compared only on ticks that pass the TICK_INTERVAL gate, so the real gap is a little longer than
// this.
constexpr double GREETING_INTERVAL = 2000;
constexpr double WANDERING_INTERVAL = 3000;

constexpr std::size_t WANDERERS = 3;

// There must be an active player by the time this is called, since the pointer is dereferenced at
// once.
const Player& activePlayer() {
    return *GameObjectManager::getInstance().activePlayer();
}

/// Any cell of the camp but its middle, where the fire burns. Nothing if it is not on the map.
std::optional<GridPoint> randomCellOf(int campDataid) {
    const auto camp =
        as<GameIsoPlayerContainerBuilding>(GameMap::instance().getBuildingById(campDataid));
    if (!camp) {
        return std::nullopt;
    }
    const int width = camp->gridWidth();
    const int length = camp->gridLength();
    // Integer division puts the middle of an even side past its centre: a 4 by 4 camp at (10, 10)
    // has it at (12, 12).
    const GridPoint middle{camp->gridX() + width / 2, camp->gridY() + length / 2};
    GridPoint cell = middle;
    // Draws again until the cell is not the middle. The size test lets a camp of a single cell
    // return that cell instead of looping for ever.
    while (cell == middle && width * length > 1) {
        cell = {camp->gridX() + Random::instance().between(0, width - 1),
                camp->gridY() + Random::instance().between(0, length - 1)};
    }
    return cell;
}

bool isPlaced(GridPoint cell) {
    return cell.gridX >= 0 && cell.gridY >= 0;
}

// A walking troop is left alone, because a new action would replace its walk.
void greet(IsoHeroCharacter& troop) {
    if (troop.action() != IsoCharacterActions::MOVE && !troop.flies()) {
        troop.setAction(IsoCharacterActions::HELLO);
    }
}

void wander(HomeHerosManager::Troop& troop) {
    const std::optional<GridPoint> cell = randomCellOf(troop.targetCampDataid());
    // An empty optional equals no cell, so a troop whose camp is off the map falls through both
    // branches and does nothing. One that draws the cell it stands on greets instead of walking
    // nowhere.
    if (cell == troop.gridPoint()) {
        troop.setAction(IsoCharacterActions::HELLO);
    } else if (cell && isPlaced(*cell)) {
        troop.walkToGrid(cell->gridX, cell->gridY);
    }
}

struct HomeTroops : IHomeTroops {
    void addPetToContainerCamp(const std::string& petId, GridPoint from) override {
        HomeHerosManager::instance().addPetToContainerCamp(petId, 1, from);
    }
};

} // namespace

void HomeHerosManager::start() {
    // The flag is cleared and tested in one step, so a second start while running neither queues
    // the groups again nor adds the listeners twice.
    if (std::exchange(_isPaused, false)) {
        GameLoop::instance().addEventListener(GameTickEvent::TICK, this, &HomeHerosManager::onTick);
        // Counted now: a unit that finishes training meanwhile walks in by itself.
        for (const auto& group : activePlayer().pets()) {
            _unplaced.push_back({group->itemid(), group->number()});
        }
        // Spreads the creation of figures over frames. The listener takes itself off once the
        // queue is empty.
        addFrameListener(this, &HomeHerosManager::placeNextGroup);
    }
}

void HomeHerosManager::stop() {
    _unplaced.clear();
    _isPaused = true;
    GameLoop::instance().removeEventListeners(this);
    // Still needed here, since a stop may come while groups are waiting to be placed.
    removeFrameListener(this, &HomeHerosManager::placeNextGroup);
}

void HomeHerosManager::dispose() {
    stop();
    // The member list is emptied before the figures leave, so nothing that happens during leaveMap
    // can change the list being walked.
    for (const auto& troop : std::exchange(_heros, {})) {
        troop->leaveMap();
    }
    _currentCamp.reset();
}

int HomeHerosManager::addPetToContainerCamp(const std::string& itemid, int units,
                                            std::optional<GridPoint> from) {
    int campDataid = NO_CAMP;
    for (int unit = 0; unit < units; ++unit) {
        // Asked anew for every unit, because each one housed takes up room and the next may need
        // another camp.
        const auto camp = findCampFor(itemid);
        const auto cell = camp ? randomCellOf(camp->dataid()) : std::nullopt;
        if (!cell) {
            // Units housed before this one stay. With 5 units and room for 3, three figures appear
            // and the result is still NO_CAMP.
            return NO_CAMP;
        }
        campDataid = camp->dataid();

        const auto troop = make<Troop>(make<PlayerPet>(itemid));
        troop->setTargetCampDataid(campDataid);
        troop->setAction(IsoCharacterActions::IDLE);
        // Without a starting cell the troop appears directly on its cell in the camp; with one it
        // appears there and walks over.
        const GridPoint start = from.value_or(*cell);
        troop->moveToGrid(start.gridX, start.gridY);
        GameMap::instance().addObject(troop);
        if (from) {
            troop->walkToGrid(cell->gridX, cell->gridY);
        }
        _heros.push_back(troop);

        const int population = troop->playerPet()->pet().population;
        // Both counts grow by the unit's population, not by one: a unit of population 5 adds 5 to
        // each. getTotalPopulationOfAllCamp sums the first.
        camp->setAllPetsPopulation(camp->allPetsPopulation() + population);
        camp->setNumber(camp->number() + population);
    }
    return campDataid;
}

void HomeHerosManager::onCampBuildingMoved(const GameIsoPlayerContainerBuilding& camp) {
    // The camp must already have its new position while this still gives the old one, since the
    // difference is how far the troops have to go.
    const GridPoint before = camp.lastGridPoint();
    for (const auto& troop : _heros) {
        if (troop->targetCampDataid() != camp.model()->dataid()) {
            continue;
        }
        // Shifts the troop's destination, not its present cell, so one caught in mid-walk also
        // ends up in the right place. If the camp goes from (10, 10) to (15, 8), a destination of
        // (11, 12) becomes (16, 10).
        GridPoint cell{camp.gridX() + troop->tarGridX() - before.gridX,
                       camp.gridY() + troop->tarGridY() - before.gridY};
        if (!isPlaced(cell)) {
            // A negative result is no usable cell, so a random one in the camp is taken, or the
            // camp's own if it cannot be looked up on the map.
            cell = randomCellOf(troop->targetCampDataid()).value_or(camp.gridPoint());
        }
        troop->walkToGrid(cell.gridX, cell.gridY);
    }
}

void HomeHerosManager::add(const Ref<Troop>& troop) {
    if (std::ranges::count(_heros, troop) == 0) {
        _heros.push_back(troop);
    }
}

void HomeHerosManager::remove(Troop& troop, bool dispose) {
    // Holds the troop while the list drops its reference, so that it is still alive for leaveMap
    // and for the spares.
    const Ref<Troop> leaving = refOf(&troop);
    if (std::erase(_heros, leaving) > 0) {
        troop.leaveMap(dispose);
        if (!dispose) {
            _spares.push_back(leaving);
        }
    }
}

Ref<HomeHerosManager::Troop> HomeHerosManager::getIdleHero() {
    Ref<Troop> oldest;
    if (!_spares.empty()) {
        // The front is the oldest, as remove appends at the back.
        oldest = _spares.front();
        _spares.pop_front();
    }
    return oldest;
}

auto HomeHerosManager::getHerosDicByContainerId(int) const -> std::map<std::string, Troops> {
    std::map<std::string, Troops> byKind;
    for (const auto& troop : _heros) {
        byKind[troop->playerPet()->itemid()].push_back(troop);
    }
    return byKind;
}

int HomeHerosManager::getTotalPopulationOfAllCamp() const {
    int total = 0;
    for (const auto& camp : PlayerContainerEntity::campArr()) {
        total += camp->allPetsPopulation();
    }
    return total;
}

int HomeHerosManager::getTotalCapacityOfAllCamp() const {
    int total = 0;
    for (const auto& camp : PlayerContainerEntity::campArr()) {
        total += camp->ownedCapacity();
    }
    return total;
}

void HomeHerosManager::placeNextGroup() {
    // This is noticed one frame after the last group was placed.
    if (_unplaced.empty()) {
        removeFrameListener(this, &HomeHerosManager::placeNextGroup);
        return;
    }
    // Copied out, because pop_front destroys the entry.
    const auto [itemid, units] = _unplaced.front();
    _unplaced.pop_front();
    addPetToContainerCamp(itemid, units);
}

Ref<PlayerContainerEntity> HomeHerosManager::findCampFor(const std::string& itemid) {
    // The camp that took the last unit is tried first, so one camp fills up before the others are
    // searched. It is held weakly, so a camp that has gone simply leads to a new search.
    if (auto current = _currentCamp.lock(); current && current->isCanAddPet(itemid)) {
        return current;
    }
    for (const auto& camp : activePlayer().containerEntities()) {
        if (camp->containType() == ContainType::Camp && camp->isCanAddPet(itemid)) {
            _currentCamp = camp;
            return camp;
        }
    }
    return nullptr;
}

void HomeHerosManager::onTick(const GameTickEvent& tick) {
    const double now = tick.tickTime;
    // Away from home none of the clocks advance, so a greeting and a walk that fell due meanwhile
    // happen on the first tick after the return.
    if (now - _lastTick < TICK_INTERVAL || !isAtHome()) {
        return;
    }
    _lastTick = now;
    if (now - _lastGreeting > GREETING_INTERVAL) {
        _lastGreeting = now;
        // Half the troops, rounded up: 5 give 3, and a lone troop is still picked.
        for (const auto& troop : pickAtRandom((_heros.size() + 1) / 2)) {
            greet(*troop);
        }
    }
    if (now - _lastWandering > WANDERING_INTERVAL) {
        _lastWandering = now;
        for (const auto& troop : pickAtRandom(WANDERERS)) {
            wander(*troop);
        }
    }
}

// A partial shuffle of a copy: each step swaps a random troop from the rest into the next place,
// so none is picked twice and the order of the real list stays. For 3 out of 5 it makes three
// swaps and cuts the copy to 3. With no troops the loop is skipped, and no number is drawn from an
// empty range.
HomeHerosManager::Troops HomeHerosManager::pickAtRandom(std::size_t count) const {
    Troops picked = _heros;
    const int total = static_cast<int>(picked.size());
    const int wanted = std::min(static_cast<int>(count), total);
    for (int index = 0; index < wanted; ++index) {
        std::swap(picked[index], picked[Random::instance().between(index, total - 1)]);
    }
    picked.resize(wanted);
    return picked;
}

void connectHomeTroops() {
    Port<IHomeTroops>::connect(std::make_shared<HomeTroops>());
}

} // namespace tavrenn

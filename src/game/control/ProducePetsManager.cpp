/*
 * Runs the training queues of the active player's barracks against server time. updateproducePets
 * changes a queue, then lets checkProduceingPets start the head unit if none trains and the camps
 * have room. That start registers onTick, which drives advance until the unit is over and the
 * queue moves on. Readers go through lines, which hides what is left of a replaced player, and
 * writers through editLine, which first drops it. References into one line stay valid while others
 * are added, as map entries do not move.
 */
#include "game/control/ProducePetsManager.h"

#include "game/business/building/TrainingCommands.h"
#include "game/control/GameLoop.h"
#include "game/model/GameObjectManager.h"
#include "game/model/GameState.h"
#include "game/model/Player.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/view/popup/training/ProducePetsPopup.h"
#include "platform/value/Convert.h"
#include "services/utils/DateUtil.h"
#include "services/utils/TimePeriod.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

const Ref<Player>& activePlayer() {
    return GameObjectManager::getInstance().activePlayer();
}

Ref<PlayerBarrackBuilding> findBarrack(int dataid) {
    return activePlayer() ? activePlayer()->getPlayerBarrackBuildingByDataId(dataid) : nullptr;
}

const Pet& kindOf(const std::string& itemid) {
    return orBlank(GameObjectManager::getInstance().getPetById(itemid));
}

double trainingMillis(const std::string& itemid) {
    return kindOf(itemid).producetime * TimePeriod::MS_IN_SECOND;
}

template <class Queue>
auto findEntry(Queue& queue, const std::string& itemid) {
    return std::find_if(queue.begin(), queue.end(),
                        [&](const rules::TrainingEntry& entry) { return entry.itemid == itemid; });
}

} // namespace

// Without a player, an expired owner would equal the null player, so activePlayer is tested first
// and old lines stay hidden.
const ProducePetsManager::Lines& ProducePetsManager::lines() const {
    static const Lines NONE;
    return activePlayer() && _owner.lock() == activePlayer() ? _lines : NONE;
}

const ProducePetsManager::Line& ProducePetsManager::lineOf(int dataid) const {
    return orBlank(findRecord(lines(), dataid));
}

// Creates the line when there is none. Even an emptied queue thus has a line, which sendCommand
// takes as the sign that the queue is known.
ProducePetsManager::Line& ProducePetsManager::editLine(int dataid) {
    followActivePlayer();
    return _lines[dataid];
}

void ProducePetsManager::followActivePlayer() {
    if (_owner.lock() != activePlayer()) {
        _owner = activePlayer();
        _lines.clear();
        _oilCost = 0;
    }
}

int ProducePetsManager::countOf(const std::string& itemid, int dataid) const {
    const Queue& queue = queueOf(dataid);
    const auto entry = findEntry(queue, itemid);
    return entry == queue.end() ? 0 : entry->producenumber;
}

int ProducePetsManager::getPopulation(int dataid) const {
    int population = 0;
    for (const auto& [itemid, count] : queueOf(dataid)) {
        population += count * kindOf(itemid).population;
    }
    return population;
}

int ProducePetsManager::getAllPopulation() const {
    int population = 0;
    for (const auto& [dataid, line] : lines()) {
        population += getPopulation(dataid);
    }
    return population;
}

// Sums the full time of all queued units, then takes off what the current one has already trained.
// Three units of 20 seconds, the first begun 5 seconds ago, leave 60 - 5 = 55 seconds. A late tick
// can push the sum below zero, hence the floor.
double ProducePetsManager::millisLeft(int dataid) const {
    double millis = 0;
    for (const auto& [itemid, count] : queueOf(dataid)) {
        millis += count * trainingMillis(itemid);
    }
    if (const auto& unit = unitInTraining(dataid)) {
        millis -= DateUtil::serverNow() - unit->starttime;
    }
    return std::max(millis, 0.0);
}

int ProducePetsManager::finishPrice(int dataid) const {
    const int seconds = toInt(millisLeft(dataid) / TimePeriod::MS_IN_SECOND);
    return GameObjectManager::getInstance().getSpeedUpCostByLeftTime(seconds);
}

void ProducePetsManager::updateproducePets(const std::string& itemid, int change, int dataid,
                                           std::optional<double> serverMillis) {
    if (dataid < 0) {
        const auto& shown = ProducePetsPopup::instance().playerbuilding();
        if (!shown) {
            return;
        }
        dataid = shown->dataid();
    }

    Queue& queue = editLine(dataid).queue;
    const auto entry = findEntry(queue, itemid);
    if (entry == queue.end()) {
        if (change <= 0) {
            return;
        }
        queue.push_back({itemid, change});
    } else if (entry->producenumber + change > 0) {
        // With 3 queued, a change of -1 leaves 2 and keeps the entry's place; a change of -3 or -5
        // removes the entry below.
        entry->producenumber += change;
    } else {
        if (entry == queue.begin()) {
            abandonUnit(dataid);
        }
        queue.erase(entry);
    }
    checkProduceingPets(dataid, serverMillis.value_or(DateUtil::serverNow()));
    dispatchEvent(QUEUE_CHANGE);
}

void ProducePetsManager::updateCost(const std::string& itemid, int units) {
    if (!activePlayer()) {
        return;
    }
    followActivePlayer();
    const int change = -units * activePlayer()->getPlayerPetById(itemid)->oil_cost();
    _oilCost += change;
    GameObjectManager::getInstance().changeResources({{Resource::Oil, change}});
}

void ProducePetsManager::abandonUnit(int dataid) {
    editLine(dataid).unit.reset();
    if (const auto barrack = findBarrack(dataid)) {
        barrack->clearitems();
    }
}

void ProducePetsManager::replaceQueue(int dataid, const Queue& queue) {
    abandonUnit(dataid);
    editLine(dataid).queue = queue;
    dispatchEvent(QUEUE_CHANGE);
}

void ProducePetsManager::checkProduceingPets(int dataid, double startMillis) {
    if (unitInTraining(dataid) || queueOf(dataid).empty()) {
        return;
    }
    const std::string itemid = queueOf(dataid).front().itemid;
    // The room must hold the new unit and those still training in the other barracks. If this one
    // takes 5 and another trains one of 2, 7 must be free; with 6 the queue waits for a later
    // call.
    int neededRoom = kindOf(itemid).population;
    for (const auto& [other, line] : lines()) {
        neededRoom += line.unit ? kindOf(line.unit->itemid).population : 0;
    }
    if (activePlayer()->freeCampRoom() < neededRoom) {
        return;
    }
    editLine(dataid).unit = {itemid, startMillis, startMillis + trainingMillis(itemid)};
    GameLoop::instance().addEventListener(GameTickEvent::TICK, this, &ProducePetsManager::onTick);
}

void ProducePetsManager::onTick() {
    if (!isAtHome()) {
        return;
    }
    const double now = DateUtil::serverNow();
    // Away from home _lastTick stands still, so the first tick back spans the whole absence. With
    // no earlier tick the span is 0.
    const double sinceLastTick = now - _lastTick.value_or(now);
    _lastTick = now;

    bool isTraining = false;
    for (const auto& [dataid, line] : lines()) {
        if (const auto barrack = line.unit ? findBarrack(dataid) : nullptr) {
            isTraining = true;
            advance(*barrack, now, sinceLastTick);
        }
    }
    // The tick that ends the last unit still counts as training, so the listener is removed on the
    // next one. Clearing _lastTick keeps the idle time out of a later span.
    if (!isTraining) {
        _lastTick.reset();
        GameLoop::instance().removeEventListeners(this);
    }
}

void ProducePetsManager::advance(PlayerBarrackBuilding& barrack, double now, double sinceLastTick) {
    std::optional<UnitInTraining>& unit = editLine(barrack.dataid()).unit;
    const bool isPaused = barrack.status() == BuildingStatus::ST_UPGRADING;
    barrack.setBarVisible(!isPaused);
    if (isPaused) {
        // Both times move with the clock, so the remaining time is frozen: an end at 50000 becomes
        // 51000 after a tick of 1000.
        unit->starttime += sinceLastTick;
        unit->endtime += sinceLastTick;
        return;
    }
    barrack.showbarInfo(unit->endtime - now, unit->itemid);
    if (unit->endtime <= now) {
        // The next unit starts when this one ended, however late the tick has come.
        const UnitInTraining finished = *std::exchange(unit, std::nullopt);
        // The unit is cleared by now; otherwise checkProduceingPets would find the barrack busy
        // and start nothing. If a unit ended at 9000 and the tick came at 9400, the next one
        // already has 400 behind it.
        updateproducePets(finished.itemid, -1, barrack.dataid(), finished.endtime);
    }
}

// Without a line nothing is sent and onAccepted never runs.
void ProducePetsManager::sendCommand(int dataid, Callback onAccepted) {
    // Until the queues of a new load have been handed over, a report would wipe them.
    if (lines().contains(dataid)) {
        make<ProducePetCommand>(dataid, _oilCost, std::move(onAccepted))->execute();
    }
}

void ProducePetsManager::produceQuickLy(int dataid) {
    const auto barrack = findBarrack(dataid);
    if (!barrack) {
        return;
    }
    for (const auto& [itemid, count] : queueOf(dataid)) {
        for (int unit = 0; unit < count; ++unit) {
            barrack->produceOnePet(itemid);
        }
    }
}

void ProducePetsManager::doFinish(int dataid, int gems) {
    // Has to come first, as it reads the queue that the next call empties.
    produceQuickLy(dataid);
    replaceQueue(dataid, {});
    make<FinishProducePets>(dataid, gems)->execute();
}

std::map<int, std::string> ProducePetsManager::getProducePetsForMetadata() const {
    std::map<int, std::string> texts;
    for (const auto& [dataid, line] : lines()) {
        // Entries keep the queue's order, as in "a:2,b:1". An empty queue still gets its key, with
        // an empty text.
        std::string& text = texts[dataid];
        for (const auto& [itemid, count] : line.queue) {
            text += (text.empty() ? "" : ",") + itemid + ":" + std::to_string(count);
        }
    }
    return texts;
}

std::map<int, double> ProducePetsManager::producePetsTimeArr() const {
    std::map<int, double> times;
    for (const auto& [dataid, line] : lines()) {
        // A barrack with nothing in training reports the present time, cut to whole seconds like
        // the others: 12700 becomes 12.
        const double start = line.unit ? line.unit->starttime : DateUtil::serverNow();
        times[dataid] = std::floor(start / TimePeriod::MS_IN_SECOND);
    }
    return times;
}

} // namespace tavrenn

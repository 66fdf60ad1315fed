#include "gateway/Commands.h"
#include "gateway/Refusal.h"

#include <algorithm>

// The client runs the queues and reports where they stand. The gateway never trains on by the
// clock: the client catches up by itself after a load, and would then count those troops twice.
namespace tavrenn::gateway {
namespace {

using rules::Resource;
using rules::TrainingEntry;
using Troops = std::map<std::string, int>;

template <class Counts>
std::int64_t roomOf(const Catalogue& catalogue, const Counts& counts) {
    std::int64_t room = 0;
    for (const auto& [itemid, count] : counts) {
        room += std::int64_t{count} * catalogue.troop(itemid).population;
    }
    return room;
}

std::vector<TrainingEntry> readCounts(const std::string& text) {
    std::vector<TrainingEntry> entries = rules::parseTrainingQueue(text);
    for (const TrainingEntry& entry : entries) {
        require(entry.producenumber >= 0, "A troop count is negative.");
    }
    return entries;
}

Troops readTroops(const std::string& text) {
    Troops troops;
    for (const TrainingEntry& group : readCounts(text)) {
        troops[group.itemid] = group.producenumber;
    }
    return troops;
}

void setTroops(Call& call, Troops troops) {
    // A unit in training still finishes when the camp that had room for it has been cancelled.
    int allowed = call.estate.capacityOf(rules::ARMY_CAMP_ID);
    int largest = 0;
    for (const auto& [itemid, troop] : call.catalogue.troops()) {
        largest = std::max(largest, troop.population);
    }
    for (const Building& building : call.account.base.buildings) {
        allowed += call.catalogue.kindOf(building) == Kind::Barrack ? largest : 0;
    }
    const std::int64_t room = roomOf(call.catalogue, troops);
    require(room <= allowed || room <= roomOf(call.catalogue, call.account.troops),
            "The camps have no room for these troops.");
    call.account.troops = std::move(troops);
}

void setQueue(Call& call, Building& barrack, const std::string& text, Seconds start) {
    std::vector<TrainingEntry> queue = readCounts(text);
    for (const TrainingEntry& entry : queue) {
        require(call.catalogue.troop(entry.itemid).barrackLevel <= barrack.level,
                "The barrack's level is too low.");
    }
    require(roomOf(call.catalogue, queue) <=
                call.catalogue.building(barrack.itemid).capacity.at(barrack.level),
            "The queue is too long.");
    barrack.queue = std::move(queue);
    barrack.queueStart = start > 0 ? start : call.now;
}

Building& barrackOf(Call& call) {
    Building& barrack = call.building();
    require(call.catalogue.kindOf(barrack) == Kind::Barrack, "That is not a barrack.");
    return barrack;
}

/// Takes the units that are due, and that the army has gained, off the front of a queue.
void dropTrained(const Call& call, Building& barrack, Troops& gained) {
    while (!barrack.queue.empty()) {
        TrainingEntry& head = barrack.queue.front();
        const Seconds end = barrack.queueStart + call.catalogue.troop(head.itemid).trainingTime;
        if (gained[head.itemid] <= 0 || end > call.now + 1) {
            return;
        }
        --gained[head.itemid];
        barrack.queueStart = end;
        if (--head.producenumber <= 0) {
            barrack.queue.erase(barrack.queue.begin());
        }
    }
}

Value producePets(Call& call) {
    Building& barrack = barrackOf(call);
    const Troops troops = readTroops(call.text("updatePets"));

    // The counts include what the other barracks have trained, but their queues do not come along.
    Troops gained = troops;
    for (const auto& [itemid, count] : call.account.troops) {
        gained[itemid] -= count;
    }
    dropTrained(call, barrack, gained);
    for (Building& other : call.account.base.buildings) {
        dropTrained(call, other, gained);
    }
    setTroops(call, troops);
    setQueue(call, barrack, call.text("producepets"), call.integer("producetime"));

    const int oil = call.integer("oil");
    if (oil < 0) {
        call.estate.pay({Resource::Oil, -oil});
    } else {
        // The client hands oil back whatever the cap.
        require(oil <= call.account.trainingOil, "That oil was never paid.");
        call.account.oil += oil;
    }
    call.account.trainingOil -= oil;
    return Value::object(
        {{"updatedBuildings", Value::object({{"updatedBuildings", call.holdings()}})}});
}

Value finishProducePets(Call& call) {
    Building& barrack = barrackOf(call);
    Troops troops = call.account.troops;
    Seconds end = barrack.queueStart;
    for (const auto& [itemid, count] : barrack.queue) {
        troops[itemid] += count;
        end += count * call.catalogue.troop(itemid).trainingTime;
    }
    const int leastPrice = rules::speedUpCost(static_cast<int>(end - call.now - CLOCK_TOLERANCE),
                                              call.catalogue.speedUpPrices());
    call.estate.pay({Resource::Points, std::max(call.integer("checkmoney"), leastPrice)});
    setTroops(call, std::move(troops));
    barrack.queue.clear();
    return Value::object({{"points", call.account.points}});
}

/// The entry of a table that is indexed by data id, and may arrive as a list or as an object.
const Value& entryOf(const Value& table, int dataid) {
    return table.isList() ? table.at(dataid) : table[std::to_string(dataid)];
}

} // namespace

void applyTrainingMetadata(Call& call, const Value& metadata) {
    if (const std::string troops = metadata["playerpets"].textOr(); !troops.empty()) {
        setTroops(call, readTroops(troops));
    }
    for (Building& building : call.account.base.buildings) {
        const Value& queue = entryOf(metadata["updateProducePet"], building.dataid);
        if (queue.isText() && call.catalogue.kindOf(building) == Kind::Barrack) {
            setQueue(call, building, queue.toText(),
                     entryOf(metadata["producePetTime"], building.dataid).toInt());
        }
    }
}

CommandTable trainingCommands() {
    return {
        {"building/ProducePets", producePets},
        {"building/FinishProducePets", finishProducePets},
    };
}

} // namespace tavrenn::gateway

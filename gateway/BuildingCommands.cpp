/*
 * Carries out a player's commands on buildings, from buying and upgrading to laying out the base.
 * A handler typically checks its conditions with `require`, settles the price through the estate,
 * changes the base and then calls `receipt`, which has to follow the changes because it lists the
 * holdings as they stand at that moment. Timed work hangs on a building as a job: `startJob`
 * begins it, `speedUp` ends it early for a payment, and `stopWorker` cancels it for a partial
 * refund.
 */
#include "gateway/Commands.h"
#include "gateway/Ground.h"
#include "gateway/Refusal.h"

#include <algorithm>

namespace tavrenn::gateway {
namespace {

using rules::Resource;

/// A cancelled job or a sold trap gives back half.
constexpr int REFUND_DIVISOR = 2;
constexpr int CLEARING_EXPERIENCE = 4;

/// `Estate::pay` or `Estate::payWithGems`.
using Payment = void (Estate::*)(Price);

Cell cellOf(const Call& call) {
    return {call.integer("iso_x"), call.integer("iso_y")};
}

Value receipt(const Call& call) {
    return Value::object({{"updatetime", call.now}, {"updatedBuildings", call.holdings()}});
}

// Gives back half, rounded down, so 25 becomes 12. The reply names what `earn` returns, which can
// be less than what was offered to it.
Value refund(Call& call, Price paid) {
    const int amount = call.estate.earn(paid.resource, paid.amount / REFUND_DIVISOR);
    Value reply = receipt(call);
    reply.set(rules::resourceName(paid.resource), amount);
    return reply;
}

template <Payment PAY>
Value buy(Call& call) {
    Base& base = call.account.base;
    const ShopRow& offer = call.catalogue.shopRow(call.text("itemid"));
    const BuildingRow& row = call.catalogue.building(offer.itemid);
    const auto& limits = call.catalogue.limits(base.hallLevel());
    const auto limit = limits.find(offer.itemid);
    // Counts the new building too: with a limit of 3, the third passes as 3 <= 3 and a fourth is
    // refused. A listed limit of 0 means no limit, just as a missing entry does.
    const int count = base.count(offer.itemid) + 1;
    require(offer.hallLevel <= base.hallLevel(), "The town hall's level is too low.");
    // As in the shop, a building without a limit can be bought any number of times.
    require(limit == limits.end() || limit->second == 0 || count <= limit->second,
            "The base has all of these that it may.");
    require(call.estate.ground().fits(row, cellOf(call)), "That place is taken.");

    Price price = offer.price;
    if (offer.itemid == rules::WORKER_HUT_ID) {
        price.amount = rules::hutPrice(price.amount, count);
    }
    (call.estate.*PAY)(price);

    Building& building = base.add(offer.itemid, cellOf(call));
    building.harvestTime = call.now;
    // Huts, walls and traps get no job. The job is handed the price in the offer's own resource,
    // even when `payWithGems` settled it.
    if (isCounted(row.kind) && row.kind != Kind::Worker) {
        call.estate.startJob(building, Job::Kind::Construction, call.now, row.workTime, price);
    }
    Value reply = receipt(call);
    reply.set("dataid", building.dataid);
    return reply;
}

template <Payment PAY>
Value upgrade(Call& call) {
    Building& building = call.building();
    const BuildingRow& row = call.catalogue.building(building.itemid);
    require(!building.job, "A builder is already working on it.");
    require(building.level < row.maxLevel, "It is at its highest level.");
    // Entry `level` is the step to the next level, so the check against `maxLevel` has to come
    // first; otherwise the lists would be asked for a step past the last.
    require(row.upgrade.hallLevel.at(building.level) <= call.account.base.hallLevel(),
            "The town hall's level is too low.");

    const Price price{row.upgrade.resource, row.upgrade.cost.at(building.level)};
    (call.estate.*PAY)(price);
    // A wall rises at once without a job; for the rest the level is left alone here.
    if (row.kind == Kind::Wall) {
        ++building.level;
    } else {
        call.estate.startJob(building, Job::Kind::Upgrade, call.now,
                             row.upgrade.time.at(building.level), price);
    }
    return receipt(call);
}

Value harvest(Call& call) {
    Building& producer = call.building();
    const BuildingRow& row = call.catalogue.building(producer.itemid);
    require(row.kind == Kind::Output && !producer.job, "It is not producing.");
    // The client's count is the one to use, since it has already credited itself by it.
    const int seconds = call.integer("timepassed");
    require(seconds >= 0 && producer.harvestTime + seconds <= call.now + CLOCK_TOLERANCE,
            "Not that much time has passed.");

    const Resource resource =
        producer.itemid == rules::OIL_PRODUCER_ID ? Resource::Oil : Resource::Coin;
    const rules::Production production{row.capacity.at(producer.level),
                                       row.ratePerHour.at(producer.level)};
    const int produced = production.amountAfter(seconds);
    const int collected = call.estate.earn(resource, produced);
    // A client that runs ahead may be paid for seconds that have yet to pass, so the stamp then
    // moves beyond `now` and they cannot be paid twice. With a stamp of 1000, an accepted claim of
    // 500 and `now` at 1495, it becomes 1500. A shorter claim moves it to `now`.
    producer.harvestTime = std::max(call.now, producer.harvestTime + seconds);
    // Turns the uncollected amount back into production time: with 60 left over at 200 an hour,
    // the stamp goes back 60 * 3600 / 200 = 1080 seconds. A rate of 0 would divide by zero.
    if (collected < produced && production.ratePerHour > 0) {
        // What the storages have no room for stays in the producer.
        producer.harvestTime -= Seconds{produced - collected} * 3600 / production.ratePerHour;
    }
    Value reply = receipt(call);
    reply.set("outputs", Value::object({{std::string(rules::resourceName(resource)), collected}}));
    reply.set("harvesttime", producer.harvestTime);
    return reply;
}

/// Removes cleared garbage and returns the reply that announces what was found under it.
Value finishClearing(Call& call, const Building& garbage) {
    const BuildingRow& row = call.catalogue.building(garbage.itemid);
    const int gems = call.estate.earn(Resource::Points, call.draw(row.leastGems, row.mostGems));
    call.account.exp += CLEARING_EXPERIENCE;
    // Ends the life of `garbage`, so neither this method nor its callers may use the reference
    // afterwards; `row` belongs to the catalogue and stays valid.
    call.account.base.remove(garbage.dataid);
    Value reply = receipt(call);
    reply.set("accountChange", Value::object({{"points", gems}, {"exp", CLEARING_EXPERIENCE}}));
    reply.set("achieveCount", ++call.account.feats[feat::GARBAGE]);
    return reply;
}

Value removeGarbage(Call& call) {
    Building& garbage = call.building();
    const BuildingRow& row = call.catalogue.building(garbage.itemid);
    require(row.kind == Kind::Garbage, "That is not garbage.");
    // Clearing takes two commands: "destroy" pays and starts the job, and "reward" collects once
    // the job's end is within the horizon. While a job is set, another "destroy" is refused.
    if (call.text("type") == "reward") {
        require(garbage.job && garbage.job->end() <= call.horizon, "It is not cleared yet.");
        return finishClearing(call, garbage);
    }
    require(call.text("type") == "destroy" && !garbage.job, "It cannot be cleared now.");
    call.estate.pay(row.price);
    call.estate.startJob(garbage, Job::Kind::Clearing, call.now, row.workTime, row.price);
    Value reply = receipt(call);
    reply.member("accountChange").set(rules::resourceName(row.price.resource), -row.price.amount);
    reply.set("workerdataid", garbage.job->hut);
    return reply;
}

Value speedUp(Call& call) {
    Building& building = call.building();
    call.estate.reopenJob(building);
    require(building.job.has_value(), "No builder is working on it.");

    // The client has charged itself by its own count, which is believed within the tolerance. It
    // sends no speed-up that is free, not even when the job ended while its dialog was open.
    const int left = static_cast<int>(building.job->end() - call.now);
    const int claimed = call.integer("timeleft");
    // With 600 seconds left, a claim of 600 - `CLOCK_TOLERANCE` is taken as it stands, while one
    // second less is charged as 600. The floor of 1 covers a job that has already ended.
    const int seconds = std::max(claimed >= left - CLOCK_TOLERANCE ? claimed : left, 1);
    call.estate.pay(
        {Resource::Points, rules::speedUpCost(seconds, call.catalogue.speedUpPrices())});

    // Garbage is removed and pays its reward right here, so no "reward" command has to follow.
    if (building.job->kind == Job::Kind::Clearing) {
        return finishClearing(call, building);
    }
    call.estate.finishJob(building);
    return receipt(call);
}

Value stopWorker(Call& call) {
    Building& building = call.building();
    call.estate.reopenJob(building);
    require(building.job.has_value(), "No builder is working on it.");
    // Copied because the reset destroys the original and the refund still needs `paid`.
    const Job job = *building.job;
    building.job.reset();
    // A building that was never finished disappears, while a stopped upgrade or clearing leaves
    // the object standing.
    if (job.kind == Job::Kind::Construction) {
        call.account.base.remove(building.dataid);
    }
    return refund(call, job.paid);
}

Value sell(Call& call) {
    const Building& trap = call.building();
    const BuildingRow& row = call.catalogue.building(trap.itemid);
    require(row.kind == Kind::Bomb, "Only traps can be sold.");
    call.account.base.remove(trap.dataid);
    return refund(call, row.price);
}

Value move(Call& call) {
    Building& building = call.building();
    const BuildingRow& row = call.catalogue.building(building.itemid);
    require(call.estate.ground(building.dataid).fits(row, cellOf(call)), "That place is taken.");
    building.cell = cellOf(call);
    return receipt(call);
}

/// The layout editor starts from an empty map and offers every building for nothing, so its layout
/// only says where the player's own buildings are to stand. Nothing is gained or lost by it.
Value rearrange(Call& call) {
    // These pointers lead into the base's own list, so nothing may be added to or removed from it
    // while they are in use.
    std::vector<Building*> unplaced;
    for (Building& building : call.account.base.buildings) {
        unplaced.push_back(&building);
    }
    Ground ground;
    // Does nothing when the cell does not fit, so the building stays in `unplaced` for a later
    // pass.
    const auto place = [&](Building* building, Cell cell) {
        const BuildingRow& row = call.catalogue.building(building->itemid);
        if (ground.fits(row, cell)) {
            ground.take(row, cell);
            building->cell = cell;
            std::erase(unplaced, building);
        }
    };
    for (const char* list : {"building", "wall"}) {
        for (const Value& entry : call.params[list].items()) {
            const std::string itemid = entry["itemid"].textOr();
            const int dataid = entry["dataid"].toInt();
            Building* match = nullptr;
            for (Building* owned : unplaced) {
                // The first unplaced building with the same `itemid` is taken, unless one has the
                // very `dataid`. With 5 and 7 unplaced, an entry for 7 gets 7 and an entry for 9
                // gets 5. An entry without a match is skipped.
                if (owned->itemid == itemid && (!match || owned->dataid == dataid)) {
                    match = owned;
                }
            }
            if (match) {
                place(match, {entry["iso_x"].toInt(), entry["iso_y"].toInt()});
            }
        }
    }
    // What the layout leaves out stays where it is if it can, and otherwise steps aside.
    for (Building* building : std::vector(unplaced)) {
        place(building, building->cell);
    }
    // Runs after the pass above has settled all that can stay, so that a displaced building cannot
    // take a cell from one of those. The loop walks a copy because `place` erases from `unplaced`.
    for (Building* building : std::vector(unplaced)) {
        const auto cell =
            ground.nearestFree(call.catalogue.building(building->itemid), building->cell);
        require(cell.has_value(), "The layout leaves no room for the other buildings.");
        place(building, *cell);
    }
    return receipt(call);
}

} // namespace

CommandTable buildingCommands() {
    return {
        {"building/Buy", buy<&Estate::pay>},
        {"building/StartConstructRegardlessLackResources", buy<&Estate::payWithGems>},
        {"building/Upgrade", upgrade<&Estate::pay>},
        {"building/StartUpgradeRegardlessLackResources", upgrade<&Estate::payWithGems>},
        {"building/Harvest", harvest},
        {"building/RemoveGarbage", removeGarbage},
        {"building/SpeedUpWorker", speedUp},
        {"building/StopWorker", stopWorker},
        {"building/SellBuildingCommand", sell},
        {"building/Move", move},
        {"battle/MapEditeCommand", rearrange},
    };
}

} // namespace tavrenn::gateway

/*
 * Applies the rules of the economy to an account that is held by reference and changed in place.
 * Construction first ends the jobs due by the horizon, so levels, capacities and free builders are
 * then judged as of that moment. A job ended this way is kept in endedJob, from which it can be
 * made to run again. Nothing is saved here, and a rule that is broken throws, so the caller
 * decides whether the changed account is kept.
 */
#include "gateway/Estate.h"

#include "gateway/Ground.h"
#include "gateway/Refusal.h"

#include <algorithm>
#include <utility>

namespace tavrenn::gateway {
namespace {

using rules::Resource;

// Used by both finishJob and reopenJob, so that one takes off exactly what the other has added.
int experienceFor(const Job& job) {
    return rules::jobExperience(static_cast<int>(job.duration));
}

} // namespace

Estate::Estate(const Catalogue& catalogue, Account& account, Seconds horizon)
    : _catalogue(catalogue), _account(account), _horizon(horizon) {
    for (Building& building : account.base.buildings) {
        // Garbage stays until the client asks for its reward.
        if (building.job && building.job->kind != Job::Kind::Clearing && !isAtWork(building)) {
            // Copied first, because finishJob clears building.job and reopenJob needs the whole
            // job later.
            const Job job = *building.job;
            finishJob(building);
            building.endedJob = job;
        }
    }
}

int& Estate::stock(Resource resource) {
    return resource == Resource::Coin  ? _account.coin
           : resource == Resource::Oil ? _account.oil
                                       : _account.points;
}

// Has a meaning for coin and oil only: storageOf answers with the oil storage for everything but
// coin.
int Estate::cap(Resource resource) const {
    return rules::storageCap({capacityOf(storageOf(resource))});
}

void Estate::pay(Price price) {
    // A negative amount is refused too, since subtracting it would add to the stock. A price equal
    // to the stock passes and leaves zero.
    require(price.amount >= 0 && stock(price.resource) >= price.amount, "That costs too much.");
    stock(price.resource) -= price.amount;
}

void Estate::payWithGems(Price price) {
    // With 300 coin and a price of 500 the shortfall is 200: gems pay for those 200, then the
    // price drops to 300 and uses up the coin. Gems go first, so too few of them throw before any
    // coin is taken. A price in Points skips the exchange.
    const int shortfall = price.amount - stock(price.resource);
    if (shortfall > 0 && price.resource != Resource::Points) {
        pay({Resource::Points, rules::gemsForResource(shortfall, price.resource)});
        price.amount -= shortfall;
    }
    pay(price);
}

int Estate::earn(Resource resource, int amount) {
    // Points have no storage, so they are added without a cap.
    if (resource != Resource::Points) {
        amount = rules::amountThatFits(amount, stock(resource), cap(resource));
    }
    stock(resource) += amount;
    return amount;
}

std::map<int, Loot> Estate::holdings() const {
    std::map<int, Loot> held;
    const auto spread = [&](Resource resource, int stock, int Loot::*part) {
        // The hall fills first. The storages share the rest by their size, and the hall takes what
        // they cannot.
        std::int64_t room = capacityOf(storageOf(resource));
        std::int64_t left = std::clamp<std::int64_t>(stock - rules::TOWN_HALL_CAPACITY, 0, room);
        if (const Building* hall = _account.base.first(rules::TOWN_HALL_ID)) {
            held[hall->dataid].*part = stock - static_cast<int>(left);
        }
        for (const Building& storage : _account.base.buildings) {
            if (storage.itemid == storageOf(resource)) {
                const int size = _catalogue.building(storage.itemid).capacity.at(storage.level);
                // Shrinking left and room with each storage hands the last one whatever rounding
                // has kept back. Spreading 10 over three storages of 100 gives 10 * 100 / 300 = 3,
                // then 7 * 100 / 200 = 3, then 4 * 100 / 100 = 4. The product is 64-bit because it
                // can exceed an int.
                const std::int64_t share = room > 0 ? left * size / room : 0;
                held[storage.dataid].*part = static_cast<int>(share);
                left -= share;
                room -= size;
            }
        }
    };
    spread(Resource::Coin, _account.coin, &Loot::coin);
    spread(Resource::Oil, _account.oil, &Loot::oil);
    return held;
}

int Estate::capacityOf(const std::string& itemid) const {
    int capacity = 0;
    for (const Building& container : _account.base.buildings) {
        if (container.itemid == itemid) {
            // A container being upgraded counts at its old level, which finishJob raises only at
            // the end.
            capacity += _catalogue.building(itemid).capacity.at(container.level);
        }
    }
    return capacity;
}

Building& Estate::building(int dataid) {
    Building* found = _account.base.find(dataid);
    require(found != nullptr, "The base has no such object.");
    return *found;
}

Ground Estate::ground(int exceptDataid) const {
    Ground ground;
    for (const Building& building : _account.base.buildings) {
        // A clearing sped up in its last second is free and is never reported, so garbage whose
        // time is over may already be gone from the client's map.
        const bool isCleared = building.job && !isAtWork(building);
        if (building.dataid != exceptDataid && !isCleared) {
            ground.take(_catalogue.building(building.itemid), building.cell);
        }
    }
    return ground;
}

const Building* Estate::workOf(int hutDataid) const {
    for (const Building& building : _account.base.buildings) {
        // A clearing whose time is over still has its job set, but no longer keeps the hut busy.
        if (isAtWork(building) && building.job->hut == hutDataid) {
            return &building;
        }
    }
    return nullptr;
}

// Records the price in the job without charging it. When no hut is free it throws before anything
// has changed.
void Estate::startJob(Building& building, Job::Kind kind, Seconds now, Seconds duration,
                      Price paid) {
    auto& all = _account.base.buildings;
    const auto hut = std::ranges::find_if(all, [&](const Building& candidate) {
        return _catalogue.kindOf(candidate) == Kind::Worker && !workOf(candidate.dataid);
    });
    require(hut != all.end(), "Every builder is busy.");
    building.job = Job{kind, hut->dataid, now, duration, paid};
    building.endedJob.reset();

    // The new job may rest on one that ended earlier, which must then stay done.
    for (Building& other : all) {
        // At a now of 100 with a tolerance of 5, a job that ended at 94 is forgotten, while one
        // that ended at 95 can still be reopened.
        if (other.endedJob && other.endedJob->end() + CLOCK_TOLERANCE < now) {
            other.endedJob.reset();
        }
    }
}

void Estate::finishJob(Building& building) {
    // Needs a job to be set, and reads it before the reset below. Kinds other than Upgrade keep
    // the level but still give experience.
    building.level += building.job->kind == Job::Kind::Upgrade ? 1 : 0;
    _account.exp += experienceFor(*building.job);
    building.job.reset();
}

void Estate::reopenJob(Building& building) {
    if (building.endedJob) {
        // The job is put back first, because the level and experience to take off are worked out
        // from it.
        building.job = std::exchange(building.endedJob, std::nullopt);
        building.level -= building.job->kind == Job::Kind::Upgrade ? 1 : 0;
        _account.exp -= experienceFor(*building.job);
    }
}

bool Estate::isAtWork(const Building& building) const {
    // A job that ends exactly at the horizon counts as done.
    return building.job && building.job->end() > _horizon;
}

const char* storageOf(Resource resource) {
    return resource == Resource::Coin ? rules::COIN_STORAGE_ID : rules::OIL_STORAGE_ID;
}

bool isShielded(const Account& account, Seconds now) {
    // The shield's end is in milliseconds and now in seconds.
    return rules::shieldEndMillis(static_cast<int>(account.shieldStart), account.shieldUnits) >
           static_cast<double>(now) * 1000;
}

void deductPlunder(Account& account) {
    // Emptying the record as it is read keeps a second call from taking the same plunder again.
    const Loot plundered = std::exchange(account.plundered, {});
    account.coin = std::max(account.coin - plundered.coin, 0);
    account.oil = std::max(account.oil - plundered.oil, 0);
}

} // namespace tavrenn::gateway

/*
 * Reduces the client's player and the gateway's account to the same flat map of names and numbers,
 * so that the two can be compared entry by entry. Both sides build their keys with the same
 * helpers, and amounts under one key add up. Work in progress is counted by its outcome, since
 * client and gateway may finish it at different moments.
 */
#include "play/random/Holdings.h"

#include "game/control/ProducePetsManager.h"
#include "game/model/Player.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "gateway/Account.h"
#include "gateway/Catalogue.h"

#include <fmt/core.h>

namespace tavrenn::test {
namespace {

using enum BuildingStatus;

std::string troopEntry(const std::string& itemid) {
    return "troops " + itemid;
}

std::string levelEntry(const std::string& itemid, int dataid, int x, int y) {
    // The cell is part of the name, so a building that stands elsewhere on the other side shows up
    // as two differences, one for each cell.
    return fmt::format("level of {} #{} at {},{}", itemid, dataid, x, y);
}

void addQueue(Holdings& holdings, const std::vector<rules::TrainingEntry>& queue) {
    for (const auto& [itemid, count] : queue) {
        // Adds to the troops already there: 5 standing and 3 in the queue make 8.
        holdings[troopEntry(itemid)] += count;
    }
}

/// The level at which the status ticker will leave it; 0 when it is not going to stand.
int comingLevel(const PlayerBuilding& building) {
    const bool isUnpaid = building.isNew() && !building.isPurchaseSent();
    if (isUnpaid || (building.status() == ST_CANCELED && building.oldStatus() == ST_CONSTRUCTING)) {
        return 0;
    }
    // A job that was sped up is found in the old status. A building of level 3 whose upgrade was
    // sped up thus gives 3 + 1 = 4, and other jobs add nothing.
    const auto job = building.status() == ST_SPEEDUPED ? building.oldStatus() : building.status();
    return building.level() + (job == ST_UPGRADING);
}

} // namespace

Holdings holdingsOf(const Player& player) {
    Holdings holdings{{"coin", player.coin()}, {"oil", player.oil()}, {"gems", player.points()}};
    for (const auto& group : player.pets()) {
        holdings[troopEntry(group->itemid())] += group->number();
    }
    for (const auto& barrack : player.barrackBuildings()) {
        addQueue(holdings, ProducePetsManager::instance().queueOf(barrack->dataid()));
    }
    using enum BuildingType;
    for (const auto kind : {Town, Worker, Barrack, Output, Defence, Container, Wall, Bomb}) {
        for (const auto& each : player.buildingsOfType(kind)) {
            holdings[levelEntry(each->itemid(), each->dataid(), each->gridX(), each->gridY())] +=
                comingLevel(*each);
        }
    }
    return holdings;
}

Holdings holdingsOf(const gateway::Account& account, const gateway::Catalogue& catalogue) {
    Holdings holdings{{"coin", account.coin}, {"oil", account.oil}, {"gems", account.points}};
    for (const auto& [itemid, count] : account.troops) {
        holdings[troopEntry(itemid)] += count;
    }
    for (const gateway::Building& each : account.base.buildings) {
        addQueue(holdings, each.queue);
        // Garbage is left out here because the client's list of kinds has none.
        if (catalogue.kindOf(each) != gateway::Kind::Garbage) {
            const bool isRising = each.job && each.job->kind == gateway::Job::Kind::Upgrade;
            holdings[levelEntry(each.itemid, each.dataid, each.cell.x, each.cell.y)] +=
                each.level + isRising;
        }
    }
    return holdings;
}

std::string differences(Holdings client, Holdings gateway) {
    // Collects the names of both sides; the numbers in it are not used.
    Holdings names = client;
    names.insert(gateway.begin(), gateway.end());
    std::string lines;
    for (const auto& [name, ignored] : names) {
        // A missing name reads as 0, so a building that is not going to stand equals one that the
        // other side lacks. The lookup may insert, which is why both maps are taken by value and
        // the loop runs over a third.
        if (client[name] != gateway[name]) {
            lines += fmt::format("{}: {} on the client, {} on the gateway\n", name, client[name],
                                 gateway[name]);
        }
    }
    return lines;
}

} // namespace tavrenn::test

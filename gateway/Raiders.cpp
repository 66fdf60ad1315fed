/*
 * Derives a whole opponent account from a name, and writes out a finished raid as a replay that
 * the defender can load. Both use the same name: firstRaid asks makeRaider for the attacker's
 * cups, with the defender as rival. The name seeds the random numbers, so a raider comes out the
 * same as long as its rival and the catalogue do. raidTargets is called once per raid, so the
 * attack orders and the loot cover the same buildings.
 */
#include "gateway/Raiders.h"

#include "gateway/BaseGenerator.h"
#include "gateway/Ground.h"
#include "platform/value/Json.h"
#include "rules/Battle.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace tavrenn::gateway {
namespace {

using rules::Resource;

constexpr std::array NAME_STARTS{"Ash",  "Bram", "Cor",  "Dun", "Elm",  "Fen",  "Gar",  "Hol",
                                 "Iver", "Kest", "Lorn", "Mar", "Norr", "Osk",  "Pell", "Quill",
                                 "Rook", "Sed",  "Tarn", "Ulf", "Vane", "Wick", "Yar",  "Zel"};
constexpr std::array NAME_ENDS{"ard", "beck", "by",  "combe", "dale", "ett",  "ford", "holt",
                               "ick", "ley",  "mer", "ock",   "ric",  "ston", "wyn",  "worth"};

constexpr int RAID_TROOPS = 5;
constexpr std::size_t RAID_TARGETS = 3;
constexpr Cell RAID_LANDING{6, 13};
constexpr int RAID_SPACING_MILLIS = 400;
constexpr int RAID_MILLIS = 32'000;
constexpr Seconds RAID_AGE = 600;

// Both bounds can come up. The standard leaves the distribution's method to the library, so one
// seed may give other raiders under another standard library.
int draw(std::mt19937& random, int least, int most) {
    return std::uniform_int_distribution(least, most)(random);
}

/// The producers and storages nearest to the landing, nearest first.
std::vector<Building> raidTargets(const Catalogue& catalogue, const Base& base) {
    std::vector<Building> targets = base.buildings;
    std::erase_if(targets, [&](const Building& building) {
        const Kind kind = catalogue.kindOf(building);
        return kind != Kind::Output && kind != Kind::Container;
    });
    // Distance is counted in steps along x and y from the building's own cell: one at (8, 10) is 2
    // + 3 = 5 from the landing. Ties keep the order of the base, so the choice is repeatable.
    std::ranges::stable_sort(targets, {}, [](const Building& building) {
        return std::abs(building.cell.x - RAID_LANDING.x) +
               std::abs(building.cell.y - RAID_LANDING.y);
    });
    targets.resize(std::min(targets.size(), RAID_TARGETS));
    return targets;
}

} // namespace

std::string drawRaiderName(std::mt19937& random) {
    // A statement of its own fixes which draw picks the start; within one expression the two calls
    // could run in either order.
    const std::string start = NAME_STARTS.at(random() % NAME_STARTS.size());
    return start + NAME_ENDS.at(random() % NAME_ENDS.size());
}

Account makeRaider(const Catalogue& catalogue, const std::string& name, const Account& rival) {
    // The order of the draws below is part of the result: adding or moving one gives existing
    // names other bases, cups and stock.
    std::seed_seq seed(name.begin(), name.end());
    std::mt19937 random(seed);
    // Now and then a raider is a town-hall level behind, as an easy prize.
    const int hallLevel = std::max(rival.base.hallLevel() - (draw(random, 0, 2) == 0 ? 1 : 0), 1);

    Account raider;
    raider.gameuid = name;
    raider.base = generateBase(catalogue, hallLevel, static_cast<std::uint32_t>(random()));
    raider.cup = std::max(rival.cup + draw(random, -40, 60), 0);
    raider.exp = rival.exp / 100 * draw(random, 70, 130);
    // The stock is drawn between half and all of each cap, and the caps depend on the base, so the
    // base must be set first.
    Estate estate(catalogue, raider, 0);
    for (const Resource resource : {Resource::Coin, Resource::Oil}) {
        const int cap = estate.cap(resource);
        estate.stock(resource) = draw(random, cap / 2, cap);
    }
    return raider;
}

Defence firstRaid(const Catalogue& catalogue, Account account, const std::string& raider,
                  Seconds now) {
    const Estate estate(catalogue, account, now);
    const std::vector<Building> targets = raidTargets(catalogue, account.base);
    const Cell landing = estate.ground().nearestFree({}, RAID_LANDING).value_or(RAID_LANDING);

    Value attackLog = Value::list();
    for (int troop = 0; troop < RAID_TROOPS; ++troop) {
        Value commands = Value::list();
        for (const Building& target : targets) {
            // The rim of a footprint can be walked on; the troops spread along its near side.
            const BuildingRow& row = catalogue.building(target.itemid);
            // With a length of 3, the five troops aim at offsets 0, 1, 2, 0 and 1. The lower bound
            // of 1 keeps the remainder from dividing by zero.
            commands.push(fmt::format("{}_{}_{}_{}", namesOf(row.kind).type, target.dataid,
                                      target.cell.x,
                                      target.cell.y + troop % std::max(row.length, 1)));
        }
        // Troops land at 0, 400, 800, 1200 and 1600. All are of the catalogue's first troop, so
        // the catalogue must have at least one.
        attackLog.push(Value::object({{"createtime", troop * RAID_SPACING_MILLIS},
                                      {"level", 1},
                                      {"dataid", troop + 1},
                                      {"itemid", catalogue.troops().begin()->first},
                                      {"startX", landing.x},
                                      {"startY", landing.y},
                                      {"comands", std::move(commands)}}));
    }

    // Stars and cup change keep their zeros, which defenceRecord reports as a win for the
    // defender.
    Defence raid;
    raid.attacker = raider;
    raid.attackerCups = makeRaider(catalogue, raider, account).cup;
    raid.attackLog = toJson(attackLog);
    raid.defenceLog = defenceLogOf(catalogue, account.base);
    raid.battleMillis = RAID_MILLIS;
    raid.time = now - RAID_AGE;
    std::map<int, Loot> holdings = estate.holdings();
    for (const Building& target : targets) {
        const Loot held = holdings[target.dataid];
        raid.loot += {rules::lootAvailable(held.coin), rules::lootAvailable(held.oil)};
    }
    return raid;
}

} // namespace tavrenn::gateway

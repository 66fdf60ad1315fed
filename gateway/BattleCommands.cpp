/*
 * Pairs players for battle and settles what the client reports afterwards. A search or a revenge
 * stores a Match in the attacker's account, with the objects of the opponent's base and the most
 * loot each can give; the battle report is later judged against that Match and uses it up.
 * Campaign battles need no Match, since their targets are rebuilt from the map's layout. Both
 * kinds share the steps that spend troops, work out stars and pay the reward, but only a battle
 * against a stored player also changes a second account.
 */
#include "gateway/Commands.h"
#include "gateway/Ground.h"
#include "gateway/Raiders.h"
#include "gateway/Refusal.h"
#include "gateway/Store.h"
#include "platform/value/Json.h"
#include "rules/Battle.h"
#include "rules/BattleMapInfo.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tavrenn::gateway {
namespace {

using rules::Resource;

/// How many player levels apart a search still pairs two accounts.
constexpr int LEVEL_REACH = 3;
constexpr int EXPERIENCE_PER_STAR = 5;
constexpr int SHIELD_UNITS_AFTER_DEFEAT = 1;
// With the oil per stone below, this limits one clearing to asking for 60 * 20 = 1200 oil.
constexpr std::size_t MAX_GRAVE_STONES = 60;
constexpr int OIL_PER_GRAVE_STONE = 20;
constexpr std::size_t MAX_REPLAY_BYTES = 400'000;

// judge fills in the stars and the destroyed ids; the caller must set the loot before passing this
// to reward. The ids are as reported and may include some that are no target.
struct Outcome {
    int stars = 0;
    std::set<int> destroyed;
    Loot loot;
};

int levelOf(const Call& call, const Account& account) {
    return call.catalogue.playerLevel(account.exp);
}

// A name that the store does not know becomes a raider, so searches, revenge and visits need not
// care which kind of opponent they have.
Account playerNamed(Call& call, const std::string& gameuid) {
    std::optional<Account> player = call.store.findByGameuid(gameuid);
    return player ? std::move(*player) : makeRaider(call.catalogue, gameuid, call.account);
}

/// Brings another player's base up to date and returns its record, and the match against it.
std::pair<Value, Match> scout(const Call& call, Account opponent) {
    // Loot is worked out from what earlier attackers have left, so the plunder goes first. This is
    // a copy that is not saved: the owner's stored stock stays as it is until their own next load.
    deductPlunder(opponent);
    const Estate estate(call.catalogue, opponent, call.now);
    std::map<int, Loot> holdings = estate.holdings();
    Match match{opponent.gameuid, opponent.cup, {}, 0};
    for (const Building& building : opponent.base.buildings) {
        // A building without holdings gets zero loot but is still listed, because judge needs
        // every object, walls included.
        const Loot held = holdings[building.dataid];
        match.targets[building.dataid] = {
            building.itemid, {rules::lootAvailable(held.coin), rules::lootAvailable(held.oil)}};
    }
    return {publicRecord(call.catalogue, opponent, estate), std::move(match)};
}

Value startMatch(Call& call, Account opponent, std::int64_t revengeFor) {
    auto [record, match] = scout(call, std::move(opponent));
    match.revengeFor = revengeFor;
    // This replaces any earlier match, so a battle that was not reported before the next search
    // can no longer be.
    call.account.match = std::move(match);
    return record;
}

int payForSearch(Call& call) {
    Account& account = call.account;
    if (!account.searchPrice) {
        // The hall may have risen while the search was on its way, after the client had priced it.
        const Building* hall = account.base.first(rules::TOWN_HALL_ID);
        const int level = account.base.hallLevel();
        const bool isTooDear = account.coin < call.catalogue.searchPrice(level);
        const bool hasJustRisen = hall && hall->endedJob && level > 1;
        // The bool counts as 0 or 1. If the hall has just gone from level 4 to 5 and the player
        // cannot afford the price for 5, the price for 4 is charged. The test for a level above 1
        // keeps the lookup from reaching level 0.
        account.searchPrice = call.catalogue.searchPrice(level - (isTooDear && hasJustRisen));
    }
    call.estate.pay({Resource::Coin, *account.searchPrice});
    return *account.searchPrice;
}

Value search(Call& call) {
    const int price = payForSearch(call);
    const Account& account = call.account;
    auto players = call.store.openToAttack(levelOf(call, account), LEVEL_REACH, call.now);
    std::erase(players, account.gameuid);
    if (account.match) {
        // Paying for the next opponent must not bring the same one back.
        std::erase(players, account.match->gameuid);
    }
    // With nobody left to attack, a raider's name is drawn, and playerNamed then builds the raider
    // from it.
    const std::string gameuid =
        players.empty() ? drawRaiderName(call.random) : players[call.random() % players.size()];
    Value record = startMatch(call, playerNamed(call, gameuid), 0);
    // The client priced the search by its own clock, which may not yet have seen the hall rise.
    record.set("accountChange", Value::object({{"coin", -price}}));
    return record;
}

Value revenge(Call& call, const std::string& gameuid) {
    const std::vector<DefenceEntry> log = call.store.defenceLog(call.account.gameuid);
    // One player may have attacked several times, so the time is needed to tell which attack is
    // meant.
    const auto attack = std::ranges::find_if(log, [&](const DefenceEntry& entry) {
        return entry.record["attakgameuid"].textOr() == gameuid &&
               entry.record["updatetime"].toInt() == call.integer("updatetime");
    });
    Account attacker = playerNamed(call, gameuid);
    // The client keeps offering revenge for an attack that has been avenged, or has dropped out of
    // the log, and a shield is the only "no" that it can show.
    if (attack == log.end() || attack->isAvenged || isShielded(attacker, call.now)) {
        return Value::object({{"underprotected", 1}});
    }
    // The entry is only noted here and marked as avenged when the battle is reported, so a revenge
    // that was begun but not reported can be started again.
    return startMatch(call, std::move(attacker), attack->id);
}

Value getPvpInfo(Call& call) {
    const std::string gameuid = call.text("gameuid");
    // An empty id asks for any opponent, a given one for revenge on that player.
    return gameuid.empty() ? search(call) : revenge(call, gameuid);
}

Value getFriendInfo(Call& call) {
    // The match is dropped, so a visit leaves the one against the current opponent in place.
    return scout(call, playerNamed(call, call.text("fgameuid"))).first;
}

void spendTroops(Call& call) {
    const Value::List deployed = call.jsonList("died");
    require(!deployed.empty(), "No troops took part.");
    for (const Value& group : deployed) {
        const auto owned = call.account.troops.find(group["itemid"].textOr());
        if (owned != call.account.troops.end()) {
            // The count is held between 0 and what is owned: of 10 troops, a report of 12 takes 10
            // and a report of -3 takes none. Several groups of one troop are taken off in turn.
            owned->second -= std::min(std::max(group["count"].toInt(), 0), owned->second);
        }
    }
}

/// Spends the troops and works out the stars from what the report says has fallen.
Outcome judge(Call& call, const std::map<int, Target>& targets) {
    spendTroops(call);
    Outcome outcome;
    for (const Value& entry : call.jsonList("destroy")) {
        // Being a set, this counts an object once however often the report names it.
        outcome.destroyed.insert(entry["dataid"].toInt());
    }
    rules::Destruction destruction;
    // The loop goes over the targets and not the report, so reported ids that are not on the base
    // earn nothing. The bools add as 0 or 1. A fallen wall feeds its achievement in campaign
    // battles too.
    for (const auto& [dataid, target] : targets) {
        const Kind kind = call.catalogue.building(target.itemid).kind;
        const bool hasFallen = outcome.destroyed.contains(dataid);
        destruction.total += isCounted(kind);
        destruction.destroyed += isCounted(kind) && hasFallen;
        destruction.townHallDestroyed |= kind == Kind::Town && hasFallen;
        call.account.feats[feat::WALLS] += kind == Kind::Wall && hasFallen;
    }
    outcome.stars = destruction.stars();
    return outcome;
}

void reward(Call& call, const Outcome& outcome) {
    call.estate.earn(Resource::Coin, outcome.loot.coin);
    call.estate.earn(Resource::Oil, outcome.loot.oil);
    call.account.exp += outcome.stars * EXPERIENCE_PER_STAR;
    // The feats grow by the whole loot, whatever amount earn returns.
    call.account.feats[feat::LOOT_COIN] += outcome.loot.coin;
    call.account.feats[feat::LOOT_OIL] += outcome.loot.oil;
}

/// What a report claims of one resource, but no more from any building than it could give.
int lootTaken(const Call& call, const char* report, const Match& match, int Loot::*part) {
    std::map<int, int> claimed;
    for (const Value& entry : call.jsonList(report)) {
        // A later entry for the same building replaces the earlier one instead of adding to it.
        claimed[entry["dataid"].toInt()] = entry["number"].toInt();
    }
    int taken = 0;
    for (const auto& [dataid, target] : match.targets) {
        // A building that can give 300 yields 300 for a claim of 500, and 0 for a negative claim
        // or none.
        taken += std::clamp(claimed[dataid], 0, target.loot.*part);
    }
    return taken;
}

void leaveGraveStones(const Call& call, std::vector<Cell>& stones) {
    for (const Value& tile : call.jsonList("diedTiles")) {
        const Cell cell{tile["gridx"].toInt(), tile["gridy"].toInt()};
        // A new Ground has nothing standing on it, so this tests the cell against the map alone
        // and not against the defender's buildings.
        const bool isOnMap = Ground().fits({}, cell);
        if (isOnMap && stones.size() < MAX_GRAVE_STONES && std::ranges::count(stones, cell) == 0) {
            stones.push_back(cell);
        }
    }
}

/// A log for the defender's replay. All of a player's come in one reply, which an attacker must not
/// be able to make unreadable, so one that no real battle could have left is not kept.
std::string replayText(const Call& call, const char* name) {
    std::string text = call.text(name);
    return text.size() <= MAX_REPLAY_BYTES && parseJson(text) ? text : "";
}

void sufferAttack(Call& call, Account defender, const Outcome& outcome, int cupsAtStake) {
    Defence defence;
    defence.attacker = call.account.gameuid;
    defence.attackerCups = call.account.cup;
    defence.stars = outcome.stars;
    // A beaten defender cannot fall below 0: with 20 at stake and 12 cups the change is -12. With
    // no stars the defender gains the full 20.
    defence.cupChange = outcome.stars > 0 ? -std::min(cupsAtStake, defender.cup) : cupsAtStake;
    defence.loot = outcome.loot;
    defence.attackLog = replayText(call, "attakinglog");
    defence.defenceLog = replayText(call, "defencelog");
    defence.battleMillis = std::clamp(call.integer("time"), 0, rules::BATTLE_MILLIS);
    defence.time = call.now;
    call.store.logDefence(defender.gameuid, defenceRecord(defence));

    defender.cup += defence.cupChange;
    // The loss is only noted here, and coin and oil are left alone until the defender loads.
    defender.plundered += outcome.loot;
    for (Building& building : defender.base.buildings) {
        // Or-ing keeps the ruins of earlier attacks that the owner has not yet seen.
        building.ruined |= outcome.destroyed.contains(building.dataid) &&
                           isCounted(call.catalogue.kindOf(building));
    }
    leaveGraveStones(call, defender.graveStones);
    // A shield may have begun since the match was made; it keeps its own start and units.
    if (outcome.stars > 0 && !isShielded(defender, call.now)) {
        defender.shieldStart = call.now;
        defender.shieldUnits = SHIELD_UNITS_AFTER_DEFEAT;
    }
    // The defender is a copy, so nothing above lasts without this save, which must come after all
    // the changes.
    call.store.save(defender, levelOf(call, defender));
}

Value battleLog(Call& call) {
    Account& account = call.account;
    require(account.match && account.match->gameuid == call.text("to"),
            "There is no battle against that player.");
    // Taking the match out lets each one be reported once; a second report fails the test above.
    const Match match = *std::exchange(account.match, std::nullopt);

    Outcome outcome = judge(call, match.targets);
    outcome.loot = {lootTaken(call, "invadeCoin", match, &Loot::coin),
                    lootTaken(call, "invadeOil", match, &Loot::oil)};
    reward(call, outcome);

    // The stakes are worked out from the cups before this battle, so this must come before the
    // attacker's total changes.
    const rules::CupStakes stakes = rules::cupStakes(account.cup, match.cups);
    account.cup = std::max(account.cup + (outcome.stars > 0 ? stakes.win : -stakes.lose), 0);
    // This keeps the highest total reached, so later defeats do not undo the achievement.
    account.feats[feat::CUPS] = std::max(account.feats[feat::CUPS], account.cup);
    account.feats[feat::VICTORIES] += outcome.stars > 0;
    call.store.markAvenged(match.revengeFor);

    // Raiders have no stored account, so a battle against one ends with the attacker's side. A
    // real defender is read afresh, which keeps whatever they did since the match was made.
    if (std::optional<Account> defender = call.store.findByGameuid(match.gameuid)) {
        // Nobody attacks other players from behind a shield.
        account.shieldUnits = 0;
        sufferAttack(call, std::move(*defender), outcome, stakes.lose);
    }
    return Value::object({{"stars", outcome.stars}, {"cup", account.cup}});
}

Value pveBattleLog(Call& call) {
    using namespace rules::BattleMapInfo;
    Account& account = call.account;
    const int map = call.integer("to");
    require(map >= FIRST_MAP_ID && map <= account.campaignMap, "That map is not open.");

    const rules::CampaignLayout layout = getMapInfo(map);
    std::map<int, Target> targets;
    int dataid = 0;
    for (const rules::LayoutEntry& entry : layout.objects()) {
        // Objects are numbered from 1 in layout order, and the report must use the same numbers.
        // No loot is set here, since campaign loot is limited for the map as a whole.
        targets[++dataid].itemid = entry.itemid;
    }
    Outcome outcome = judge(call, targets);

    CampaignResult& result = account.campaign[map];
    const auto taken = [&](const char* report, int left) {
        // Each claim is limited by what earlier battles left on the map. If the layout holds 1000
        // coin and 400 have been taken, the limit is worked out from 600. The new loot is
        // therefore added to the result only after both claims are settled.
        return std::clamp(call.integer(report), 0,
                          rules::lootAvailable(rules::campaignHallLoot(left)));
    };
    outcome.loot = {taken("invadeCoin", layout.coin - result.loot.coin),
                    taken("invadeOil", layout.oil - result.loot.oil)};
    reward(call, outcome);

    result.loot += outcome.loot;
    result.stars = std::max(result.stars, outcome.stars);
    // Only a win on the newest open map opens another, so replaying an old one does not. The sum
    // is one past the last map id, which stops the count at the last map.
    if (outcome.stars > 0 && map == account.campaignMap && map + 1 < FIRST_MAP_ID + MAP_COUNT) {
        ++account.campaignMap;
    }
    return Value::object({{"pveinfo", campaignRecord(account)}});
}

Value cleanTomb(Call& call) {
    // The list is emptied as it is counted, so each stone pays once: 3 stones ask for 60 oil, and
    // a second call asks for 0.
    const int stones = static_cast<int>(std::exchange(call.account.graveStones, {}).size());
    const int oil = call.estate.earn(Resource::Oil, stones * OIL_PER_GRAVE_STONE);
    return Value::object({{"oil", oil}, {"buildings", call.holdings()}});
}

} // namespace

CommandTable battleCommands() {
    return {
        {"battle/GetPvpInfo", getPvpInfo},     {"battle/BattleLog", battleLog},
        {"battle/PveBattleLog", pveBattleLog}, {"GetFriendInfo", getFriendInfo},
        {"CleanTombCommand", cleanTomb},
    };
}

} // namespace tavrenn::gateway

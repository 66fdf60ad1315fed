/*
 * Answers the commands that concern a player's own account: login, loading, purchases,
 * achievements, quests and the tutorial. A handler reads its arguments from the Call, changes the
 * account or its estate, and returns the reply; the table at the end ties command names to
 * handlers. Loading also closes a round of play, since it settles plunder and clears what was kept
 * only until the client caught up. The achievement handlers share one measure of progress, so the
 * list and the claim agree on what has been earned.
 */
#include "gateway/Commands.h"
#include "gateway/Records.h"
#include "gateway/Refusal.h"
#include "gateway/Store.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavrenn::gateway {
namespace {

using rules::Resource;

/// A payment token is this, the number of gems, ":" and a unique text.
constexpr std::string_view PRODUCT_PREFIX = "coin_id_";

/// The gateway does not read the quest file, so it only bounds what it keeps.
constexpr std::size_t MAX_QUESTS = 500;
constexpr std::size_t MAX_QUEST_ID_LENGTH = 32;
constexpr int MAX_QUEST_TASKS = 32;

Value login(Call& call) {
    call.account.sessionNonce = std::random_device()();
    // Login only reads this flag and the first load clears it, so a player who logs in twice
    // without loading is still new.
    return Value::object({{"gameuid", call.account.gameuid},
                          {"isnew", call.account.isNew ? 1 : 0},
                          {"is_access", 0}});
}

// Progress comes from one of three sources. A row with an item id takes the highest level among
// the buildings of that item, so levels 2, 5 and 3 give 5. The star row adds up the best stars of
// all campaign maps. Any other row reads its counter in feats, where a type not yet met is created
// as 0; that is why the account is not const.
int progressOf(Account& account, const AchievementRow& row) {
    int progress = 0;
    if (!row.itemid.empty()) {
        for (const Building& building : account.base.buildings) {
            progress = std::max(progress, building.itemid == row.itemid ? building.level : 0);
        }
    } else if (row.type == feat::STARS) {
        for (const auto& [map, result] : account.campaign) {
            progress += result.stars;
        }
    } else {
        progress = account.feats[row.type];
    }
    return progress;
}

Value achievementsRecord(Call& call) {
    Value entries = Value::list();
    for (const auto& [id, row] : call.catalogue.achievements()) {
        // Given a count of 0, the client follows levels and stars by itself as they change.
        const bool isDerived = !row.itemid.empty() || row.type == feat::STARS;
        entries.push(Value::object({{"itemid", id},
                                    {"count", isDerived ? 0 : progressOf(call.account, row)},
                                    {"level", call.account.claimedLevels[id]}}));
    }
    return entries;
}

Value loadGame(Call& call) {
    Account& account = call.account;
    // This must precede the record, or the client would be sent stock that attackers have already
    // taken.
    deductPlunder(account);
    // The record is built before the flags below are cleared, so it is made from the ruins and
    // ended jobs as they stood.
    Value record = ownRecord(call.catalogue, account, call.estate);
    record.set("achievement", achievementsRecord(call));
    record.set("updatetime", call.now);

    // The client is up to date now.
    account.isNew = false;
    // The next search sets a new price from the hall as it is then.
    account.searchPrice.reset();
    for (Building& building : account.base.buildings) {
        // From here on a search no longer treats an upgraded hall as one that has only just risen.
        building.endedJob.reset();
        building.ruined = false;
    }
    return record;
}

Value loadNecessary(Call& call) {
    Value log = Value::list();
    for (DefenceEntry& entry : call.store.defenceLog(call.account.gameuid)) {
        log.push(std::move(entry.record));
    }
    return Value::object(
        {{"battlelog", std::move(log)}, {"PlayerPveLog", campaignRecord(call.account)}});
}

Value buyResource(Call& call) {
    const ShopRow& offer = call.catalogue.shopRow(call.text("shopitemid"));
    const Resource resource = call.catalogue.resourceOfItem(offer.itemid);
    require(resource != Resource::Points, "Gems are bought with money.");
    const int cap = call.estate.cap(resource);
    // A positive share buys that part of the cap, so 0.1 of a cap of 5000 asks for 500; without a
    // share the whole cap is asked for. The gems are worked out from the amount that earn returns,
    // not from the amount asked for, so earning has to come first.
    const int amount = call.estate.earn(resource, offer.share > 0 ? toInt(offer.share * cap) : cap);
    const int gems = rules::gemsForResource(amount, resource);
    call.estate.pay({Resource::Points, gems});
    // Points are sent here as a change, hence the minus sign, whereas the shield reply sends the
    // new total.
    return Value::object({{std::string(rules::resourceName(resource)), amount},
                          {"points", -gems},
                          {"updatedBuildings", call.holdings()}});
}

Value buyShield(Call& call) {
    Account& account = call.account;
    const ShopRow& offer = call.catalogue.shopRow(call.text("shopitemid"));
    require(offer.category == "Shield", "That is not a shield.");
    call.estate.pay(offer.price);
    // A running shield keeps its start and gains units: 2 units with 3 more become 5, counted from
    // the old start. One that has run out begins again now from 0, or its spent units would be
    // counted once more.
    if (!isShielded(account, call.now)) {
        account.shieldStart = call.now;
        account.shieldUnits = 0;
    }
    account.shieldUnits += offer.amount;
    return Value::object({{"points", account.points},
                          {"isprotected", account.shieldUnits},
                          {"reserve1", account.shieldStart}});
}

/// The stand-in store takes no money, so a token is good for the pack that it names, once.
Value checkPayment(Call& call) {
    const std::string token = call.text("token");
    const std::vector<std::string> parts = split(token, ":");
    // The prefix holds no colon, so when the token starts with it the first part is at least that
    // long and substr below cannot go out of range. A token "coin_id_500:abc" splits into
    // "coin_id_500" and "abc" and asks for 500 gems.
    const bool isWellFormed = parts.size() == 2 && token.starts_with(PRODUCT_PREFIX);
    const int gems = isWellFormed ? toInt(parts[0].substr(PRODUCT_PREFIX.size())) : 0;
    // The pack is checked first, so a token that names no pack on sale is not redeemed.
    if (!call.catalogue.sellsGemPack(gems) || !call.store.redeem(token)) {
        return Value::object({{"status", 0}});
    }
    call.account.gemsBought += call.estate.earn(Resource::Points, gems);
    return Value::object({{"status", 1}, {"points", gems}});
}

Value claimAchievement(Call& call) {
    Account& account = call.account;
    const std::string id = call.text("itemid");
    const AchievementRow& row = call.catalogue.achievement(id);
    // The increment turns the last claimed level into the next one, and the request must name just
    // that: after level 2 only 3 is accepted, neither 2 again nor 4. The limit is tested before
    // the level is used as an index into the row's columns.
    const int level = ++account.claimedLevels[id];
    require(call.integer("level") == level && level <= row.maxLevel,
            "That is not the next reward.");
    require(progressOf(account, row) >= row.needPoint.at(level), "It has not been earned yet.");
    account.exp += row.experience.at(level);
    account.points += row.pointReward.at(level);
    return Value::object(
        {{"points", account.points}, {"exp", account.exp}, {"achievelevel", level}});
}

Value acknowledge(Call& /*call*/) {
    return Value::object();
}

Value getQuests(Call& call) {
    Value quests = Value::list();
    for (auto& [id, progress] : call.account.quests) {
        // The client goes by a task's place in the list, so none may be left out.
        std::vector<std::string> tasks;
        // The loop runs until no task with this number or a higher one is stored, and reading a
        // gap fills it with 0. Progress of 2 on task 1 and 1 on task 3 becomes "1:2,2:0,3:1". The
        // bound on task ids in updateQuest keeps this short.
        for (int task = 1; progress.lower_bound(task) != progress.end(); ++task) {
            tasks.push_back(fmt::format("{}:{}", task, progress[task]));
        }
        quests.push(Value::object({{"questid", id}, {"tasks", join(tasks, ",")}, {"is_show", 1}}));
    }
    return Value::object(
        {{"quest", Value::object({{"quest", std::move(quests)}, {"npcAction_res", nullptr}})}});
}

Value updateQuest(Call& call) {
    const std::string id = call.text("questId");
    const int task = call.integer("taskId");
    call.account.quests[id][task] = call.integer("complete");
    // The quests are counted with this one already in the map, so an update to one of 500 known
    // quests passes but a 501st id does not.
    require(id.size() <= MAX_QUEST_ID_LENGTH && call.account.quests.size() <= MAX_QUESTS &&
                task >= 1 && task <= MAX_QUEST_TASKS,
            "There is no such task.");
    return acknowledge(call);
}

Value updateTutorial(Call& call) {
    call.account.tutorialStep = call.integer("stepid");
    return acknowledge(call);
}

/// No promotion is on offer, which the client is told as an error.
Value getPromotion(Call& /*call*/) {
    return Value::object({{"res", Value::object({{"error", 1}})}});
}

Value getActivity(Call& call) {
    return Value::object({{"activity", Value::object({{"count", call.account.gemsBought}})}});
}

} // namespace

CommandTable accountCommands() {
    // The keys are matched as they are spelled, so their odd spellings must stay.
    return {
        {"Login", login},
        {"LoadGame", loadGame},
        {"LoadNecessary", loadNecessary},
        {"ReportEvent", acknowledge},
        {"BuySouceByPoints", buyResource},
        {"BuyShieldByPoints", buyShield},
        {"NorvPay", checkPayment},
        {"GetAchieveReward", claimAchievement},
        {"GetUserQuest", getQuests},
        {"quest/Update", updateQuest},
        {"UpdateUserTutorial", updateTutorial},
        {"PromotionAPI", getPromotion},
        {"Activity", getActivity},
    };
}

} // namespace tavrenn::gateway

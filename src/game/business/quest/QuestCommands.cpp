/*
 * Sends quest, tutorial, achievement and activity requests and hands their replies to the game's
 * model, its quest screens or the caller's completion. Most of the state is in the commands
 * themselves. The exception is a shared list of achievement claims, which a claim joins when it is
 * made and leaves at its reply, its failure or its destruction, so that other code can ask whether
 * one is still under way.
 */
#include "game/business/quest/QuestCommands.h"

#include "game/achieve/AchievementManager.h"
#include "game/business/CommandLinks.h"
#include "game/model/GameObjectManager.h"

#include <algorithm>

namespace tavrenn {
namespace {

// A list and not a set: two claims of one achievement add its id twice, and it counts as awaited
// until both have ended.
struct AwaitedClaims {
    std::vector<std::string> ids;
};

} // namespace

GetUserQuestCommand::GetUserQuestCommand(ReplyCallback completion)
    : AbstractSynchronousAmfCommand("GetUserQuest"), _completion(std::move(completion)) {}

// A reply that is not an object is dropped, and the completion does not run.
void GetUserQuestCommand::onSuccess(const Value& data) {
    if (data.isObject()) {
        complete(_completion, data["quest"]);
    }
}

QuestUpdataCommand::QuestUpdataCommand(const std::string& questId, int taskId, int completed,
                                       const std::string& itemId, bool isbycash)
    : AbstractSynchronousAmfCommand("quest/Update",
                                    record(questId, taskId, completed, itemId, isbycash)),
      _realyQuest(linked<ICommandQuests>().inShowingQuest(questId)) {}

Value QuestUpdataCommand::record(const std::string& questId, int taskId, int completed,
                                 const std::string& itemId, bool isbycash) {
    return Value::object({{"questId", questId},
                          {"taskId", taskId},
                          {"complete", completed},
                          {"itemId", itemId},
                          {"isbycash", isbycash}});
}

// The test is the one made at construction. A quest that was not showing then is never reported by
// this command, even if it shows by the time this runs.
void QuestUpdataCommand::execute() {
    if (_realyQuest) {
        AbstractSynchronousAmfCommand::execute();
    }
}

UpdateUserTutorialCommand::UpdateUserTutorialCommand(int stepid)
    : AbstractAsyncPlayerActionAmfCommand("UpdateUserTutorial",
                                          Value::object({{"stepid", stepid}})) {}

GetAchieveRewardCommand::GetAchieveRewardCommand(const std::string& achievementId, int level,
                                                 Callback completion)
    : AbstractGemTotalCommand("GetAchieveReward",
                              Value::object({{"itemid", achievementId}, {"level", level}})),
      _achievementId(achievementId),
      _completion(std::move(completion)) {
    // The wait begins when the command is made, not when it is executed, so `isAwaited` is true
    // from here on.
    single<AwaitedClaims>().ids.push_back(achievementId);
}

// Covers a command that goes away without a reply; its id would otherwise stay in the list and the
// achievement would look awaited for good.
GetAchieveRewardCommand::~GetAchieveRewardCommand() {
    endWait();
}

bool GetAchieveRewardCommand::isAwaited(const std::string& achievementId) {
    return std::ranges::count(single<AwaitedClaims>().ids, achievementId) > 0;
}

void GetAchieveRewardCommand::endWait() {
    // The flag lets a command remove one id at most. The destructor calls this again after a
    // reply, and without the flag it could take out the id of another claim of the same
    // achievement.
    if (std::exchange(_isAwaited, false)) {
        // A restart may have begun the list afresh.
        auto& ids = single<AwaitedClaims>().ids;
        if (const auto found = std::ranges::find(ids, _achievementId); found != ids.end()) {
            ids.erase(found);
        }
    }
}

void GetAchieveRewardCommand::onFailure(const Failure& failure) {
    endWait();
    AbstractGemTotalCommand::onFailure(failure);
}

// The wait ends before the completion runs, so a completion that asks `isAwaited` no longer finds
// this claim.
void GetAchieveRewardCommand::onSuccess(const Value& data) {
    endWait();
    complete(_completion);
    if (data.isObject()) {
        // The gem total is corrected first. With 100 gems at queueing, 10 spent since at a tap and
        // a reply of 105, the player gets 105 - 10 = 95.
        GameObjectManager::getInstance().refreshActivePlayer(upToDate(data));
        AchievementManager::getInstance().updateAchieveLevel(_achievementId,
                                                             data["achievelevel"].toInt(), true);
    }
}

// A usable offer is an object whose error reads as 0. Otherwise the promotion is reported as
// finished, so either way the quest side hears of the reply.
void PromotionAPICommand::onSuccess(const Value& data) {
    const Value& offer = data["res"];
    if (offer.isObject() && offer["error"].toInt() == 0) {
        linked<ICommandQuests>().showPromotion(offer);
    } else {
        linked<ICommandQuests>().finishActivity("promotion");
    }
}

ActivityCommand::ActivityCommand(const std::string& act, const std::string& mod,
                                 ReplyCallback completion)
    : AbstractSynchronousAmfCommand("Activity", Value::object({{"act", act}, {"mod", mod}})),
      _act(act),
      _completion(std::move(completion)) {}

void ActivityCommand::onSuccess(const Value& data) {
    if (data.isObject()) {
        // Filed under `act` alone, so replies for different `mod` values of one activity share an
        // entry. It is stored before the completion runs, which can therefore read it.
        GameObjectManager::getInstance().activityRecord.set(_act, data["activity"]);
    }
    complete(_completion, data);
}

} // namespace tavrenn

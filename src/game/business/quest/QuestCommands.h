#pragma once

#include "game/business/user/GemCommands.h"

/// The commands of quests, the tutorial, achievements and timed events.
namespace tavrenn {

/// The completion is given the player's quest data.
class GetUserQuestCommand : public AbstractSynchronousAmfCommand {
public:
    explicit GetUserQuestCommand(ReplyCallback completion);

private:
    void onSuccess(const Value& data) override;

    ReplyCallback _completion;
};

/// Reports a task's progress, but only for a quest that was showing when the command was made.
class QuestUpdataCommand : public AbstractSynchronousAmfCommand {
public:
    QuestUpdataCommand(const std::string& questId, int taskId, int completed,
                       const std::string& itemId = "", bool isbycash = false);

    /// The report as a record, which another command can also carry.
    static Value record(const std::string& questId, int taskId, int completed,
                        const std::string& itemId, bool isbycash);

    void execute() override;

private:
    bool _realyQuest;
};

class UpdateUserTutorialCommand : public AbstractAsyncPlayerActionAmfCommand {
public:
    explicit UpdateUserTutorialCommand(int stepid);
};

/// Claims one level of an achievement. The completion runs before the reward is applied.
class GetAchieveRewardCommand : public AbstractGemTotalCommand {
public:
    GetAchieveRewardCommand(const std::string& achievementId, int level, Callback completion = {});
    ~GetAchieveRewardCommand() override;

    /// Whether a claim of the achievement awaits its reply: a second would claim the same level.
    static bool isAwaited(const std::string& achievementId);

private:
    void onSuccess(const Value& data) override;
    void onFailure(const Failure& failure) override;
    void endWait();

    std::string _achievementId;
    Callback _completion;
    bool _isAwaited = true;
};

/// Asks whether there is a promotion, and shows it.
class PromotionAPICommand : public AbstractSynchronousAmfCommand {
public:
    PromotionAPICommand() : AbstractSynchronousAmfCommand("PromotionAPI") {}

private:
    void onSuccess(const Value& data) override;
};

/// Files an activity's state in `GameObjectManager::activityRecord`.
class ActivityCommand : public AbstractSynchronousAmfCommand {
public:
    explicit ActivityCommand(const std::string& act, const std::string& mod = "get",
                             ReplyCallback completion = {});

private:
    void onSuccess(const Value& data) override;

    std::string _act;
    ReplyCallback _completion;
};

} // namespace tavrenn

/*
 * Decides whether a reported action counts for a task and how far it moves the task's progress.
 * The caller is expected to ask `matches` first, since `advance` does not check the action or the
 * item again. `advance` then picks a counting rule by the task's own action, and its result is the
 * figure for the server.
 */
#include "game/quest/task/BaseTask.h"

#include "game/quest/task/TaskActions.h"
#include "platform/value/Convert.h"
#include "platform/value/PropertyTable.h"
#include "platform/value/Strings.h"

#include <algorithm>

namespace tavrenn {
namespace {

using namespace TaskActions;

bool isOneOf(std::string_view action, std::initializer_list<std::string_view> actions) {
    return std::ranges::find(actions, action) != actions.end();
}

bool isBattle(std::string_view action) {
    return isOneOf(action, {COMPLETE_BATTLE, COMPLETE_MAP_BATTLE, REPLAY_BATTLE});
}

/// Whether the count reported with the action is a total, not an increase.
bool reportsTotal(std::string_view action) {
    // With such an action, reports of 3 and then 5 leave the progress at 5, not 8.
    return isOneOf(action, {YONGYOUSHIBINGSHULIANG, ADD_BUILDING, USERSOMESOLDIERTOBATTLE});
}

/// The progress comes from files and replies, so the sum may not fit.
int sum(double progress, double count) {
    // Adding as doubles keeps two large ints from overflowing before the conversion.
    return toInt(progress + count);
}

} // namespace

bool BaseTask::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<BaseTask> TABLE{
        {"id", &BaseTask::id},
        {"qid", &BaseTask::qid},
        {"action", &BaseTask::action},
        {"itemId", &BaseTask::itemId},
        {"complete", &BaseTask::complete},
        {"is_complete", &BaseTask::is_complete},
        {"task_help_id", &BaseTask::task_help_id},
        {"explain", &BaseTask::explain},
        {"itemType", &BaseTask::itemType},
        {"icon", &BaseTask::icon},
        {"type", &BaseTask::type},
        {"cash_cost", &BaseTask::cash_cost},
        {"time_cost", &BaseTask::time_cost},
        {"time_plus", &BaseTask::time_plus},
        {"time_limit", &BaseTask::time_limit},
    };
    return TABLE.set(*this, key, value);
}

bool BaseTask::matches(std::string_view reportedAction, std::string_view reportedItemId,
                       bool isByCash) const {
    // Paying skips the item test, but the action must still be the same.
    return action == reportedAction &&
           (isByCash || itemId.empty() || contains(itemId, reportedItemId));
}

int BaseTask::advance(int count, bool isByCash, bool isSentNow) {
    if (isByCash) {
        // Paying fills the task to its target, whatever the count.
        is_complete = complete;
    } else if (isBattle(action)) {
        if (!isSentNow) {
            // Nothing is stored here: with progress 2 this returns 3 and leaves 2, so the server's
            // reply does not count the battle twice.
            return sum(is_complete, 1);
        }
        is_complete = sum(is_complete, 1);
    } else if (reportsTotal(action)) {
        is_complete = count;
    } else if (action != ADDBUILDINGLVEL) {
        // An `ADDBUILDINGLVEL` task gets past every branch, so its progress is returned unchanged
        // unless it was paid for.
        is_complete = sum(is_complete, count);
    }
    return is_complete;
}

bool BaseTask::isAsynchronous() const {
    return isBattle(action) || isOneOf(action, {UP_RANKING, WIN_PVP, WIN_RANKING_BATTLE});
}

} // namespace tavrenn

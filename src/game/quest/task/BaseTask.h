#pragma once

#include <string>
#include <string_view>

namespace tavrenn {

class Value;

/// One goal of a quest: an action, counted towards a target.
struct BaseTask {
    bool setProperty(std::string_view key, const Value& value);

    bool isCompleted() const { return is_complete >= complete; }
    /// Whether a reported action is one that this task counts.
    bool matches(std::string_view reportedAction, std::string_view reportedItemId,
                 bool isByCash) const;
    /// Counts a matching action and returns the progress to tell the server of. A battle is only
    /// counted here when `isSentNow`: otherwise the server's reply brings the new progress.
    int advance(int count, bool isByCash, bool isSentNow);
    /// Whether it is the server that finds out when the task advances.
    bool isAsynchronous() const;

    /// The server goes by a task's place in its quest, so this should be "1", "2" and so on.
    std::string id;
    /// The quest's id.
    std::string qid;
    /// One of the `TaskActions`.
    std::string action;
    /// The items that count, as one text. When it is empty they all do.
    std::string itemId;
    /// The target, and the progress towards it.
    int complete = 0;
    int is_complete = 0;
    /// The tutorial's help for the task, or 0.
    int task_help_id = 0;

    std::string explain;
    std::string itemType;
    std::string icon;
    std::string type;
    int cash_cost = 0;
    int time_cost = 0;
    int time_plus = 0;
    int time_limit = 0;
};

} // namespace tavrenn

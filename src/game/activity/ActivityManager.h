#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Scope.h"

#include <string>

namespace tavrenn {

/// Offers timed events to a returning player, one after another: when one says that it has
/// finished, the next starts. The game lists none at present.
class ActivityManager {
public:
    /// The names under which events say that they have finished.
    static constexpr char ACTIVITY_RANK[] = "activityRank";
    static constexpr char PROMOTION[] = "promotion";
    /// The server's name for the first-purchase event.
    static constexpr char FIRST_PAY[] = "activity_first_pay";

    struct Activity {
        std::string actName;
        Callback startFunction;
    };

    explicit ActivityManager(SingleKey) {}
    static ActivityManager& instance() { return single<ActivityManager>(); }

    /// Starts the first event, which stays listed until it finishes.
    void start();
    /// Starts an event out of turn. Returns false when none has that name.
    bool doAction(std::string_view name);
    /// Drops the event, if it is listed, and starts the one that is then first.
    void finish(std::string_view name);

    // The start functions.

    /// The gift for a first purchase. It never finishes, so it belongs at the end of the list.
    static void pay();
    /// The server's promotion, if it has one on offer.
    static void promotion();
    /// The cup contest, at most once a day.
    static void activityRank();

    std::vector<Activity> activityList;
};

} // namespace tavrenn

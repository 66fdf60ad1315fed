/*
 * Steps through an ordered list of events. The first is started and stays listed while it is on;
 * finishing it by name erases it and starts the one that has moved to the front. An event that
 * never reports its finish therefore holds back those behind it. The static start functions either
 * send a command or open a popup.
 */
#include "game/activity/ActivityManager.h"

#include "game/business/quest/QuestCommands.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/activity/ActivityPopups.h"
#include "services/so/GameShareObjectStorage.h"
#include "services/utils/DateUtil.h"

#include <algorithm>

namespace tavrenn {
namespace {

/// Holds the server's time at which the contest was last offered.
constexpr char RANK_SHOWN_KEY[] = "ActivityRankPopup";

/// Takes a copy, since an event may finish, and so leave the list, while it is starting.
void run(const Callback startFunction) {
    startFunction();
}

} // namespace

void ActivityManager::start() {
    if (!activityList.empty()) {
        run(activityList.front().startFunction);
    }
}

bool ActivityManager::doAction(std::string_view name) {
    const auto found = std::ranges::find(activityList, name, &Activity::actName);
    if (found == activityList.end()) {
        return false;
    }
    // The event keeps its place in the list, so it still needs its finish call to leave it.
    run(found->startFunction);
    return true;
}

void ActivityManager::finish(std::string_view name) {
    const auto found = std::ranges::find(activityList, name, &Activity::actName);
    if (found != activityList.end()) {
        activityList.erase(found);
        start();
    }
}

void ActivityManager::pay() {
    const auto show = [](const Value&) {
        PopupManager::instance().addPopup(make<ActivityPayPopup>());
    };
    make<ActivityCommand>(FIRST_PAY, "get", show)->execute();
}

void ActivityManager::promotion() {
    make<PromotionAPICommand>()->execute();
}

void ActivityManager::activityRank() {
    auto& store = GameShareObjectStorage::getInstance();
    const Value shownAt = store.get(RANK_SHOWN_KEY);
    const double now = DateUtil::serverNow();
    if (shownAt.toBool() && DateUtil::dateOf(shownAt.toNumber()).day == DateUtil::dateOf(now).day) {
        // Already offered today, so no popup will open that could report the finish. The event has
        // to report it here, or the ones behind it would never start.
        instance().finish(ACTIVITY_RANK);
        return;
    }
    // Stored as soon as the contest is offered, so a second call on the same day takes the branch
    // above.
    store.add(RANK_SHOWN_KEY, now);
    PopupManager::instance().addPopup(make<ActivityRankPopup>());
}

} // namespace tavrenn

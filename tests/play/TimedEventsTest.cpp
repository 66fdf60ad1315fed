/*
 * Checks which event windows greet a returning player, in what order, and what the promotion pays.
 * Each return restarts the game, sets the list of activities and starts the QuestManager, which
 * opens the first window; closing one leads to the next.
 */
#include "game/activity/ActivityManager.h"
#include "game/quest/QuestManager.h"
#include "play/Play.h"

namespace tavrenn::test {
namespace {

using testing::Contains;

class TimedEvents : public Play {
protected:
    /// Comes back later, as a returning player, to the contest, a promotion and the purchase gift.
    void returnAfter(double milliseconds) {
        restartAfter(milliseconds);
        // Filled after the restart and before start(), so that the windows come from this list.
        ActivityManager::instance().activityList = {
            {ActivityManager::ACTIVITY_RANK, ActivityManager::activityRank},
            {ActivityManager::PROMOTION, ActivityManager::promotion},
            {ActivityManager::FIRST_PAY, ActivityManager::pay},
        };
        QuestManager::instance().start();
        settle();
    }
};

TEST_F(TimedEvents, RunInOrderAndThePromotionPaysOnce) {
    server.tamper("PromotionAPI", [](Value& entry) {
        // The reply's money is paid out as gems: 12 here, next to 300 coins.
        entry.member("data").set("res", Value::object({{"money", 12}, {"coin", 300}}));
    });
    const int coin = player().coin();
    const int gems = player().points();
    returnAfter(MINUTE);
    savePicture("event_contest");
    tapButton("okBtn");
    EXPECT_THAT(shownTexts(), Contains(text("Rules")));
    savePicture("event_contest_rewards");

    tapButton("CloseButton");
    EXPECT_THAT(shownTexts(), Contains("X12"));
    savePicture("event_promotion");
    // Taking the reward also closes the promotion, so the purchase window follows without another
    // tap.
    tapButton("RewardBtn");
    EXPECT_EQ(player().points(), gems + 12);
    EXPECT_EQ(player().coin(), coin + 300);

    EXPECT_THAT(shownTexts(), Contains("Purchases so far: 0"));
    savePicture("event_first_purchase");
    tapButton("CloseButton");
    EXPECT_FALSE(isWindowOpen());
    EXPECT_EQ(server.received("PromotionAPI").size(), 1u);
}

TEST_F(TimedEvents, ThoseWithNothingToOfferArePassedOver) {
    returnAfter(MINUTE);
    EXPECT_THAT(shownTexts(), Contains(text("ArenaReward")));

    server.tamper("PromotionAPI", [](Value& entry) { entry.member("data").remove("res"); });
    // The contest was shown a moment ago and the promotion has lost its reward, which leaves the
    // purchase gift. After a day the contest is due again.
    returnAfter(SECOND);
    EXPECT_THAT(shownTexts(), Contains(text("ActivityPay1")));

    returnAfter(24 * HOUR);
    EXPECT_THAT(shownTexts(), Contains(text("ArenaReward")));
}

} // namespace
} // namespace tavrenn::test

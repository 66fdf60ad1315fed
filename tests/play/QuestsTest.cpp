/*
 * Checks the quest system, which normal play leaves asleep: tests wake it through `begin`, report
 * progress to the manager, and read the result from the manager, the screen or the gateway's
 * account. Progress travels from the manager to the gateway as an update command, so `settle` must
 * come before the account is read. Other tests feed in quest lists by hand, check the level a
 * quest needs, and open the tutorial.
 */
#include "game/activity/ActivityManager.h"
#include "game/control/GameController.h"
#include "game/control/help/UserHelpController.h"
#include "game/quest/QuestManager.h"
#include "game/quest/task/TaskActions.h"
#include "game/util/GameUtils.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/IsoBuilding.h"
#include "play/Play.h"

namespace tavrenn::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Quests : public Play {
protected:
    static QuestManager& quests() { return QuestManager::instance(); }

    /// Has the gateway deal a quest, and starts the quests with it on the player's list.
    Quest& begin(const std::string& id) {
        // Adds task 1 at zero only if it has no entry yet, so calling this again after a restart
        // keeps the saved progress.
        editAccount([&](gateway::Account& saved) { saved.quests[id].try_emplace(1, 0); });
        GameController::getInstance().initQuest();
        // The reply with the quests must have arrived before they are started, or the lookup below
        // would not find the new one.
        settle();
        quests().start();
        const auto quest = quests().getQuestById(id);
        // Progress counts only for listed quests, so without this the updates in the tests would
        // be ignored.
        quest->inQuestTab = true;
        return *quest;
    }
};

TEST_F(Quests, NormalPlayStartsNoneOfIt) {
    bool hasStarted = false;
    // A planted activity that would raise the flag if the game ran it during the reload or the
    // five seconds after it.
    ActivityManager::instance().activityList = {{"sale", [&] { hasStarted = true; }}};
    reloadHome();
    run(5 * SECOND);

    EXPECT_FALSE(hasStarted);
    EXPECT_THAT(quests().questArray(), IsEmpty());
    EXPECT_THAT(UserHelpController::instance().userHelps(), IsEmpty());
    for (const char* command : {"GetUserQuest", "UpdateUserTutorial", "Activity", "PromotionAPI"}) {
        EXPECT_THAT(server.received(command), IsEmpty()) << command;
    }
}

TEST_F(Quests, ProgressReachesTheGatewayAndComesBackAfterARestart) {
    quests().start();
    EXPECT_THAT(quests().showingQuestArray(), IsEmpty());

    begin("100001");
    EXPECT_THAT(standIns.analytics->events(), Contains("quest_update 100001_begin"));
    quests().updateQuestsTasks(TaskActions::CLEAN, "600002", false, 2, true);
    quests().updateQuestsTasks(TaskActions::CLEAN, "600005", false, 1, true);
    settle();
    // Two reports, but one command to the gateway. Task 2 stands at 2, so the report for 600005
    // added nothing to it.
    EXPECT_EQ(server.received("quest/Update").size(), 1u);
    EXPECT_EQ(account().quests["100001"][2], 2);

    restartAfter(HOUR);
    Quest& quest = begin("100001");
    // The client's tasks count from zero and the gateway's from one, so `tasks[1]` is the task
    // saved under 2.
    EXPECT_EQ(quest.tasks[1].is_complete, 2);
    quests().updateQuestsTasks(TaskActions::CLEAN, "600001");
    // More cleaning cannot finish the quest while another task is open; the harvest below
    // completes it.
    EXPECT_FALSE(quest.isCompleted());
    const auto records = quests().updateQuestsTasks(TaskActions::HAVEST_BUILDING_PRODUCT, "", true);
    EXPECT_TRUE(quest.isCompleted());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["complete"].toInt(), 2);

    // Registers the attack button under the name the help icon needs, so this has to come before
    // `initHelpIcon`.
    GUI::instance().pushChildMapWithName("quest_npc2", refOf(find("attack")));
    quests().initHelpIcon();
    EXPECT_NE(find("helpPointer"), nullptr);
    run(3 * SECOND);
    EXPECT_EQ(find("helpPointer"), nullptr);
}

TEST_F(Quests, HeartsCountAsTheyDropWhileTheQuestIsListed) {
    Quest& quest = begin("100003");
    GameUtils::addLootIcon(4, "100023", viewOf(building("Senate")));
    // Unlisted right after the drop, before any heart could be picked up. The account ends at 4
    // and not at 7, so hearts count at the moment they drop.
    quest.inQuestTab = false;
    GameUtils::addLootIcon(3, "100023", viewOf(building("Senate")));
    settle();
    EXPECT_EQ(account().quests["100003"][1], 4);
}

TEST_F(Quests, UpdatesListOpenQuestsAndTheLevelShowsThem) {
    begin("100001");
    const auto entry = [](const char* id, const char* tasks) {
        return Value::object({{"questid", id}, {"tasks", tasks}, {"is_show", "0"}});
    };
    // Of the three entries the first becomes active and the second does not. The third, with an
    // empty task list, must not upset the parsing.
    quests().updateMetadataQuest(Value::list(
        {Value::object({{"quest", Value::list({entry("100002", "1:1"), entry("100003", "1:10"),
                                               entry("9", "")})}})}));
    EXPECT_TRUE(quests().inActiveQuest("100002"));
    EXPECT_FALSE(quests().inActiveQuest("100003"));

    quests().addLevelNeedQuest();
    EXPECT_FALSE(quests().inShowingQuest("100002"));
    // Raising the level is the only change between the two calls, and it moves the quest from the
    // active list to the shown one.
    player().setLevel(2);
    quests().addLevelNeedQuest();
    EXPECT_TRUE(quests().inShowingQuest("100002"));
    EXPECT_FALSE(quests().inActiveQuest("100002"));
}

TEST_F(Quests, HelpShowsTheShippedStepAndOpensTheOilProducer) {
    QuestManager::showHelp(begin("100001"));
    run(SECOND);

    const auto& tutorial = UserHelpController::instance();
    EXPECT_EQ(tutorial.userHelps().size(), 11u);
    EXPECT_EQ(tutorial.getUserHelpById(105)->getStepById(10501)->action_item, "building:230004");
    ASSERT_TRUE(tutorial.currentStep());
    EXPECT_EQ(tutorial.currentStep()->id, 10101);
    EXPECT_EQ(find("helpPointer"), nullptr);
    // The upgrade button is up although the test tapped nothing, so the help step itself has
    // selected the building.
    EXPECT_NE(find("upgrade"), nullptr);
}

} // namespace
} // namespace tavrenn::test
